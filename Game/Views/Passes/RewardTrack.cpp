/*
 * Draws the cells of a reward track and sizes and scrolls it, for the views that have one.
 * TrackCell turns a reward's state into control bindings, while the other functions act directly
 * on the given panel or open the tip window. No state is kept between calls.
 */
#include "Game/Views/Passes/RewardTrack.h"

#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Layout/LayoutSystem.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Views/Rewards/AssetTipsView.h"

namespace Game::inline Views
{
namespace
{

constexpr const char* NORMAL_BG = "ui_bg_14";
constexpr const char* LEFT_CAN_BG = "ui_bg_09";
constexpr const char* RIGHT_CAN_BG = "ui_bg_10";

}

// The side decides the control names: the quality image is QualityLImg on the left, QualityRImg on
// the right and RTQualityRImg for the second right cell.
Binding TrackCell(TrackSide side, const TrackReward& reward)
{
    const bool isLeft = side == TrackSide::Left;
    const std::string prefix = side == TrackSide::RightTwo ? "RT" : "";
    const std::string letter = isLeft ? "L" : "R";
    const auto name = [&](const char* part, const char* kind) { return prefix + part + letter + kind; };

    const AssetsConfig& asset = *Tables().GetAsset(reward.Id);
    // An icon given with the reward takes precedence over the asset's own.
    const std::string& icon = reward.Icon.empty() ? asset.Icon : reward.Icon;
    const bool isResource = asset.Type == static_cast<int>(RewardType::Resource);
    const char* claimFrame = isLeft ? LEFT_CAN_BG : RIGHT_CAN_BG;
    // Resources and other assets have separate image controls; both get the icon and only the
    // fitting one is shown. The light follows another naming pattern, LLightGameObj, RLightGameObj
    // or RTLightGameObj, and stays on for a reached reward that is not taken, even a locked one.
    return Bind()
        .Image(name("Quality", "Img"), reward.CanClaim() ? claimFrame : NORMAL_BG)
        .Image(name("Resource", "Img"), icon)
        .Shown(isResource)
        .Image(name("Box", "Img"), icon)
        .Shown(!isResource)
        .Text(name("Resource", "Txt"), reward.Count > 1 ? ToText(reward.Count) : "")
        .Show(name("Lock", "GameObj"), reward.IsLocked)
        .Show(name("Got", "GameObj"), reward.IsTaken)
        .Show((prefix.empty() ? letter : prefix) + "LightGameObj", reward.IsReached && !reward.IsTaken);
}

void SetTrackLength(const SceneObject& panel, int length)
{
    SceneObject& bar = panel.Require("Slider");
    // Only the width changes; the bar's height is read back and kept.
    bar.SetSize(Vec2(length, bar.Size().y));
}

void ScrollTrack(const SceneObject& panel, int distance)
{
    ScrollView& track = *panel.Require("Scroll View").GetComponent<ScrollView>();
    RebuildLayout(track.Content()); // Or new rows would not count yet, and the track would spring back.
    // Stops any scrolling still under way, which could carry the content off the position set
    // next.
    track.StopMovement();
    track.Content().SetAnchoredPosition(Vec2(0, distance));
}

void ShowAssetTip(int assetId, const Ref<SceneObject>& target)
{
    Screens().OpenView<AssetTipsView>(AssetTipsViewData(assetId, target));
}

}
