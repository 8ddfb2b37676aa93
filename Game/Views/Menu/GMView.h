#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The developer's panel. Only the debug preset's F1 opens it.
class GMView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    std::string Typed(std::string_view field) const;

    void OnViewSureBtnClicked();
    void OnViewBigBigBtnClicked();
    void OnViewClearDataBtnClicked();
    void OnViewClearGuideBtnClicked();
    void OnViewClearGameDataBtnClicked();
};

}
