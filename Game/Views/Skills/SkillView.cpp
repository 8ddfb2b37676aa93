/*
 * Sets up the shared item page for skills: the constructor names the layout's parts and the
 * events, Store supplies the data, and the two Open methods choose the screens that follow.
 */
#include "Game/Views/Skills/SkillView.h"

#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Skills/SkillInfoView.h"
#include "Game/Views/Skills/SkillUpShowView.h"

namespace Game::inline Views
{

DORVO_COMPONENT(SkillView);

SkillView::SkillView()
    : SiteItemView({.Type = RewardType::Skill,
                    .List = "SkillVScrollRect",
                    .Grid = "SkillGrid",
                    .AddSign = "_AddGameObj",
                    .MarksSites = true,
                    .ChangeEvent = GameDataEvents::SKILL_CHANGE,
                    .UpEvent = GameDataEvents::SKILL_UP,
                    .EquipStatusEvent = GameDataEvents::SKILL_EQUIP_STATUS})
{}

void SkillView::RegisterHandlers(HandlerTable& handlers)
{
    // The base class adds its own handlers here, which this override would otherwise drop.
    SiteItemView::RegisterHandlers(handlers);
    // These names contain the List and Grid names that the constructor passes.
    DORVO_HANDLER(handlers, OnViewSkillVScrollRectSkillItemBtnClicked);
    DORVO_HANDLER(handlers, OnViewSkillGridSkillItemBtnClicked);
}

SiteItemInfo& SkillView::Store() const
{
    return *Player().SkillInfo;
}

void SkillView::OpenInfoView()
{
    Screens().OpenView<SkillInfoView>();
}

void SkillView::OpenUpShowView()
{
    Screens().OpenView<SkillUpShowView>();
}

}
