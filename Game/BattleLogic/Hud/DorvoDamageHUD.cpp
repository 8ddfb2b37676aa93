/*
 * Shows one damage number and times its life. ShowDamage writes the number, starts the leap clip
 * and resets the clock. Update then swells the node over m_moveTime, holds it through m_idleTime
 * and hands it back to the battle manager. m_isInAnimation gates Update, so a number at rest does
 * nothing.
 */
#include "Game/BattleLogic/Hud/DorvoDamageHUD.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Clock.h"
#include "Engine/UI/Graphics/Text.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/Utility/BigNumbers.h"

namespace Game::inline BattleLogic
{
namespace
{

/// From 1 up to 1.2 in the swell.
constexpr double Swell = 0.2;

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

// The text not in use is emptied because the object is reused, and a number left from an earlier
// hit would show beside the new one.
void DorvoDamageHUD::ShowDamage(double damage, bool isCritical)
{
    (isCritical ? m_redText : m_whiteText)
        ->SetText(CommonUtils::DoubleToString(CommonUtils::DoubleRemoveDecimal(damage)));
    (isCritical ? m_whiteText : m_redText)->SetText("");
    m_leap->GetComponent<ClipPlayer>()->Play(isCritical ? "clip_damage_critical" : "clip_damage");

    Node().SetScale(1);
    m_passTime = 0;
    m_isInAnimation = true;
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
        // With the default times this comes after 0.65 seconds. The flag falls before the
        // hand-back, so the number is already at rest when it enters the free list.
        m_isInAnimation = false;
        m_passTime = 0;
        Battle().DamageHUDDead(*this);
    }
    else if (Node().Scale().x > 1)
        Node().SetScale(Node().Scale() - static_cast<float>(Swell * Ratio(m_passTime - m_moveTime, m_idleTime)));
}

void DorvoDamageHUD::Clear()
{
    m_isInAnimation = false;
    DorvoEntiyBase::Clear();
}

}
