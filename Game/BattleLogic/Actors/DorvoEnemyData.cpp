/*
 * Fixes an enemy's health and speed at the spawn, while the attack is worked out again with each
 * new set of multipliers. Relic rates are kept apart and applied on reading.
 */
#include "Game/BattleLogic/Actors/DorvoEnemyData.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/GameDataEvents.h"

#include <algorithm>

namespace Game::inline BattleLogic
{

DorvoEnemyData::DorvoEnemyData(DorvoEnemyGroup::Entry enemyConfig, const DorvoEnemyMul& mul)
    : m_enemyConfig(std::move(enemyConfig))
{
    // Only NormalEnemy takes MultiHP; structures get the boss factor too. An Hp of 200 at a factor
    // of 3 starts at 600.
    CurHp = PreCurHp = m_enemyConfig->EnemyConfig.Hp * (IsNormal() ? mul.MultiHP : mul.MultiBossHP);
    m_propData.Set(EnmeyPropEnum::MaxHp, CurHp);
    m_propData.Set(EnmeyPropEnum::MoveSpeed, m_enemyConfig->Speed);
    UpdateDorvoEnemyMul(mul);
}

void DorvoEnemyData::UpdateDorvoEnemyMul(const DorvoEnemyMul& mul)
{
    m_mul = mul;
    const double factor = IsNormal() ? mul.MultiAttack : mul.MultiBossAttack;
    m_propData.Set(EnmeyPropEnum::Atk, m_enemyConfig->EnemyConfig.Damage * factor);
}

void DorvoEnemyData::Hurt(double damage)
{
    CurHp = std::max(CurHp - damage, 0.0);
    Events().Broadcast(GameDataEvents::ENEMY_HURT, damage);
}

void DorvoEnemyData::PreHurt(double damage)
{
    PreCurHp = std::max(PreCurHp - damage, 0.0);
}

void DorvoEnemyData::PartnerChangeProp(PropType propType, double subRate)
{
    // The cast relies on both enums sharing their numbers. Two changes of -0.2 make -0.4, so the
    // stat reads 60% of its value.
    m_partnerChangeRateProp.FindOrAdd(static_cast<EnmeyPropEnum>(propType)) += subRate;
}

double DorvoEnemyData::GetPartnerChangeProp(EnmeyPropEnum prop) const
{
    const double* rate = m_partnerChangeRateProp.Find(prop);
    return rate ? *rate : 0;
}

}
