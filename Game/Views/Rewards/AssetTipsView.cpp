/*
 * Shows a tip bubble for one asset: text for a plain item, or a grid of the contents for a bundle.
 * Opening fills the bubble first and places it second, since its size depends on what it holds.
 * The ids of a bundle's contents are kept in grid order, so a tapped cell can be traced back to
 * its asset and opened in a second bubble, a view type of its own that leaves the first one open.
 */
#include "Game/Views/Rewards/AssetTipsView.h"

#include "Engine/UI/Layout/LayoutSystem.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Utility/ItemUtils.h"
#include "Game/Utility/RewardTexts.h"

namespace Game::inline Views
{
namespace
{

/// In world units.
constexpr float FarthestX = 1.43F;
constexpr float Lift = 1;

// A skill's text is a pattern that takes its current rate as a percentage, so a rate of 0.25 goes
// in as 25. A bundle has no text here, because its grid stands in the same bubble.
std::string DescriptionOf(const AssetsConfig& asset)
{
    if (static_cast<RewardType>(asset.Type) == RewardType::Skill)
        return Format(asset.Desc, Player().SkillInfo->GetSkillPropAddRate(asset.Id) * 100);
    return asset.Type == AssetsConfig::BundleType ? "" : asset.Desc;
}

}

DORVO_COMPONENT(AssetTipsView);
DORVO_COMPONENT(OneAssetTipsView);

void AssetTipsView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewItemGridAssetTipBtnGoClicked);
}

void AssetTipsView::OnViewOpenAnimationBegin()
{
    const auto data = DataAs<AssetTipsViewData>();
    const AssetsConfig& asset = *Tables().GetAsset(data->Id);
    const bool isBundle = asset.Type == AssetsConfig::BundleType;

    Binding tip;
    tip.Text("NameTxt", asset.Name).Text("DesTxt", DescriptionOf(asset)).Shown(!isBundle).Show("ItemGrid", isBundle);
    m_idList.clear();
    for (const Reward& item : CommonUtils::GetRewardByString(isBundle ? asset.Params : ""))
    {
        // Pushed in step with the cells, so that the clicked index finds its id.
        m_idList.push_back(item.Id);
        tip.Item(ItemUtils::BuildData(item).Show("CountTxt", false));
    }
    RefreshView(tip);
    Place(data->Target->WorldPosition(), RoomAbove(*data->Target));
}

float AssetTipsView::RoomAbove(const SceneObject& target)
{
    // The outermost "Content" is that of the frame, below its title and close button; those of lists lie within.
    float top = ScreenSize.y / 2;
    for (Ref<SceneObject> node = target.Parent(); node; node = node->Parent())
    {
        if (node->Name == "Content")
            top = std::min(ScreenSize.y / 2, node->ScreenRect().Max.y);
    }
    return top;
}

void AssetTipsView::Place(Vec2 target, float top)
{
    SceneObject& info = Child("Info");
    info.SetWorldPosition({std::clamp(target.x, -FarthestX, FarthestX), target.y + Lift});

    // Over an item at the top of the screen, or of a dialog, there is no room, and it goes below.
    SceneObject& bubble = Child("Bubble");
    // The new texts or cells change the bubble's size, so the layout must be brought up to date
    // before the rectangle is measured.
    RebuildLayout(bubble);
    if (const Rect place = bubble.ScreenRect(); place.Max.y > top)
    {
        // Mirrors the bubble about the target's height. A bubble from 100 to 200 over a target at
        // 50 drops by 100 + 200 - 100 = 200 and ends at -100 to 0: its centre was 100 above the
        // target and is now 100 below.
        const float drop = place.Min.y + place.Max.y - 2 * target.y * ScreenUnitsPerWorldUnit;
        info.SetScreenPosition(info.ScreenPosition() - Vec2(0, drop));
    }
}

void AssetTipsView::OnViewItemGridAssetTipBtnGoClicked(const UIGridClickedData& data)
{
    Screens().OpenView<OneAssetTipsView>(AssetTipsViewData(m_idList.at(data.Index), data.Sender));
}

void AssetTipsView::OnViewClosed()
{
    RefreshView(Bind().Control("ItemGrid"));
    UIView::OnViewClosed();
}

}
