#pragma once

#include "Game/BattleLogic/Waves/DorvoEnemyGroup.h"

namespace Game::inline BattleLogic
{

/// An enemy's stats carry the numbers of the matching PropTypes, by which relics name them.
enum class EnmeyPropEnum
{
    CurHp = 0,
    Atk = 1,
    MaxHp = 2,
    AtkRate = 4,
    MoveSpeed = 9
};

/// An enemy's health and stats: its row's, times the wave's multipliers, changed by relics.
class DorvoEnemyData
{
public:
    double CurHp = 0;

    /// Less the damage of the shots that are on their way.
    double PreCurHp = 0;

    DorvoEnemyData(DorvoEnemyGroup::Entry enemyConfig, const DorvoEnemyMul& mul);

    /// Changes the attack at once; health stays as it was at the spawn.
    void UpdateDorvoEnemyMul(const DorvoEnemyMul& mul);
    const DorvoEnemyMul& GetLevelMul() const { return m_mul; }

    /// Broadcasts the whole damage, however little health was left.
    void Hurt(double damage);
    void PreHurt(double damage);
    void CanclePreDead(double damage) { PreCurHp += damage; }

    double GetPropByType(EnmeyPropEnum prop) const { return m_propData.At(prop) * (1 + GetPartnerChangeProp(prop)); }

    /// The relics' changes are rates, which add up.
    void PartnerChangeProp(PropType propType, double subRate);
    void ResetPartnerChangeProps() { m_partnerChangeRateProp.Clear(); }
    double GetPartnerChangeProp(EnmeyPropEnum prop) const;

    /// No skill buffs an enemy.
    void SkillBuffEffct(int /*skillId*/) {}

private:
    bool IsNormal() const { return m_enemyConfig->EnemyConfig.EnemyType == EnemyType::NormalEnemy; }

    DorvoEnemyGroup::Entry m_enemyConfig;
    DorvoEnemyMul m_mul;
    OrderedMap<EnmeyPropEnum, double> m_propData;
    OrderedMap<EnmeyPropEnum, double> m_partnerChangeRateProp;
};

}
