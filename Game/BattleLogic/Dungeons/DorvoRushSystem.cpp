/*
 * Carries a run at a picked level from the choice to the reward. InitLevel has the subclass fill
 * the multipliers and waves before BeginRun starts the fight. A win updates the save, counts the
 * quest, spends a key and leaves the level before the reward is paid.
 */
#include "Game/BattleLogic/Dungeons/DorvoRushSystem.h"

#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Views/Main/DorvoMainView.h"
#include "Game/Views/Rewards/MoreRewardView.h"

namespace Game::inline BattleLogic
{

void DorvoRushSystem::InitLevel(int levelId)
{
    m_levelId = std::max(1, std::min(levelId, Levels().Count()));
    m_dorvoEnemyMul = {.MultiGold = 0};
    CacheEnemyMul();
    m_enemyGroup.clear();
    CacheEnemyGroup();
    // Keyed by the saved level, not the picked one: replaying level 3 with 7 saved in the boss
    // dungeon gives "BossRush7".
    m_storeKey = m_dungeon.Named("{0}Rush") + ToText(SavedLevel());
    BeginRun();
}

void DorvoRushSystem::OnWon()
{
    // The outer max keeps a replay from lowering the save: with 10 levels, winning 7 at save 7
    // stores 8, winning 3 leaves 7, and winning 10 stores 10.
    std::invoke(Levels().Save, *Player().LevelInfo, std::max(SavedLevel(), std::min(m_levelId + 1, Levels().Count())));
    const auto countClear = [this] { Player().QuestInfo->QuestAdd(m_quest, 1); };
    if (m_spendsKeyFirst)
        UseKey(countClear);
    else
    {
        countClear();
        UseKey();
    }
    ExitLevel();
    GetDungeonRewardAsync().Forget();
}

Task<> DorvoRushSystem::GetDungeonRewardAsync()
{
    const Reward reward{RewardType::Resource, static_cast<int>(Levels().RewardType), Levels().Reward(m_levelId)};
    Player().OnGetResource(reward.Id, reward.Count, m_dungeon.GainCode);
    Screens().OpenView<MoreRewardView>(MoreRewardViewData({reward}, {}, Word("PassDungeonReward")));
    co_await m_view->ReturnToMainLineAsync(true);
}

Binding DorvoRushSystem::Caption() const
{
    return Bind().Text(m_dungeon.Named("_{0}DifficultTxt"), m_dungeon.Title() + " " + ToText(m_levelId));
}

std::string DorvoRushSystem::WaveProgress() const
{
    return Format("{0}/{1}", m_curWarIndex, std::ssize(m_enemyGroup));
}

double DorvoRushSystem::StandOffDistance()
{
    // Stops 70 short of the hero's full range.
    return Tables().GetHero(Player().RoleInfo->RoleId)->Range - 70;
}

int DorvoRushSystem::SavedLevel() const
{
    return std::invoke(Levels().Saved, *Player().LevelInfo);
}

}
