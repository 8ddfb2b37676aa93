/*
 * Fights one boss with a running damage total that decides the tier. Each ENEMY_HURT event adds to
 * the total, moves m_curId and redraws the caption, and a change of tier sends new multipliers to
 * the battle. Win or loss, GetDungeonReward turns the final total and tier into records and loot.
 */
#include "Game/BattleLogic/Dungeons/DorvoSnowRushSystem.h"

#include "Engine/Core/Log.h"
#include "Game/BattleLogic/Dungeons/SnowDrops.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Views/Dungeons/SnowDungeonRewardView.h"
#include "Game/Views/Main/DorvoMainView.h"

namespace Game::inline BattleLogic
{
namespace
{

const EnemyConfig& Boss()
{
    return *Tables().GetEnemy(ConstInt("DWARVENKING_BOSS_ID"));
}

// The row count doubles as the highest tier's id, so the table's ids must run from 1 without gaps.
int LastTier()
{
    return static_cast<int>(Tables().GetSnowRushConfigDic().size());
}

/// The damage that passes a tier.
double Threshold(int tier)
{
    // A tier's Hp is a multiple of the boss's: 2 with a boss of 500 gives 1000. Tier 0 counts as
    // 0, which gives the first tier's slider a lower end.
    return tier < 1 ? 0 : Tables().GetSnowRushConfig(tier)->Hp * Boss().Hp;
}

/// The boss has the health of all the tiers, and the attack of this one.
DorvoEnemyMul GetDorvoEnemyMul(int tier)
{
    return {.MultiBossHP = Tables().GetSnowRushConfig(LastTier())->Hp,
            .MultiBossAttack = Tables().GetSnowRushConfig(tier)->AtkMulit,
            .MultiGold = 0};
}

}

// Fought as a main-line wave, which is cleared without waiting for its last enemy to fall.
DorvoSnowRushSystem::DorvoSnowRushSystem()
    : DorvoDungeonSystem(Dungeon::Snow, {.Scene = "scene003_1",
                                         .TimeLimit = "LIMITTIME_DWARVENKING",
                                         .BattleType = DorvoBattleType::Level,
                                         .SkillDistanceSub = 50})
{}

void DorvoSnowRushSystem::InitLevel()
{
    m_totalDamage = 0;
    m_curId = 1;
    // An object of the run's own, so hiding the health bar does not touch the table row.
    const auto boss = std::make_shared<BattleEnemyConfig>(Boss());
    boss->IsShowHPHUD = false;
    m_enemyGroup = {DorvoEnemyGroup(std::vector{boss})};
    m_dorvoEnemyMul = GetDorvoEnemyMul(m_curId);
    m_storeKey = "SnowRush";
    BeginRun();
    Events().Subscribe(GameDataEvents::ENEMY_HURT, {this, &DorvoSnowRushSystem::OnEnemyHurt});
}

// Unsubscribes the same object and method that InitLevel subscribed. The total and the tier must
// stay as they are, because OnWon pays the reward after this.
void DorvoSnowRushSystem::ExitLevel()
{
    DorvoDungeonSystem::ExitLevel();
    Events().Unsubscribe(GameDataEvents::ENEMY_HURT, {this, &DorvoSnowRushSystem::OnEnemyHurt});
}

void DorvoSnowRushSystem::OnEnemyHurt(double damage)
{
    m_totalDamage += damage;
    const int tiers = LastTier();
    // Returning here keeps the tier at the last row; the loop below would end at tiers + 1, which
    // has none.
    if (m_totalDamage >= Threshold(tiers))
    {
        m_curId = tiers;
        RefreshLevelInfoUI();
        return;
    }

    // Every tier is tried, so that one whose threshold is out of step with its neighbours still counts.
    int passed = 0;
    // With thresholds 100, 300, 200 and 400, a total of 250 passes tiers 1 and 3, so tier 4 is
    // fought next.
    for (int tier = 1; tier <= tiers; ++tier)
    {
        if (m_totalDamage >= Threshold(tier))
            passed = tier;
    }
    const int before = std::exchange(m_curId, passed + 1);
    RefreshLevelInfoUI();
    if (m_curId != before)
        Battle().UpdateDorvoEnemyMul(GetDorvoEnemyMul(m_curId));
}

Binding DorvoSnowRushSystem::Caption() const
{
    // The slider empties as the tier is worn down: between thresholds 100 and 300, a total of 150
    // leaves 150 of 200, or 0.75. Once nothing is left it shows 0.
    const double left = Threshold(m_curId) - m_totalDamage;
    return Bind()
        .Text("_SnowDifficultTxt", m_dungeon.Title())
        .Text("SnowRushTxt", CommonUtils::DoubleToString(m_totalDamage))
        .Slider("SnowSlider", left > 0 ? left / (Threshold(m_curId) - Threshold(m_curId - 1)) : 0)
        .Text("SnowLevelTxt", m_curId);
}

void DorvoSnowRushSystem::OnWon()
{
    Player().QuestInfo->QuestAdd(QuestActiveId::ClearSnowMonster, 1);
    ExitLevel();
    GetDungeonReward();
    m_view->ReturnToMainLineAsync(true).Forget();
}

void DorvoSnowRushSystem::GetDungeonReward()
{
    LevelInfo& records = *Player().LevelInfo;
    double best = 0; // A record that cannot be read must not cost the reward.
    // On a failed read `best` stays 0, and any damage above that replaces the record.
    Guarded([&] { best = CommonUtils::ConfigStringToDouble(records.SnowDamageRecord()); });
    if (m_totalDamage > best)
        records.SetSnowDamageRecord(CommonUtils::DoubleToString(m_totalDamage));
    if (m_curId > records.SnowRewardRecordId())
        records.SetSnowRewardRecordId(m_curId);
    UseKey();

    // Pays the tier being fought, so a run that never passes the first threshold still earns tier
    // 1.
    const auto tier = Tables().GetSnowRushConfig(m_curId);
    Player().OnGetResource(ResourceType::TraitCoin, tier->Tailt, m_dungeon.GainCode);
    std::vector<Reward> rewards{
        {RewardType::Resource, static_cast<int>(ResourceType::TraitCoin), static_cast<double>(tier->Tailt)}};
    // Both grants the drops and adds them to the list, whereas the coins above needed a separate
    // grant.
    SnowDrops::AddOtherReward(rewards, tier->Reward);
    Screens().OpenView<SnowDungeonRewardView>(SnowDungeonRewardViewData(m_totalDamage, tier->Tailt, rewards));
}

}
