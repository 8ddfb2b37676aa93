#pragma once

#include "Game/Views/Common/MsgBoxViewData.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The toast: a line of text that goes by itself after a second of game time.
class MsgPopView : public UIView
{
    void OnViewOpenAnimationBegin() override;
    void FitWidth();

    float m_width = 0;
};

/// While another toast is fully shown, this one is dropped.
void ShowToast(std::string text);

}
