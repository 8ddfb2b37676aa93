#pragma once

#include "Game/BattleLogic/Entities/DorvoEntiyBase.h"

namespace Engine
{
class Text;
}

namespace Game::inline BattleLogic
{

/// The number over an actor that was hit. It stands where the battle manager placed it, swells, holds and gives
/// itself back to the battle manager, also while the battle is paused. Its leap and its fading are clips of the child
/// "Leap".
class DorvoDamageHUD : public DorvoEntiyBase
{
public:
    /// Starts over if it is still showing.
    void ShowDamage(double damage, bool isCritical);

    bool IsInAnimation() const { return m_isInAnimation; }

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

    bool m_isInAnimation = false;
    double m_passTime = 0;
};

}
