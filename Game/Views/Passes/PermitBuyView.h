#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

struct PermitBuyViewData : UIData
{
    Callback<bool> CloseCbk; ///< True after a purchase, false when the pop-up is dismissed.

    explicit PermitBuyViewData(Callback<bool> closeCbk) : CloseCbk(std::move(closeCbk)) {}
};

/// Sells the season's paid track. A payment is delivered even if the pop-up has been closed meanwhile.
class PermitBuyView : public UIView
{
public:
    static std::string PriceText();

private:
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewCloseBtnClicked() override;
    void OnViewUIMaskClicked() override { OnViewCloseBtnClicked(); }

    void OnViewBuyBtnClicked();
    Task<> BuyPermitAsync(Callback<bool> closeCbk);
};

}
