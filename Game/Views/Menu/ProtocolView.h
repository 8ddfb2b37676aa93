#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

struct ProtocolViewData : UIData
{
    int Index; ///< The tab to show first.

    explicit ProtocolViewData(int index) : Index(index) {}
};

/// The user agreement, the privacy policy and the one for children.
class ProtocolView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void ShowText(int index);

    void OnViewTglGroupToggleEnabled(int toggleIndex);

    int m_tglType = 0;
};

}
