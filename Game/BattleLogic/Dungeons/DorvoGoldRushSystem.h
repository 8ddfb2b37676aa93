#pragma once

#include "Game/BattleLogic/Dungeons/DorvoRushSystem.h"

namespace Game::inline BattleLogic
{

/// One enemy that flees and never attacks, for gold. The counter only shows how far the hero has got.
class DorvoGoldRushSystem : public DorvoRushSystem
{
public:
    DorvoGoldRushSystem();

private:
    void CacheEnemyMul() override;
    void CacheEnemyGroup() override;
    Binding Caption() const override;
    void OnTick() override;
};

}
