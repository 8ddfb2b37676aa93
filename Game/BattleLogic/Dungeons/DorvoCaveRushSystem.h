#pragma once

#include "Game/BattleLogic/Dungeons/DorvoRushSystem.h"

namespace Game::inline BattleLogic
{

/// Five waves, each around a cave that stands still, for treasure coins.
class DorvoCaveRushSystem : public DorvoRushSystem
{
public:
    DorvoCaveRushSystem();

private:
    void CacheEnemyMul() override;
    void CacheEnemyGroup() override;
    Binding Caption() const override;
};

}
