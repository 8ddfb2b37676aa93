/*
 * Fits the shared item info screen to skills: the constructor passes the reward type and the equip
 * event, and the overrides supply the skill store and the texts.
 */
#include "Game/Views/Skills/SkillInfoView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Views
{

DORVO_COMPONENT(SkillInfoView);

SkillInfoView::SkillInfoView() : SiteItemInfoView(RewardType::Skill, GameDataEvents::SKILL_EQUIP_STATUS) {}

SiteItemInfo& SkillInfoView::Store() const
{
    return *Player().SkillInfo;
}

Binding SkillInfoView::Details(int id, int level) const
{
    const SkillConfig& skill = *Tables().GetSkill(id);
    // With BaseValue 10 and UpValue 2, level 4 shows 2 * 3 + 10 = 16.
    return Heading(skill.Name, skill.Quality)
        .Text("DecTxt", Format(skill.Desc, skill.UpValue * (level - 1) + skill.BaseValue))
        .Text("CDTxt", ToText(skill.CD) + Word("Time1"));
}

}
