/*
 * Builds the cells of the shop's package, gem and deal pages, and the countdowns of the deals
 * page. The cell builders are static and read what they need from the offer and the player's shop
 * data, so a redraw is enough to bring them up to date.
 */
#include "Game/Views/Shop/ShopView.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Utility/RewardTexts.h"
#include "Game/Utility/UnitTexts.h"

namespace Game::inline Views
{
namespace
{

std::string PriceOf(const ShopConfig& offer)
{
    return CommonUtils::PriceText(offer.Price, " ");
}

/// Empty for a text without rewards.
std::string FirstCount(std::string_view rewardText)
{
    const std::vector<Reward> rewards = CommonUtils::GetRewardByString(rewardText);
    return rewards.empty() ? "" : "X" + ToText(rewards.front().Count);
}

}

Binding ShopView::PackageCell(const ShopConfig* offer)
{
    return PackageCard(*offer, "BuyBtn", "BgBuyBtn", PriceOf(*offer));
}

Binding ShopView::GemCell(const ShopConfig* offer)
{
    // Both bonuses are reward texts, of which the first reward's count is shown. Without an old
    // bonus the red line is hidden too.
    const std::string oldBonus = FirstCount(offer->ExtraLoot1);
    return Bind()
        .Serial(offer->PayId)
        .Image("_IconImg", offer->Icon)
        .Text("_NameTxt", offer->Name)
        .Text("_CountTxt", FirstCount(offer->Goods))
        .Text("_ExtraLoot1Txt", oldBonus)
        .Show("_RedLineGameObj", !oldBonus.empty())
        .Text("_ExtraLoot2Txt", FirstCount(offer->ExtraLoot2))
        .Button("BuyBtn", PriceOf(*offer));
}

Binding ShopView::DealCell(const ShopConfig* offer)
{
    const bool isFree = offer->Price == 0;
    const bool isSoldOut = Player().ShopDataInfo->IsSoldOut(offer->PayId);
    // A priced deal shows its purchases against its limit after the name, as in "Name(1/3)". A
    // free one leaves the name empty and fills _FreeTxt instead.
    const int bought = Player().ShopDataInfo->GetShopBuyCount(offer->PayId);
    const char* backing = isFree ? "ui_bg_108" : "ui_bg_107";
    return Bind()
        .Serial(offer->PayId)
        .Image("_Bg1RawImg", backing)
        .Image("_Bg2RawImg", backing)
        .Text("_NameTxt", isFree ? "" : Format("{0}({1}/{2})", offer->Name, bought, offer->LimitCnt))
        .Text("_FreeTxt", isFree ? Word("DailyFree") : "")
        .Add("ItemGrid", GoodsGrid(offer->Goods))
        .Show("_RedGameObj", isFree && !isSoldOut)
        .Button("BuyBtn", isFree && offer->Type == ShopType::Day ? Word("DailyFree") : PriceOf(*offer))
        .Gray(isSoldOut);
}

void ShopView::RefreshTimeText()
{
    // The ticker calls this on every page, but the countdowns matter only on this one.
    if (m_curTgl != Page::DayWeek)
        return;
    const DateTime now = Now();
    const int weekday = now.LocalParts().DayOfWeek;
    // Counts to the start of the day that lies this many days ahead, plus one second: 30 seconds
    // before midnight, until(1) gives 31. The extra second keeps the countdown from reaching 0
    // before the day turns.
    const auto until = [&](int days) { return now.AddDays(days).Date().SecondsSince(now) + 1; };
    // The week turns at the start of weekday 1. Day 0 therefore has 1 day to go, day 1 has 8 - 1 =
    // 7, and day 6 has 2.
    RefreshView(Bind()
                    .Text("_DayTimeTxt", CommonUtils::TimeLeftText(until(1)))
                    .Text("_WeekTimeTxt", CommonUtils::DaysLeftText(until(weekday == 0 ? 1 : 8 - weekday))));
}

}
