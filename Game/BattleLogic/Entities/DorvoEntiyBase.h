#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Game::inline BattleLogic
{

/// Anything on the battlefield that the battle manager lists, ticks and clears.
class DorvoEntiyBase : public Component
{
public:
    /// Its step in the battle's tick.
    virtual void BattleFixedUpdate() {}

    /// Destroys its scene object.
    virtual void Clear() { Destroy(&Node()); }

    Vec2 Position() const { return Node().LocalPosition(); }

    /// Hangs it below `parent`, at its natural size.
    void Place(const Ref<SceneObject>& parent, Vec2 position)
    {
        Node().SetParent(parent);
        Node().SetScale(1);
        Node().SetLocalPosition(position);
    }
};

}
