/*
 * Draws the page of the fund in view and handles claims on its reward track. Each step has one
 * free and two paid rewards; RewardOf gathers the state of one of them, and StepRow lays out the
 * three. InitFundsPanel fills the track and its progress bar, and InitFundsContentPos scrolls to
 * the row that matters most. A claim checks each position with the store, grants the sum, marks
 * the positions as taken and redraws. Rows are counted from 0 in the view, but from 1 in the
 * store's calls.
 */
#include "Game/Views/Passes/ActivityCenterView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/FundsInfo.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/Utility/Grades.h"
#include "Game/Utility/Grants.h"
#include "Game/Utility/RewardTexts.h"
#include "Game/Views/Passes/RewardTrack.h"

#include <algorithm>

namespace Game::inline Views
{
namespace
{

constexpr int RowPitch = 160;
// The scroll offset is capped here, however many rows the track has.
constexpr int FarthestScroll = 2450;
constexpr int RowsInSight = 3;
constexpr int PaidRewardType = 2;

struct FundRow
{
    const char* Banner;
    const char* Words; ///< What the keys of its two descriptions begin with.
    const char* Event;
    int Source;
};

// The table follows the order of FundType, whose values start at 1. A value outside the table
// makes at() throw.
const FundRow& RowOf(FundType fund)
{
    static constexpr std::array<FundRow, 3> Funds{
        {{"ui_bg_149b", "Funds_Stages", "vqtr_levefunds_reward", GainSource::LevelFund},
         {"ui_bg_149a", "Funds_Partner", "vqtr_partnerfunds_reward", GainSource::PartnerFund},
         {"ui_bg_149", "Funds_Mine", "vqtr_minefunds_reward", GainSource::MineFund}}};
    return Funds.at(static_cast<size_t>(fund) - 1);
}

/// Its Id is 0 where the step has no such reward.
TrackReward RewardOf(FundType fund, int index, int pos)
{
    const FundsInfo& funds = *Player().FundsInfo;
    const FundsRewardsConfig& step = *funds.GetFundsConfigs(fund).at(index);
    // The position picks the reward column, so Free, FirstPaid and SecondPaid must be consecutive
    // values in that order.
    const auto rewards =
        CommonUtils::GetRewardByString(std::array{step.Reward1, step.Reward2, step.Reward3}.at(pos - FundsInfo::Free));
    if (rewards.empty())
        return {};
    // Only the first reward in the string counts. A paid one stays locked until the fund is
    // bought, even when its step has been reached.
    return {.Id = rewards[0].Id,
            .Count = rewards[0].Count,
            .IsReached = FundsInfo::GetProgress(fund) >= step.Level,
            .IsTaken = funds.IsGot(fund, index + 1, pos),
            .IsLocked = pos != FundsInfo::Free && !funds.IsBought(fund)};
}

Binding PaidCell(TrackSide side, const TrackReward& reward, std::string_view tipBtn)
{
    // The tip button is there only while the reward cannot be claimed, leaving a claimable one to
    // the claim button.
    return reward.Id > 0 ? TrackCell(side, reward).Show(tipBtn, !reward.CanClaim()) : Bind();
}

Binding StepRow(FundType fund, int index, int target)
{
    const TrackReward free = RewardOf(fund, index, FundsInfo::Free);
    const TrackReward first = RewardOf(fund, index, FundsInfo::FirstPaid);
    const TrackReward second = RewardOf(fund, index, FundsInfo::SecondPaid);
    Binding row;
    row.Panel("LeftRewardPanel", TrackCell(TrackSide::Left, free));
    row.Panel("RightRewardPanel", PaidCell(TrackSide::Right, first, "RightRewardBtn")).Shown(first.Id > 0);
    row.Panel("RightTwoRewardPanel", PaidCell(TrackSide::RightTwo, second, "RightTwoRewardBtn")).Shown(second.Id > 0);
    // One button serves both paid rewards and shows if at least one can be claimed.
    row.Show("RightGetRewardBtn", first.CanClaim() || second.CanClaim()).Control("ProgressImg").Gray(!free.IsReached);
    if (fund != FundType::Level)
        return row.Text("TargetTitleTxt", Word(fund == FundType::Mine ? "MineDeepMeter" : "PartnerTotalLevel"))
            .Text("TargetTxt", target);
    // For the level fund the target is the id of a level, so its difficulty and number are looked
    // up; the other funds show the target as it is.
    const LevelConfig& level = *Tables().GetLevel(target);
    return row.Text("TargetTitleTxt", CommonUtils::GetLevelDifficultyShow(level.Difficulty))
        .Text("TargetTxt", level.Level);
}

/// Every step has an equal share of the bar, however far it lies from the one before.
double GetFundsSliderValue(const FundsInfo::Steps& steps, int progress)
{
    // With targets 10, 20, 50 and 100 and a progress of 35, two steps are complete and the third
    // is half done, which gives 2.5 / 4 = 0.625.
    int previous = 0;
    for (int index = 0; index < std::ssize(steps); ++index)
    {
        const int target = steps[index]->Level;
        if (progress < target)
            return (index + Ratio(progress - previous, target - previous)) / static_cast<double>(steps.size());
        previous = target;
    }
    // Reached when the last target is met, and also when there are no steps.
    return 1;
}

/// The first row after the top one with something to take, or else the one that the player is working on.
int RowOfInterest(FundType fund)
{
    const FundsInfo::Steps& steps = Player().FundsInfo->GetFundsConfigs(fund);
    // The search starts at index 1, so a reward waiting in the top row does not decide the result.
    for (int index = 1; index < std::ssize(steps); ++index)
    {
        for (const int pos : {FundsInfo::Free, FundsInfo::FirstPaid, FundsInfo::SecondPaid})
        {
            if (Player().FundsInfo->IsCanGet(fund, index + 1, pos))
                return index;
        }
    }
    const int progress = FundsInfo::GetProgress(fund);
    // With targets 10, 20 and 50, a progress of 35 gives row 2, and exactly 20 gives row 1. Past
    // the last target the result equals the number of steps.
    const auto isPassed = [progress](const FundsRewardsConfig* step) { return step->Level < progress; };
    return static_cast<int>(std::ranges::count_if(steps, isPassed));
}

}

void ActivityCenterView::InitFundsPanel()
{
    // The card pages have no fund, so the panel is hidden and nothing else is computed.
    const std::optional<FundType> fund = FundOf(m_curPage);
    if (!fund)
        return RefreshView(Bind().Show("FundsPanel", false));

    const FundsInfo::Steps& steps = Player().FundsInfo->GetFundsConfigs(*fund);
    const bool isBought = Player().FundsInfo->IsBought(*fund);
    const FundRow& row = RowOf(*fund);
    Binding panel;
    panel.Grid("PermitGrid", steps, [&](const auto* step, int index) { return StepRow(*fund, index, step->Level); })
        .Slider("Slider", GetFundsSliderValue(steps, FundsInfo::GetProgress(*fund)))
        .Show("LockedPanel", !isBought)
        .Image("FundsTitleRawImg", row.Banner)
        .Show("LevelTitleGameObj", fund == FundType::Level)
        .Show("MineTitleGameObj", fund == FundType::Mine)
        .Show("PartnerTitleGameObj", fund == FundType::Partner)
        .Text("FundsDesTxt", Word(Format("{0}_Txt2", row.Words)))
        .Text("FundsDesTwoTxt", Word(Format("{0}_Txt3", row.Words)))
        .Text("PriceTxt", PriceOf(m_curPage))
        .Button("BuyBtn")
        .Gray(isBought);
    RefreshView(Bind().Panel("FundsPanel", panel).Shown(true));
    // The content's length follows the number of steps: 30 rows give 4800.
    SetTrackLength(Child("FundsPanel"), static_cast<int>(steps.size()) * RowPitch);
}

void ActivityCenterView::InitFundsContentPos()
{
    if (const auto fund = FundOf(m_curPage))
    {
        // One row above the row of interest stays visible. A row of interest of 3 or less leaves
        // the track at the top; row 6 scrolls to 5 * 160 = 800, and row 21 would give 3200 but
        // stops at 2450.
        const int top = RowOfInterest(*fund) - 1;
        ScrollTrack(Child("FundsPanel"), top < RowsInSight ? 0 : std::min(top * RowPitch, FarthestScroll));
    }
}

void ActivityCenterView::OnViewPermitGridLeftRewardBtnGoClicked(const UIGridClickedData& info)
{
    ClaimFund(info, {FundsInfo::Free});
}

void ActivityCenterView::OnViewPermitGridRightGetRewardBtnGoClicked(const UIGridClickedData& info)
{
    // Reported only when something was granted, and once even if both paid rewards were taken.
    if (ClaimFund(info, {FundsInfo::FirstPaid, FundsInfo::SecondPaid}))
        DataReportManager::Instance()->ReportData(RowOf(FundOf(m_curPage).value()).Event,
                                                  {{"reward_type", PaidRewardType}, {"tier", info.Index + 1}});
}

void ActivityCenterView::OnViewPermitGridRightRewardBtnGoClicked(const UIGridClickedData& info)
{
    ShowFundTip(info, FundsInfo::FirstPaid);
}

void ActivityCenterView::OnViewPermitGridRightTwoRewardBtnGoClicked(const UIGridClickedData& info)
{
    ShowFundTip(info, FundsInfo::SecondPaid);
}

/// Grants those of the positions that can be taken. When none can, it says what the first holds and answers false.
bool ActivityCenterView::ClaimFund(const UIGridClickedData& info, std::initializer_list<int> positions)
{
    FundsInfo& funds = *Player().FundsInfo;
    // A claim needs a fund page in view; on another page value() throws.
    const FundType fund = FundOf(m_curPage).value();
    const int slot = info.Index + 1;
    // Copied because the positions that cannot be taken are removed, while the original list is
    // still needed for the tip.
    std::vector<int> due = positions;
    std::erase_if(due, [&](int pos) { return !funds.IsCanGet(fund, slot, pos); });
    if (due.empty())
    {
        ShowFundTip(info, *positions.begin());
        return false;
    }

    OrderedMap<ResourceType, double> amounts;
    for (const int pos : due)
    {
        const TrackReward reward = RewardOf(fund, info.Index, pos);
        // Rewards of the same type are added up, so 50 and 30 of one resource are granted as a
        // single 80.
        amounts.FindOrAdd(static_cast<ResourceType>(reward.Id)) += reward.Count;
    }
    CommonUtils::GetAssets(amounts, RowOf(fund).Source);
    // Every granted position is marked with the 1-based slot, the same one that IsCanGet was asked
    // about.
    for (const int pos : due)
        funds.FundsGetRewards(fund, slot, pos);
    // Redraws after the marking, so the rows show the rewards as taken.
    RefreshPages();
    return true;
}

void ActivityCenterView::ShowFundTip(const UIGridClickedData& info, int pos)
{
    // The tip is anchored to the control that was clicked.
    ShowAssetTip(RewardOf(FundOf(m_curPage).value(), info.Index, pos).Id, info.Sender);
}

}
