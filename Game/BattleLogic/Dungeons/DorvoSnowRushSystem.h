#pragma once

#include "Game/BattleLogic/Dungeons/DorvoDungeonSystem.h"

namespace Game::inline BattleLogic
{

/// One boss whose health is cut into tiers. Won or lost, the run costs a key and pays the tier that it has reached.
class DorvoSnowRushSystem : public DorvoDungeonSystem
{
public:
    DorvoSnowRushSystem();

    void InitLevel();
    void ExitLevel() override;

private:
    void OnWon() override;
    void OnLost() override { GetDungeonReward(); }
    Binding Caption() const override;

    void OnEnemyHurt(double damage);
    void GetDungeonReward();

    int m_curId = 1; ///< The tier being fought.
    double m_totalDamage = 0;
};

}
