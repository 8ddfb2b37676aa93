/*
 * Shows the timed blessings, starts them for free or after an ad, and counts their time down. Fill
 * draws the page and sets a countdown that calls FillTimes as it runs and Fill again when it ends,
 * which sets the next one. Changes to properties or shop data lead to Fill as well. Starting
 * always goes through Start, with or without an ad.
 */
#include "Game/Views/Blessings/BlessView.h"

#include "Framework/Runtime/SystemInfoManager.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Ad/AdManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/UnitTexts.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Blessings/BlessOutstandingView.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Items/GrowthBindings.h"
#include "Game/Views/Shop/FightFaceShopView.h"

namespace Game::inline Views
{
namespace
{

constexpr const char* TickerName = "BlessViewTicker";
constexpr int PackageGate = 59;
constexpr int FirstAdPlacement = 11;

// No flag records the free start. It is read off an untouched blessing, level 1 without
// experience, and the experience added by the first start ends it.
bool IsFree(BlessType type)
{
    return Player().BlessInfo->BlessLevelByType(type) == 1 && Player().BlessInfo->BlessExpByType(type) == 0;
}

bool CanStart(BlessType type)
{
    return !Player().BlessInfo->IsRunning(type) && !Player().BlessInfo->BlessLevelMax(type);
}

void Start(BlessType type)
{
    // Tested again here because an ad may have run since the press, and the blessing may have
    // started or reached its top level by then.
    if (!CanStart(type))
        return;
    Player().BlessInfo->BlessAddExp(type);
    ShowToast(Word("BlessGet", Tables().GetBlessType(type)->Name));
}

// The offer needs all three: charging is shown, the package has not been bought and its gate is
// open.
bool OffersPackage()
{
    return SystemInfoManager::Instance()->ShowCharge() &&
           Player().ShopDataInfo->GetShopBuyCount(ShopDataInfo::LastingBlessings) <= 0 &&
           CommonUtils::GetLevelUnlockValue(PackageGate);
}

Binding Card(BlessType type)
{
    const BlessInfo& blessings = *Player().BlessInfo;
    const BlessTypeConfig& row = *Tables().GetBlessType(type);
    const bool isRunning = blessings.IsRunning(type);

    Binding card = ProgressBar("Slider", "_SliderTxt", blessings.BlessExpByType(type),
                               blessings.BlessNextExpByType(type), blessings.BlessLevelMax(type));
    card.Text("_NameTxt", row.Name).Text("_LevelTxt", Format("Lv.{0}", blessings.BlessLevelByType(type)));
    card.Text("_AdditionTxt", row.Desc).Text("_AdditionValueTxt", PercentText(blessings.BlessValueByType(type)));
    card.Text("_ContinueTimeTxt", ToText(BlessInfo::GetDurationTime(type)) + Word("Minutes"));
    card.Image("_AtkImg", Tables().GetProp(BlessInfo::BlessPropByType(type))->Icon);
    card.Show("_LightGameObj", isRunning).Show("_FreeGameObj", IsFree(type));
    // The ad mark appears only when a start would be neither free nor pointless because the
    // blessing is running.
    card.Show("_TVGameObj", !isRunning && !IsFree(type));
    return card.Button("UpBtn").Gray(!CanStart(type));
}

}

DORVO_COMPONENT(BlessView);

// Also turns the index of a pressed card back into its type, so the list and the click handler
// must both use this order.
std::vector<BlessType> BlessView::CardTypes()
{
    constexpr size_t Cards = 3;
    std::vector<BlessType> types;
    for (const auto& [type, row] : Tables().GetBlessTypeConfig())
    {
        if (types.size() == Cards)
            break;
        types.push_back(static_cast<BlessType>(type));
    }
    return types;
}

void BlessView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewBlessHScrollRectUpBtnClicked);
    DORVO_HANDLER(handlers, OnViewVipBtnClicked);
    DORVO_HANDLER(handlers, OnViewGetBtnClicked);
}

void BlessView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::PROP_CHANGE, {this, &BlessView::Fill});
    SubscribeView(GameDataEvents::SHOP_DATA_CHANGED, {this, &BlessView::Fill});
    Fill();
}

void BlessView::OnViewClosed()
{
    UIView::OnViewClosed();
    Timers().StopTimer(TickerName);
}

void BlessView::Fill()
{
    // Runs before the cards are built, as it ends blessings whose time is up. Otherwise their
    // cards would still be drawn as running.
    FillTimes();
    Binding page = BlessOutstandingView::VipBonuses().Show("_PackageGameObj", OffersPackage());
    RefreshView(page.List("BlessHScrollRect", CardTypes(), Card).Animated(false));

    // Clears the old countdown first, so that refills do not pile up tickers and none is left when
    // no time remains.
    Timers().StopTimer(TickerName);
    if (const int64_t seconds = Player().BlessInfo->MinTime(); seconds > 0)
    {
        // The ticker takes thousandths of a second: 90 seconds become 90000, with a step of 1000
        // for one tick a second.
        Timers().AddCountdownTicker(TickerName, seconds * 1000, {this, &BlessView::FillTimes}, {this, &BlessView::Fill},
                                    1000, true);
    }
}

void BlessView::FillTimes()
{
    BlessInfo& blessings = *Player().BlessInfo;
    for (const BlessType type : BlessInfo::TimedTypes)
    {
        // Done before the text is set, so a blessing that has just run out gets an empty clock and
        // not a row of zeros.
        if (blessings.IsRunning(type) && blessings.SecondsLeft(type) <= 0)
            blessings.StopTimeByType(type);

        const std::string clock = CommonUtils::ClockText(static_cast<double>(blessings.SecondsLeft(type)));
        // The type's number is part of the control's name, so a new timed type needs a text
        // control with its number.
        RefreshView(Bind().Text(Format("_Time{0}Txt", static_cast<int>(type)), blessings.IsRunning(type) ? clock : ""));
    }
}

void BlessView::OnViewBlessHScrollRectUpBtnClicked(int index)
{
    const BlessType type = CardTypes().at(index);
    // The type is captured by value because the ad ends after this handler has returned. An ad
    // that was not watched starts nothing.
    const auto onAdEnded = [type](bool watched) {
        if (watched)
            Start(type);
    };
    // CanStart is asked before the ad, so nobody watches one for a blessing that cannot start.
    // Placements follow the cards: the third, with index 2, uses 13.
    if (IsFree(type))
        Start(type);
    else if (CanStart(type))
        Ads().ShowRewardedAd({this, onAdEnded}, FirstAdPlacement + index);
}

void BlessView::OnViewVipBtnClicked()
{
    Screens().OpenView<BlessOutstandingView>();
}

void BlessView::OnViewGetBtnClicked()
{
    Screens().OpenView<FightFaceShopView>(FightFaceShopViewData(ShopDataInfo::LastingBlessings));
}

}
