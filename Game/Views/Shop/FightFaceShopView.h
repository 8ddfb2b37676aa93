#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

struct FightFaceShopViewData : UIData
{
    explicit FightFaceShopViewData(int payId) : PayId(payId) {}

    int PayId; ///< Becomes that of the full-price row when a discount has run out.
};

/// Offers one shop row, and closes when it has been bought.
class FightFaceShopView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewClosed() override;

    void OnViewBuyBtnClicked();
    void OnViewLimitBuyBtnClicked() { OnViewBuyBtnClicked(); }
    void OnShopDataChanged(const Payload& payload);

    int& PayId() const { return DataAs<FightFaceShopViewData>()->PayId; }
    void RefreshViewData();

    int m_shownPayId = 0;
};

}
