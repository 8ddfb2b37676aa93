#include "Game/BattleLogic/Hud/DorvoDamageHUD.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Clock.h"
#include "Engine/UI/Graphics/Text.h"
#include "Game/BattleLogic/Hud/DamageNumberRoom.h"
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
    SetLane({0, 0});
    m_leap->GetComponent<ClipPlayer>()->Play(isCritical ? "clip_damage_critical" : "clip_damage");

    Node().SetScale(1);
    m_passTime = 0;
    m_isInAnimation = true;
}

void DorvoDamageHUD::SetLane(Vec2 offset)
{
    m_leap->Parent()->SetLocalPosition(offset);
}

Rect DorvoDamageHUD::Path() const
{
    const Vec2 hit = Node().LocalPosition();
    const Vec2 lane = m_leap->Parent()->LocalPosition();
    Rect path = NumberPath(hit, lane, m_size);
    // Below where its text is now, it has passed.
    const float now = hit.y + (lane.y + m_leap->LocalPosition().y) * Node().Scale().y;
    path.Min.y = std::max(path.Min.y, now - m_size.y / 2);
    return path;
}

void DorvoDamageHUD::Finish()
{
    Node().SetScale(1);
    m_isInAnimation = false;
    m_passTime = 0;
    Battle().DamageHUDDead(*this);
}

void DorvoDamageHUD::Update()
{
    if (!m_isInAnimation)
        return;
    m_passTime += Clock::Get().DeltaTime();
    if (m_passTime <= m_moveTime)
        Node().SetScale(static_cast<float>(1 + Swell * Ratio(m_passTime, m_moveTime)));
    else if (m_passTime > m_moveTime + m_idleTime)
        Finish();
    else if (Node().Scale().x > 1)
        Node().SetScale(Node().Scale() - static_cast<float>(Swell * Ratio(m_passTime - m_moveTime, m_idleTime)));
}

void DorvoDamageHUD::Clear()
{
    m_isInAnimation = false;
    DorvoEntiyBase::Clear();
}

}
