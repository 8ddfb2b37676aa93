#pragma once

#include "Game/BattleLogic/Entities/DorvoEntiyBase.h"

namespace Engine
{
class Text;
}

namespace Game::inline BattleLogic
{

/// The number over an actor that was hit. It swells, holds and gives itself back to the battle manager, also while
/// the battle is paused. Its leap and its fading are clips of the child "Leap".
class DorvoDamageHUD : public DorvoEntiyBase
{
public:
    /// Starts over if it is still showing.
    void ShowDamage(double damage, bool isCritical);

    bool IsInAnimation() const { return m_isInAnimation; }

    /// Its text at its largest, as last shown.
    Vec2 Size() const { return m_size; }

    /// Where its text starts, from where it was hit.
    void SetLane(Vec2 offset);

    /// What is left of its leap: from where its text is now up to where the leap ends, local to its parent.
    Rect Path() const;

    /// Ends it now, as its time would.
    void Finish();

    void Clear() override;
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Update() override;

    Ref<Text> m_whiteText;
    Ref<Text> m_redText;
    Ref<SceneObject> m_leap;
    double m_moveTime = 0.25;
    double m_idleTime = 0.4;

    Vec2 m_size{0, 0};

    bool m_isInAnimation = false;
    double m_passTime = 0;
};

}
