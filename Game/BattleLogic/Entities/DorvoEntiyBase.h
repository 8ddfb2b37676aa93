#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Game::inline BattleLogic
{

/// Whatever the battle manager keeps in its lists and free lists.
class DorvoEntiyBase : public Component
{
public:
    /// Its step in the battle's tick.
    virtual void BattleFixedUpdate() {}

    /// Takes it off the field for good.
    virtual void Clear() { Destroy(&Node()); }
};

}
