#pragma once

#include "Game/Namespaces.h"

namespace Game::inline BattleLogic
{

enum class DorvoBattleType
{
    Level = 1,
    BossRush,
    GoldRush,
    CaveRush,
    SnowRush
};

enum class DorvoBattleState
{
    SBS_None,
    SBS_Move,    ///< A walk-in is asked for; the next tick starts it.
    SBS_MoveIng, ///< The hero and the partners walk in.
    SBS_Battle,
    SBS_Wait, ///< The wave is cleared.
    SBS_Stop,
    SBS_Pause, ///< Never the battle's state: a pause is kept beside it.
};

enum class BattleFailType
{
    RoleDead = 1,
    TimeOut
};

enum class DorvoActorState
{
    SAS_Null,
    SAS_Idle,
    SAS_Move,
    SAS_Attack,
    SAS_AttackIng,
    SAS_PreDead,
    SAS_Dead
};

enum class DorvoEffectState
{
    None,
    Play,
    Dead,
    PreDead
};

}
