#pragma once

#include "Engine/Input/PointerEvents.h"
#include "Engine/Scene/Component.h"
#include "Game/Namespaces.h"

namespace Game::inline Views
{

/// Where a host with a keyboard of its own would show it for an input field. No host that the game runs on has one.
class WXInputs : public Component, public IClickHandler, public IHoverHandler
{
public:
    void OnPointerClick(const PointerEvent& /*event*/) override { ShowKeyboad(); }
    void OnPointerEnter(const PointerEvent& /*event*/) override {}
    void OnPointerExit(const PointerEvent& /*event*/) override { HideKeyboad(); }

    void ShowKeyboad() {}
    void HideKeyboad() {}
};

}
