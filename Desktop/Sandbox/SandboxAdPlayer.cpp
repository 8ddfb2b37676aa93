/*
 * Answers a request for a rewarded ad in the sandbox's manner: Yes and No report at once, Mute
 * reports nothing, and Ask shows a card. The card's slider runs for three seconds and then answers
 * yes, unless a button has answered first.
 */
#include "Desktop/Sandbox/SandboxAdPlayer.h"

#include "Desktop/Sandbox/Sandbox.h"
#include "Engine/Tween/Tween.h"

namespace Desktop
{
namespace
{

constexpr double AdSeconds = 3;

void Report(bool earned)
{
    HostBridge::Answer("[AndroidAdCallbacks]", "OnRewardAdGetRewardCallback", earned ? "" : "closed early");
}

}

void SandboxAdPlayer::Call(std::string_view method, const std::vector<std::string>& /*arguments*/)
{
    if (method != "showRewardedAd")
        throw Error(Format("the ad player has no method {0}", method));

    const auto manner = Sandbox::Get().Answers;
    if (manner == Sandbox::Manner::Yes || manner == Sandbox::Manner::No)
        Report(manner == Sandbox::Manner::Yes);
    if (manner != Sandbox::Manner::Ask || m_card) // The ad that is running answers the newer request.
        return;

    SandboxCard& card = SandboxCard::Show("SandboxAd", [](bool earned) { Report(earned); });
    m_card = card;
    // Linear easing keeps the slider in step with the time: after 1.5 of the 3 seconds it is
    // halfway.
    Tween::Custom(card, AdSeconds, {},
                  [&card](double progress) { card.RefreshView(Bind().Slider("TimeSlider", progress)); })
        .SetEase(Ease::Linear)
        .SetTimeBase(TimeBase::Real)
        .OnComplete({&card, [&card] { card.Answer(true); }});
}

}
