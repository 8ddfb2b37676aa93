#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/BattleLogic/BattleTypes.h"
#include "Game/BattleLogic/Entities/DorvoEntiyBase.h"

namespace Engine
{
class Graphic;
class RigGraphic;
}

namespace Game::inline BattleLogic
{

/// A fighter: what bullets, area damage and targeting rely on.
class DorvoActorBase : public DorvoEntiyBase
{
public:
    /// Hit effects hang here, and kill gold flies from here.
    Ref<SceneObject> HurtTrans;

    /// Where its bullets start, and where those aimed at it end.
    Vec2 BulletBornOffset{0, 0};

    /// Answers whether the actor is dead after the hit.
    virtual bool OnHurt(double /*damage*/, bool /*isCritical*/, int /*skillId*/) { return false; }
    virtual bool WillDead(double /*damage*/) const { return false; }

    /// Withdraws damage that was booked and will not arrive.
    virtual void CanclePreDead(double /*damage*/) {}
    virtual bool IsHpLessZero() const { return false; }

    /// Dead, or booked to die by shots on their way.
    virtual bool IsPreOrDead() const { return false; }
    virtual bool IsEnemy() const { return false; }

    /// On screen, or just beyond its right edge.
    bool IsVisible() const;

    Vec2 BulletPosition() const { return Position() + BulletBornOffset; }

    void Describe(Fields& fields) override;

protected:
    static constexpr Color HurtColor{1, 0, 0, 1};

    /// Tints the graphic, if there is one, until 300 ms after the last call.
    void PlayColorFlicker(const Ref<Graphic>& graphic, Color color);

    /// Plays the eyes' wince, if there are eyes.
    void Blink(const Ref<RigGraphic>& eyes);

private:
    std::vector<Ref<Graphic>> m_tinted;
    Tween m_tint;
};

}
