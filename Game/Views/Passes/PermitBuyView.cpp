/*
 * Runs the pop-up that sells the paid track: it fills in the texts and price, starts the payment
 * and reports the outcome through the callback in its data. Dismissal reports false at once, and a
 * completed payment reports true if the pop-up is still there.
 */
#include "Game/Views/Passes/PermitBuyView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Utility/UnitTexts.h"
#include "Game/Views/Common/MsgPopView.h"

namespace Game::inline Views
{
namespace
{

// Nothing is cached: the price and the payment each look up the pass that is current at that
// moment.
int PayId()
{
    return Tables().GetPassConfig(Player().PassInfo->PassId())->PayId;
}

}

DORVO_COMPONENT(PermitBuyView);

std::string PermitBuyView::PriceText()
{
    return CommonUtils::PriceText(Tables().GetShop(PayId())->Price);
}

void PermitBuyView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewBuyBtnClicked);
}

void PermitBuyView::OnViewOpenAnimationBegin()
{
    RefreshView(Bind()
                    .Text("TipsOneTxt", Word("Pass_Test1"))
                    .Text("TipsTwoTxt", Word("Pass_Test2"))
                    .Text("TipsThreeTxt", Word("Pass_Test3"))
                    .Text("PriceTxt", PriceText()));
}

void PermitBuyView::OnViewCloseBtnClicked()
{
    if (const auto data = DataAs<PermitBuyViewData>())
        data->CloseCbk(false);
    Close();
}

void PermitBuyView::OnViewBuyBtnClicked()
{
    // The pop-up outlasts its offer: while it fades after a purchase, and when the season ends beneath it.
    if (!Player().PassInfo->IsShowPassBtn() || Player().PassInfo->IsBoughtPass())
        return Close();
    // The coroutine receives its own copy of the callback, so it does not depend on the view's
    // data while the payment is pending.
    if (const auto data = DataAs<PermitBuyViewData>())
        BuyPermitAsync(data->CloseCbk).Forget();
}

Task<> PermitBuyView::BuyPermitAsync(Callback<bool> closeCbk)
{
    if (!co_await Player().ShopDataInfo->PayOnce(PayId()))
        co_return;
    // The payment has gone through by now; what is left out is the toast, the report and the
    // closing.
    if (IsDestroyed())
        co_return;
    ShowToast(Word("Pass_Test4"));
    closeCbk(true);
    Close();
}

}
