#pragma once

#include "Game/BattleLogic/Dungeons/DorvoRushSystem.h"

namespace Game::inline BattleLogic
{

/// The same bosses at every level, one a wave, for gems.
class DorvoBossRushSystem : public DorvoRushSystem
{
public:
    DorvoBossRushSystem();

private:
    void CacheEnemyMul() override;
    void CacheEnemyGroup() override;
    Binding Caption() const override;
};

}
