#include "Game/BattleLogic/Hud/DorvoDamageHUD.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Core/Clock.h"
#include "Engine/UI/Graphics/Text.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/Utility/BigNumbers.h"

#include <algorithm>

namespace Game::inline BattleLogic
{
namespace
{

constexpr double Swell = NumberSwell - 1;

/// The most that its swell and its leap's clip together make of its text: room is kept for that much.
constexpr float Largest = 1.25F;

/// A number's text in ems, at most: digits, a point and a unit letter of the title font, and its line. Measured
/// so, a number costs no text layout until it is drawn.
constexpr float CharacterWidth = 0.7F;
constexpr float LineHeight = 1.3F;

}

DORVO_COMPONENT(DorvoDamageHUD);

void DorvoDamageHUD::Describe(Fields& fields)
{
    fields("moveTime", m_moveTime)("idleTime", m_idleTime);
}

void DorvoDamageHUD::OnCreated()
{
    m_whiteText = Node().Require("WhiteText").GetComponent<Text>();
    m_redText = Node().Require("RedText").GetComponent<Text>();
    m_leap = Node().Require("Leap");
}

void DorvoDamageHUD::ShowDamage(double damage, bool isCritical)
{
    Text& shown = isCritical ? *m_redText : *m_whiteText;
    std::string text = CommonUtils::DoubleToString(CommonUtils::DoubleRemoveDecimal(damage));
    const auto em = static_cast<float>(shown.FontSize());
    m_size = Vec2{static_cast<float>(text.size()) * CharacterWidth * em, LineHeight * em} * Largest;
    shown.SetText(std::move(text));
    (isCritical ? m_whiteText : m_redText)->SetText("");
    const std::string_view clip = isCritical ? "clip_damage_critical" : "clip_damage";
    m_leap->GetComponent<ClipPlayer>()->Play(clip);
    ReadLeap(*AssetSystem::Get().Load<Clip>(clip));

    Node().SetScale(1);
    SetLane({0, 0});
    m_passTime = 0;
    m_isInAnimation = true;
}

void DorvoDamageHUD::ReadLeap(const Clip& clip)
{
    const auto leap = std::ranges::find_if(clip.Tracks(), [](const Clip::BoundTrack& track) {
        return track.Target == "." && track.Values.Key() == TrackKey::Position;
    });
    m_heights.clear();
    for (double time = 0; time < m_moveTime + m_idleTime + FlightStep; time += FlightStep)
    {
        const float height = leap == clip.Tracks().end() ? 0 : leap->Values.VectorAt(time).y;
        // The swell grows the leap too, and lasts a little past its own time while it shrinks back.
        m_heights.push_back(height * (time <= m_moveTime + FlightStep ? NumberSwell : 1));
    }
}

void DorvoDamageHUD::SetLane(Vec2 offset)
{
    m_lane = offset;
    FollowLane();
}

void DorvoDamageHUD::FollowLane()
{
    m_leap->Parent()->SetLocalPosition(m_lane / Node().Scale().x);
}

NumberFlight DorvoDamageHUD::Flight() const
{
    return {.Start = Node().LocalPosition() + m_lane,
            .Size = m_size,
            .Heights = m_heights,
            .Now = static_cast<size_t>(m_passTime / FlightStep)};
}

void DorvoDamageHUD::Update()
{
    if (!m_isInAnimation)
        return;
    m_passTime += Clock::Get().DeltaTime();
    if (m_passTime <= m_moveTime)
        Node().SetScale(static_cast<float>(1 + Swell * Ratio(m_passTime, m_moveTime)));
    else if (m_passTime > m_moveTime + m_idleTime)
    {
        Node().SetScale(1);
        m_isInAnimation = false;
        m_passTime = 0;
        Battle().DamageHUDDead(*this);
    }
    else if (Node().Scale().x > 1)
        Node().SetScale(Node().Scale() - static_cast<float>(Swell * Ratio(m_passTime - m_moveTime, m_idleTime)));
    FollowLane();
}

void DorvoDamageHUD::Clear()
{
    m_isInAnimation = false;
    DorvoEntiyBase::Clear();
}

}
