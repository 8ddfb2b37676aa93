/*
 * Fills the rewards page of the pass and handles what is taken from it: the free and paid reward
 * of each level, and the extra chests after the last level. InitPermitPanel builds the map of
 * levels that RewardOf reads, and RewardOf supplies the state for drawing, scrolling and claiming
 * alike. A claim changes the player's data first and then redraws the affected parts and the red
 * marks.
 */
#include "Game/Views/Passes/PermitView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Utility/Boxes.h"
#include "Game/Utility/Grants.h"
#include "Game/Views/Rewards/BoxRewardView.h"

namespace Game::inline Views
{
namespace
{

// Serves both the length of the progress bar and the scroll distance, so the two stay in step with
// the rows.
constexpr int RowPitch = 150;
constexpr int FarthestScroll = 4200;
constexpr int RowsInSight = 3;

int TopLevel()
{
    return ConstInt("PASS_MAX_Level");
}

int Level()
{
    int remain = 0;
    return Player().PassInfo->GetPassLevel(remain);
}

// Keeps only the current pass's rows and keys them by level. The values point into the config
// table, which goes on owning the rows.
OrderedMap<int, const PassRewardsConfig*> GetPassRewardsDic()
{
    OrderedMap<int, const PassRewardsConfig*> rewards;
    for (const auto& [id, row] : Tables().GetPassRewardConfigDic())
    {
        if (row.PassId == Player().PassInfo->PassId())
            rewards.Set(row.Level, &row);
    }
    return rewards;
}

}

// Needs m_passRewardDic to hold the level, so InitPermitPanel must have run before anything is
// drawn, scrolled to or claimed.
TrackReward PermitView::RewardOf(int level, int pos) const
{
    const PassInfo& pass = *Player().PassInfo;
    const PassRewardsConfig& row = *m_passRewardDic.At(level);
    const bool isFree = pos == PassInfo::Free;
    bool leftGot = false;
    bool rightGot = false;
    // One call reports both tracks; pos then selects the flag that applies.
    pass.IsPassGotReward(level, leftGot, rightGot);
    return {.Id = isFree ? row.ItemId1 : row.ItemId2,
            .Count = static_cast<double>(isFree ? row.Count1 : row.Count2),
            .IsReached = level <= Level(),
            .IsTaken = isFree ? leftGot : rightGot,
            .IsLocked = !isFree && !pass.IsBoughtPass(),
            .Icon = isFree ? row.Icon1 : row.Icon2};
}

void PermitView::InitPermitPanel()
{
    if (m_curIndex != Page::Rewards)
        return;
    // Rebuilt at each fill, so the map follows the pass that is current then.
    m_passRewardDic = GetPassRewardsDic();
    const auto row = [this](int index) {
        // The grid counts from 0 and levels from 1. Claim makes the same shift when it turns a
        // clicked index back into a level.
        const int level = index + 1;
        return Bind()
            .Panel("LeftRewardPanel", TrackCell(TrackSide::Left, RewardOf(level, PassInfo::Free)))
            .Panel("RightRewardPanel", TrackCell(TrackSide::Right, RewardOf(level, PassInfo::Paid)))
            .Text("TargetTxt", level)
            .Control("ProgressImg")
            .Gray(level > Level());
    };
    // The same constant is the cost of a level and of an extra chest, so this product is the
    // experience of the whole track.
    const double allExp = TopLevel() * ConstInt("PASS_Chest_Exp");
    RefreshView(
        Bind().Panel("PermitRewardPanel", Bind()
                                              .Grid("PermitGrid", TopLevel(), row)
                                              .Slider("Slider", Ratio(Player().GetRes(ResourceType::PassExp), allExp))
                                              .Show("LockedPanel", !Player().PassInfo->IsBoughtPass())));
    SetTrackLength(Child("PermitRewardPanel"), TopLevel() * RowPitch);
}

void PermitView::InitContentPos()
{
    int first = 0;
    for (int level = 1; level <= TopLevel() && first == 0; ++level)
    {
        if (RewardOf(level, PassInfo::Free).CanClaim() || RewardOf(level, PassInfo::Paid).CanClaim())
            first = level - 1;
    }
    int distance = 0;
    // Rows 0 to 2 need no scrolling. From row 3 the distance is rows times pitch, up to the limit:
    // row 5 gives 750, while row 29 would give 4350 and is cut to 4200.
    if (first >= RowsInSight)
        distance = std::min(first * RowPitch, FarthestScroll);
    else if (first == 0 && Level() >= TopLevel())
        distance = FarthestScroll;
    ScrollTrack(Child("PermitRewardPanel"), distance);
}

void PermitView::InitMoreBox()
{
    if (m_curIndex != Page::Rewards)
        return;
    const int perChest = ConstInt("PASS_Chest_Exp");
    const int mostChests = ConstInt("PASS_Chest_MAX_COUNT");
    const int taken = Player().PassInfo->GotMoreCount();
    // Subtracts what the levels and the chests already taken have used up. With 30 levels, 2
    // chests taken and 100 a chest, 3350 experience leaves 150, shown as 150/100 because more than
    // one chest's worth is waiting. Before the last level is complete the result would be
    // negative, so it is held at 0.
    const int left = std::max(ToInt(Player().GetRes(ResourceType::PassExp)) - (TopLevel() + taken) * perChest, 0);
    const AssetsConfig& chest = *Tables().GetAsset(Season().ExtraRewardId);
    RefreshView(
        Bind().Panel("PermitRewardPanel",
                     Bind()
                         .Slider("MoreTaskSlider", Ratio(left, perChest))
                         .Text("MoreTaskSliderTxt", Format("{0}/{1}", left, perChest))
                         .Text("MoreBoxTxt", Format("{0}/{1}", taken, mostChests))
                         .Text("MoreBoxTipsTxt", Word("PermitMoreBoxDes", TopLevel(), perChest, chest.Name, mostChests))
                         .Image("MoreBoxBtn", chest.Icon)
                         .Show("MoreBoxLightGameObj", Player().PassInfo->HasExtraChest())));
}

void PermitView::OnViewPermitGridLeftRewardBtnGoClicked(const UIGridClickedData& info)
{
    Claim(info, PassInfo::Free);
}

void PermitView::OnViewPermitGridRightRewardBtnGoClicked(const UIGridClickedData& info)
{
    Claim(info, PassInfo::Paid);
}

// Both tracks end here. A reward that cannot be claimed shows its tip instead; otherwise it is
// granted and recorded before the redraw, since the panel and the red marks read that record.
void PermitView::Claim(const UIGridClickedData& info, int pos)
{
    const int level = info.Index + 1;
    const TrackReward reward = RewardOf(level, pos);
    if (!reward.CanClaim())
        return ShowAssetTip(reward.Id, info.Sender);
    CommonUtils::GetAsset(reward.Id, reward.Count, GainSource::Pass);
    Player().PassInfo->PassGetReward(level, pos);
    InitPermitPanel();
    InitToggleBtn();
}

void PermitView::OnViewMoreBoxBtnClicked(const Ref<SceneObject>& sender)
{
    // One chest at a time, each opened and counted before its pop-up shows it.
    if (Screens().IsOpenOrAwaited(UIManager::GetViewName<BoxRewardView>()))
        return;
    PassInfo& pass = *Player().PassInfo;
    if (!pass.HasExtraChest())
        return ShowAssetTip(Season().ExtraRewardId, sender);
    // Read once, so the chest that is opened is the one the pop-up names.
    const int chest = Season().ExtraRewardId;
    // InitMoreBox below reads the raised count, so the chest's cost leaves the bar at once: 150
    // waiting at 100 a chest becomes 50.
    pass.SetGotMoreCount(pass.GotMoreCount() + 1);
    Screens().OpenView<BoxRewardView>(
        BoxRewardViewData(chest, CommonUtils::OpenBox(chest, GainSource::Pass), {}, GainSource::Pass));
    InitMoreBox();
    InitToggleBtn();
}

}
