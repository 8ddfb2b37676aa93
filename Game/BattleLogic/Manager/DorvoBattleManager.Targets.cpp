/*
 * Picks the enemies that can be hit, tells whether they are all down and orders the field for
 * drawing. FindTargets fills one list for NextTarget and one for skills, and the second also keeps
 * enemies already booked to die. Both are snapshots, so an enemy in them can fall before the next
 * refill.
 */
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"

namespace Game::inline BattleLogic
{
namespace
{

bool IsWorthHitting(const Ref<DorvoEnemyActor>& enemy, bool containPreDead)
{
    // Health counts either way: a dying enemy's booking may have run out or been withdrawn.
    return enemy && !enemy->IsHpLessZero() && (containPreDead || !enemy->IsPreOrDead());
}

}

// Needs a hero on the field. GetMinDistanceEnemy appends to its result, which is why both lists
// are cleared first.
void DorvoBattleManager::FindTargets()
{
    const int range = m_roleActor->GetHeroConfig().Range;
    m_fremeWillHutEnemy.clear();
    GetMinDistanceEnemy(m_fremeWillHutEnemy, MaxTargets, range, false);
    m_fremeWillAllHutEnemy.clear();
    GetMinDistanceEnemy(m_fremeWillAllHutEnemy, MaxTargets, range - m_skillDistanceSub, true);
}

void DorvoBattleManager::GetMinDistanceEnemy(Enemies& result, int count, int range, bool containPreDead)
{
    m_candidates.clear();
    const float heroX = m_roleActor->Position().x;
    for (size_t i = 0; i < m_enemyList.size(); ++i)
    {
        const auto& enemy = m_enemyList[i];
        if (!IsWorthHitting(enemy, containPreDead))
            continue;
        // Only the distance along x counts here, while GetRangeEnemy measures the straight line
        // from its centre.
        if (const float distance = std::abs(enemy->Position().x - heroX); distance <= range && enemy->IsVisible())
            m_candidates.push_back({distance, enemy->GetData().CurHp, i});
    }

    std::ranges::sort(m_candidates);
    // Places beyond the last candidate go to the nearest enemy again. With a count of 5 and the
    // candidates A and B, the result is A, B, A, A, A, so one enemy can take several shots.
    for (int i = 0; i < count && !m_candidates.empty(); ++i)
        result.push_back(m_enemyList[m_candidates[std::cmp_less(i, m_candidates.size()) ? i : 0].Order]);
}

DorvoBattleManager::Enemies DorvoBattleManager::GetRangeEnemy(Vec2 center, int range, int count,
                                                              bool containPreDead) const
{
    Enemies found;
    for (const auto& enemy : m_enemyList)
    {
        // Takes enemies in the order of m_enemyList until count is reached, not the nearest first,
        // and takes none twice.
        if (std::cmp_less(found.size(), count) && IsWorthHitting(enemy, containPreDead) &&
            Length(enemy->Position() - center) <= range && enemy->IsVisible())
            found.push_back(enemy);
    }
    return found;
}

Ref<DorvoEnemyActor> DorvoBattleManager::NextTarget() const
{
    return m_fremeWillHutEnemy.empty() || IsAllEnemyHpLessZero() ? nullptr : m_fremeWillHutEnemy.front();
}

bool DorvoBattleManager::IsAllEnemyHpLessZero() const
{
    const auto isDown = [](const Ref<DorvoEnemyActor>& enemy) { return !enemy || enemy->IsHpLessZero(); };
    // An empty field counts as down at once. Otherwise the whole wave must have been spawned, or a
    // wave whose first enemies fell early would seem finished.
    return m_enemyList.empty() || (IsWaveSpawned() && std::ranges::all_of(m_enemyList, isDown));
}

bool DorvoBattleManager::RoleCanCritical(double& damage) const
{
    return m_roleActor->Critical(damage);
}

// Who stands lower on the screen is drawn later.
void DorvoBattleManager::SortRender()
{
    // Destroyed entities leave null entries behind, and the sort below would read through them.
    std::erase(m_entiyList, nullptr);
    for (const auto& enemy : m_enemyList)
        AddOnce(m_entiyList, enemy);
    // An entity at y 10 has the key -10 and comes before one at y -20 with the key 20. At equal
    // height, the one further right comes first.
    std::ranges::sort(m_entiyList, {},
                      [](const auto& entity) { return std::pair(-entity->Position().y, -entity->Position().x); });

    // They hang below several parents, and each goes to the front of its own, the last first.
    for (auto entity = m_entiyList.rbegin(); entity != m_entiyList.rend(); ++entity)
        (*entity)->Node().SetAsFirstSibling();
}

}
