/*
 * Draws the summon lines and starts their summons. SummonCell reads level, prices and ad state
 * afresh on each redraw, which the ticker asks for through RefreshAdTime so that the ad countdown
 * moves. Taps pass the line's index on to the Summons functions, which check the cost or the day's
 * ads themselves.
 */
#include "Game/Views/Shop/ShopView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Shops/ShopInfo.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Shop/ShopTipView.h"
#include "Game/Views/Shop/SummonBoxView.h"
#include "Game/Views/Shop/Summons.h"

#include <fmt/format.h>

namespace Game::inline Views
{
namespace
{

struct LineLook
{
    const char* Name;
    const char* Background;
    int Gate;
};

// The position is the line number used by ShopInfo and Summons::LineArt, so the order must match
// theirs. A line without an entry here would get null names.
constexpr std::array<LineLook, ShopInfo::LineCount> Lines{
    {{"Summon2", "ui_bg_41", 15}, {"Summon3", "ui_bg_43", 1}, {"Summon4", "ui_bg_42", 10}}};

std::string AdCountText(int line)
{
    const double wait = Summons::AdWait(line);
    // AdWait is also 0 when no ads are left, so that case shows the count with 0 left, not a time.
    if (wait <= 0)
        return Format("{0}/{1}", Summons::AdsLeft(line), ConstInt("SUMMON_AD_DAILY_COUNT"));
    const int seconds = ToInt(wait);
    // From a minute up, only whole minutes are shown: 125 seconds give "02" with the minutes word,
    // and 59 give "59" with the other.
    return seconds >= 60 ? fmt::format("{:02}{}", seconds / 60, Word("Minutes"))
                         : fmt::format("{:02}{}", seconds, Word("Time1"));
}

/// A result that is on its way does not cover the buttons yet. The tutorial's own tap always counts.
bool IsBusy()
{
    return Screens().HaveProcessingView() && !Player().GuideInfo->IsGuiding();
}

}

Binding ShopView::SummonCell(int line)
{
    const LineLook& look = Lines.at(line);
    int level = 0, step = 0, gained = 0;
    Player().ShopInfo->GetShopLevel(line, level, step, gained);
    const bool isMax = level >= ShopInfo::MaxLevel;
    // Both tests are needed, because a wait of 0 can also mean that the day's ads are used up.
    const bool isAdReady = Summons::AdsLeft(line) > 0 && Summons::AdWait(line) <= 0;
    std::string lockTip;
    // This call also fills lockTip, which the lock panel shows below while the line is closed.
    const bool isOpen = CommonUtils::GetLevelUnlockValue(look.Gate, lockTip);

    Binding cell = Summons::LineArt(line);
    cell.Text("TypeTxt", Word(look.Name)).Image("BgRawImg", look.Background);
    // At the highest level the bar is full and reads "Max", whatever gained and step hold.
    cell.Text("LevelTxt", Format("Lv.{0}", level))
        .Slider("Slider", isMax ? 1 : Ratio(gained, step))
        .Text("ExpCountTxt", isMax ? "Max" : Format("{0}/{1}", gained, step));
    cell.Text("SummonTxt", Summons::Normal.Caption()).Text("CountTxt", Summons::Normal.Price());
    cell.Button("SummonBtn").Enabled(Summons::Normal.IsAffordable());
    cell.Text("MostSummonTxt", Summons::Full.Caption()).Text("MostCountTxt", Summons::Full.Price());
    cell.Button("MostSummonBtn").Enabled(Summons::Full.IsAffordable());
    cell.Text("ADTxt", Word("Summon1", Summons::AdSize(line))).Text("ADCountTxt", AdCountText(line));
    cell.Button("ADSummonBtn").Enabled(isAdReady).Show("AdRedPointGameObj", isAdReady);
    return cell.Panel("LockPanel", Bind().Text("LockTxt", lockTip)).Shown(!isOpen);
}

void ShopView::RefreshAdTime()
{
    if (m_curTgl == Page::Summon)
        RefreshViewData(false);
}

void ShopView::ScrollForGuide()
{
    const int index = Player().GuideInfo->GetViewGridParam(GetName());
    // Index 3 has its own value, since the formula would give 1350 - 930 = 420. Index 4 gives 110
    // as well, and 5 gives -200. Lower indices leave the grid where it is.
    if (index >= 3)
        Child("SummonGrid").SetLocalPosition({0, index == 3 ? 110 : 1350 - 310.0 * index});
}

void ShopView::OnViewSummonGridSummonBtnClicked(int index)
{
    if (!IsBusy())
        Summons::SummonForGems(index, Summons::Normal);
}

void ShopView::OnViewSummonGridMostSummonBtnClicked(int index)
{
    if (!IsBusy())
        Summons::SummonForGems(index, Summons::Full);
}

void ShopView::OnViewSummonGridADSummonBtnClicked(int index)
{
    if (IsBusy())
        return;
    // A line whose ads have been played before goes straight to the ad; the first time,
    // SummonBoxView introduces it.
    if (Player().ShopInfo->AdPlayTimes.at(index) > 0)
        return Summons::SummonForAd(index);
    // Stored as the line plus one; SummonBoxView subtracts it again. It must be set before the box
    // opens, because the box reads it then.
    Player().ShopInfo->SetSummonBoxType(index + 1);
    Screens().OpenView<SummonBoxView>();
}

void ShopView::OnViewSummonGridTipBtnClicked(int index)
{
    Player().ShopInfo->SetOpenTipType(index);
    Screens().OpenView<ShopTipView>();
}

}
