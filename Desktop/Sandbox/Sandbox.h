#pragma once

#include "Engine/Core/Service.h"

namespace Desktop
{

/// Stands in for the phone's store, ad network and attribution service. No money moves and nothing leaves the machine.
class Sandbox : public Engine::Service<Sandbox>
{
public:
    /// How the store and the ad player meet a request.
    enum class Manner
    {
        Ask, ///< With a card on the screen.
        Yes,
        No,
        Mute, ///< The store takes the payment, but neither answers, as when the game ends in between.
    };

    Manner Answers = Manner::Ask;

    /// Makes it the current runtime's host.
    static void Install(Manner answers);
};

}
