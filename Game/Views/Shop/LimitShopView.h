#pragma once

#include "Game/Views/Shop/OfferView.h"

namespace Game::inline Views
{

/// The limited packages that are running. It closes when the last one is bought or has ended.
class LimitShopView : public OfferView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewClosed() override;

    void OnChanged() { RefreshViewData(false); }
    void RefreshViewData(bool animation);
    static Binding PackageCell(const ShopConfig* offer);
};

}
