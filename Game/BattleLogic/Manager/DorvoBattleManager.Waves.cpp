/*
 * Brings a wave onto the field in staggered groups. BornEnemyAsync picks each group's size and
 * rows, and waits for BornPerEnemyAsync to load, set up and list one enemy before it turns to the
 * next. The battle may end or another wave begin during any of these waits, so both keep the
 * serial they started with and ask IsSpawning before they go on.
 */
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Waits.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/BattleLogic/TemplateCache.h"

namespace Game::inline BattleLogic
{
namespace
{

constexpr int FramesBetweenGroups = 5;
constexpr int LargestGroup = 4;

/// Any row that is not taken; when all are, any row.
int PickRow(int rowCount, const std::vector<int>& taken)
{
    std::vector<int> free;
    for (int row = 0; row < rowCount; ++row)
    {
        if (std::ranges::find(taken, row) == taken.end())
            free.push_back(row);
    }
    Random& random = Random::Get();
    // The upper bound is exclusive. With 5 rows and {1, 3} taken, `free` is {0, 2, 4} and the draw
    // is 0, 1 or 2.
    return free.empty() ? random.Range(0, rowCount) : free[random.Range(0, static_cast<int>(free.size()))];
}

}

bool DorvoBattleManager::IsSpawning(int waveSerial) const
{
    // Both tests are needed: RoleDead stops the battle without touching the serial, and a newer
    // wave changes the serial while the state is no longer SBS_Stop.
    return waveSerial == m_waveSerial && m_battleState != DorvoBattleState::SBS_Stop;
}

Task<> DorvoBattleManager::BornEnemyAsync()
{
    RetireEnemies();
    const int serial = ++m_waveSerial;
    // A copy, since InitEnemyData may replace m_enemyGroup while this coroutine waits.
    const auto entries = m_enemyGroup.EnemyConfigs;
    const auto rows = m_background->GetEnmeyPos();
    const int rowCount = static_cast<int>(rows.size());
    const int total = static_cast<int>(entries.size());

    if (total == 1 && IsSpawning(serial))
    {
        const BattleEnemyConfig& lone = *entries.front();
        // A lone enemy that is neither pinned to a row nor a normal one takes the boss's place.
        // Row 0 cannot be pinned: index 0 counts as unpinned here and in the groups below.
        const bool onRow = lone.BornPosIndex > 0 || lone.EnemyConfig.EnemyType == EnemyType::NormalEnemy;
        const Vec2 position = onRow ? rows.at(std::max(lone.BornPosIndex, 0)) : m_background->GetBossPos();
        co_await BornPerEnemyAsync(entries.front(), position, 0);
        co_return;
    }

    std::vector<int> previousRows;
    int pinnedRow = -1;
    for (int spawned = 0, group = 0; spawned < total; ++group)
    {
        co_await DelayFrames(FramesBetweenGroups);
        if (!IsSpawning(serial))
            co_return;

        const int pinned = entries[spawned]->BornPosIndex;
        const int freeRows = rowCount - static_cast<int>(previousRows.size());
        // The first entry's index decides for the group: a pinned enemy comes alone. Otherwise,
        // with 5 rows, 3 of them in previousRows and 6 enemies left, min(6, 2, 4) allows a group
        // of 1 or 2.
        const int most = pinned >= 1 ? 1 : std::min({total - spawned, freeRows, LargestGroup});
        const float offset = m_background->GetEnemyGroupOffset() * static_cast<float>(group);
        if (pinned >= 1)
            pinnedRow = pinned;

        std::vector<int> taken = std::exchange(previousRows, {});
        for (int left = Random::Get().Range(1, most + 1); left > 0 && IsSpawning(serial); --left)
        {
            const int row = pinned >= 1 ? pinned : PickRow(rowCount, taken);
            taken.push_back(row);
            previousRows.push_back(row);
            co_await BornPerEnemyAsync(entries[spawned++], rows.at(row), offset);
        }
        // Keeps the last pinned row barred for every later unpinned group, not just for the next
        // one.
        if (pinnedRow >= 1 && pinned < 1)
            previousRows.push_back(pinnedRow);
    }
}

Task<> DorvoBattleManager::BornPerEnemyAsync(DorvoEnemyGroup::Entry enemyConfig, Vec2 position, float offset)
{
    const int serial = m_waveSerial;
    Ref<DorvoEnemyActor> enemy;
    try
    {
        enemy = co_await TemplateCache::Get().SpawnAsync<DorvoEnemyActor>(enemyConfig->EnemyConfig.ViewUrl,
                                                                          m_background->GetEnemyRoot());
    }
    catch (const Error& failure)
    {
        Log::Exception(failure);
        m_missingEnemies += serial == m_waveSerial ? 1 : 0; // Or the wave could never be won.
        co_return;
    }
    if (!IsSpawning(serial))
    {
        // The text says that a monster was created during the ceasefire and has to be destroyed. A
        // newer wave leads here as well.
        Log::Info("在停战的时候生成了一个怪物，需要消灭");
        enemy->Clear();
        co_return;
    }

    enemy->Place(m_background->GetEnemyRoot(), position + Vec2(offset, 0));
    enemy->SetMaxDistanceMoveDur(m_background->GetBgMoveDurTime());
    enemy->InitActor(enemyConfig, enemyConfig->Mul.value_or(m_dorvoEnemyMul), m_roleActor, m_background->GetRolePos());
    PartnerChangeEnemyProp(*enemy);
    enemy->PlayIdleAnimation();
    // Listed only after InitActor, so that whoever walks m_enemyList, as UpdateDorvoEnemyMul does,
    // meets no enemy without its data.
    m_enemyList.push_back(enemy);
    SortRender();
}

}
