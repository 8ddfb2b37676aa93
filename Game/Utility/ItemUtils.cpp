/*
 * Turns a reward into the common item cell, taking icon and quality from its asset row and the
 * count from the reward.
 */
#include "Game/Utility/ItemUtils.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Utility/BigNumbers.h"

namespace Game::inline Utility::ItemUtils
{

Binding BuildData(const Reward& reward, bool isSummon, bool notImg)
{
    const AssetsConfig& asset = *Tables().GetAsset(reward.Id);
    Binding cell;
    // A relic has a fixed background, whatever its quality.
    cell.Image("IconBgImg", reward.Type == RewardType::Relic ? "ui_bg_15" : Player().GetQualityIcon(asset.Quality))
        .Image("IconImg", asset.Icon)
        .Text("CountTxt", CommonUtils::DoubleToString(reward.Count))
        .Show("_NotImg", notImg);
    // Each effect is set either way, not just the matching one. Quality 5 shows Effect5GameObj,
    // adds Summon5GameObj for a summon, and hides those of 4 and 6.
    for (const int quality : {4, 5, 6})
    {
        cell.Show(Format("Effect{0}GameObj", quality), asset.Quality == quality)
            .Show(Format("Summon{0}GameObj", quality), isSummon && asset.Quality == quality);
    }
    return cell;
}

Binding BuildData(RewardType type, int id, double count, bool isSummon, bool notImg)
{
    return BuildData({type, id, count}, isSummon, notImg);
}

std::string GetResourceIcon(int assetId)
{
    const auto asset = Tables().GetAsset(assetId);
    return asset ? asset->Icon : "";
}

}
