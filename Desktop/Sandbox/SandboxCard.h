#pragma once

#include "Engine/Core/Callback.h"
#include "Framework/Runtime/UI/Components/UIContainer.h"

namespace Desktop
{

using namespace Framework::Runtime;

/// A question that the host lays over the whole game. It is no view: the game's screens know nothing of it.
class SandboxCard : public UIContainer
{
public:
    /// Shows the layout of that name. `onAnswer` runs once, when the card is gone.
    static SandboxCard& Show(std::string_view layout, Callback<bool> onAnswer);

    void Answer(bool yes);

private:
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewSureBtnClicked() { Answer(true); }
    void OnViewCancelBtnClicked() { Answer(false); }

    Callback<bool> m_onAnswer;
};

}
