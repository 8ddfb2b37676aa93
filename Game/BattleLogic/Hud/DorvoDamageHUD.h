#pragma once

#include "Game/BattleLogic/Entities/DorvoEntiyBase.h"
#include "Game/BattleLogic/Hud/DamageNumberRoom.h"

namespace Engine
{
class Clip;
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

    /// How high above its start its text stands, every FlightStep of its life.
    std::span<const float> Heights() const { return m_heights; }

    /// Where its text starts, from where it was hit. Its swell grows the text there, and does not carry it away.
    void SetLane(Vec2 offset);

    /// Where it goes from now on, local to its parent.
    NumberFlight Flight() const;

    void Clear() override;
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Update() override;
    void ReadLeap(const Clip& clip);
    void FollowLane();

    Ref<Text> m_whiteText;
    Ref<Text> m_redText;
    Ref<SceneObject> m_leap;
    double m_moveTime = 0.25;
    double m_idleTime = 0.4;

    Vec2 m_size{0, 0};
    Vec2 m_lane{0, 0};
    std::vector<float> m_heights;

    bool m_isInAnimation = false;
    double m_passTime = 0;
};

}
