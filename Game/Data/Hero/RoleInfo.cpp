/*
 * Keeps a level and experience for each configured hero, where level 0 stands for a hero not
 * owned. Experience items pass through UpHero, which turns them into levels, skill points and
 * quest progress. CollectAdditions then reads those levels to decide which stat lines count, so
 * levels must be final before the additions are published.
 */
#include "Game/Data/Hero/RoleInfo.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr int FirstHero = 41101;
constexpr int RosterGate = 17;

}

void RoleInfo::ResetRecords()
{
    // Every configured hero gets a blank record, so later lookups by id find one even for heroes
    // not owned.
    m_heroPlayerInfos.Clear();
    for (const auto& [id, row] : Tables().GetHeroConfig())
        m_heroPlayerInfos.Set(id, {});
    RoleId = FirstHero;
    AdCount = 0;
}

void RoleInfo::Initialize()
{
    ResetRecords();
    // The reset equips this hero but leaves it at level 0; level 1 makes it owned.
    m_heroPlayerInfos.At(FirstHero).Level = 1;
}

void RoleInfo::MapJson(JsonFields& fields)
{
    MapRows(fields, m_heroPlayerInfos, "Id",
            [](JsonFields& row, HeroPlayerInfo& hero) { row("Level", hero.Level)("Exp", hero.Exp); });
    fields("EquipHeroId", RoleId).Optional("AdCount", AdCount);
}

void RoleInfo::CheckRecords() const
{
    CheckRow(Tables().GetHero(RoleId));
}

void RoleInfo::CollectAdditions()
{
    for (const auto& [id, hero] : m_heroPlayerInfos)
    {
        if (hero.Level <= 0)
            continue;
        const HeroConfig& row = *Tables().GetHero(id);
        // Stops at the first locked line, so UnlockList must ascend: with unlock levels 1, 10 and
        // 30, a hero at level 12 adds the first two lines.
        for (size_t line = 0; line < row.PropList.size() && hero.Level >= row.UnlockList.at(line); ++line)
            AddProp(row.PropList[line], row.PropValueList.at(line));
    }
}

void RoleInfo::SixClockCross(int /*crossDay*/, bool /*isInLine*/)
{
    AdCount = 0;
    Save();
}

int RoleInfo::HeroCount() const
{
    return static_cast<int>(
        std::ranges::count_if(m_heroPlayerInfos, [](const auto& entry) { return entry.second.Level > 0; }));
}

int RoleInfo::GetHeroNeedExpById(int heroId) const
{
    // A hero not owned is at level 0 and is answered with the need of level 1.
    const auto row = Tables().GetHeroLevelExp(std::max(GetHeroLevelById(heroId), 1));
    return row ? row->Exp : -1;
}

int RoleInfo::HeroUnlockSkillId(int heroId) const
{
    const HeroConfig& row = *Tables().GetHero(heroId == 0 ? RoleId : heroId);
    return GetHeroLevelById(row.Id) >= row.SkillUnlockLv ? row.SkillId : -1;
}

const std::vector<int>& RoleInfo::GetHeroPropsById(int heroId) const
{
    return Tables().GetHero(heroId)->PropList;
}

const std::vector<int>& RoleInfo::GetHeroPropLevelsById(int heroId) const
{
    return Tables().GetHero(heroId)->UnlockList;
}

const std::vector<int>& RoleInfo::GetHeroPropValuesById(int heroId) const
{
    return Tables().GetHero(heroId)->PropValueList;
}

bool RoleInfo::UpUnlockProp(int heroId) const
{
    // Only an exact match counts: with a line at level 10 this is true at 10 and false at 11.
    return std::ranges::count(GetHeroPropLevelsById(heroId), GetHeroLevelById(heroId)) > 0;
}

bool RoleInfo::RoleViewRed() const
{
    const auto canGrow = [](const auto& entry) { return entry.second.Level > 0 && entry.second.Level < MaxLevel; };
    return CommonUtils::GetLevelUnlockValue(RosterGate) && Player().GetRes(ResourceType::Exp) > 0 &&
           std::ranges::any_of(m_heroPlayerInfos, canGrow);
}

void RoleInfo::AddHero(int heroId)
{
    HeroPlayerInfo& hero = m_heroPlayerInfos.At(heroId);
    // Keeps a repeated grant from throwing an owned hero back to level 1.
    if (hero.Level > 0)
        return;
    hero.Level = 1;
    Save();
}

void RoleInfo::ChangeRoleId(int roleId)
{
    CheckRow(Tables().GetHero(roleId));
    RoleId = roleId;
    Save();
    // Comes after the assignment, so that listeners read the new id.
    Events().Broadcast(GameDataEvents::RoleId_CHANGE);
}

void RoleInfo::UpHero(int heroId)
{
    HeroPlayerInfo& hero = m_heroPlayerInfos.At(heroId);
    const int itemExp = Tables().GetAsset(ResourceType::Exp)->Param;
    // The markup is a fraction: 0.5 on an item worth 200 gives 300.
    const int gain = ToInt((Player().HeroInfo->GetPropByType(PropType::ExpMarkup) + 1) * itemExp);
    // Adding as double keeps the sum from overflowing int before ToInt converts it.
    hero.Exp = ToInt(static_cast<double>(hero.Exp) + gain);

    // One item may bring several levels, and the need is read anew for each: 250 experience
    // against needs of 100 and 120 gives two levels and leaves 30. At MaxLevel the experience just
    // piles up.
    while (hero.Level < MaxLevel)
    {
        const int need = GetHeroNeedExpById(heroId);
        // A negative need means the table has no row for this level; without the test the
        // subtraction would add experience.
        if (need < 0 || hero.Exp < need)
            break;
        ++hero.Level;
        hero.Exp -= need;
        Player().OnGetResource(ResourceType::SP, 1, GainSource::HeroLevel);
    }

    Player().QuestInfo->QuestAdd(QuestActiveId::UpgradeMushroom, 1);
    Player().UseRes(ResourceType::Exp, 1, SpendSource::HeroExp);
    PublishAdditions();
    Save();
}

void RoleInfo::WatchAd()
{
    ++AdCount;
    Save();
}

}
