#include "Game/Utility/Grants.h"

#include "Engine/Core/Log.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/SourceCodes.h"
#include "Game/Utility/Boxes.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Utility/GoldRate.h"
#include "Game/Utility/RewardPopups.h"

#include <cmath>

namespace Game::inline Utility
{
namespace
{

/// More boxes than anyone would open one by one is a mistake in the data; each box is a pop-up of its own.
constexpr double MostBoxesAtOnce = 1000;

/// What the level that the player is on pays for a count of HookCoin.
double IdleGold(double count)
{
    const LevelConfig& level = *Tables().GetLevel(Player().LevelInfo->LevelId());
    return CommonUtils::GetAddRateGold(count * 60 * CommonUtils::ConfigStringToDouble(level.Obtain), false);
}

void Grant(int id, double amount, int pathType, Granted& granted)
{
    const auto pay = [&](const Reward& reward) {
        if (Player().OnGetResource(reward.Id, reward.Count, pathType))
            granted.Rewards.push_back(reward);
    };

    using enum RewardType;
    const AssetsConfig& asset = *Tables().GetAsset(id);
    const auto type = static_cast<RewardType>(asset.Type);
    if (type == Resource || type == Gear || type == Skill || type == Partner)
        pay({type, id, amount});
    else if (type == Role)
    {
        Player().RoleInfo->AddHero(id);
        granted.RoleList.push_back(id);
    }
    else if (asset.Type == AssetsConfig::BoxType)
    {
        if (!(amount <= MostBoxesAtOnce))
            Log::Error(
                Format("Refused {0} boxes of asset {1}: at most {2} are granted at once", amount, id, MostBoxesAtOnce));
        else
        {
            // Opened now, so that their items are saved with the rest of the grant, whatever becomes of the pop-ups.
            for (int box = 0; box < ToInt(std::ceil(amount)); ++box)
                granted.ChestList.push_back({id, CommonUtils::OpenBox(id, GainSource::None)});
        }
    }
    else if (asset.Type == AssetsConfig::BundleType)
    {
        for (const Reward& reward : CommonUtils::GetRewardByString(asset.Params))
            pay(reward);
    }
}

}

void CommonUtils::GetAssets(const OrderedMap<ResourceType, double>& amounts, int pathType)
{
    Granted granted;
    for (const auto& [id, amount] : OrderedMap(amounts)) // A listener may change the caller's map.
        Grant(static_cast<int>(id), amount, pathType, granted);
    ShowRewardPopups(std::move(granted));
}

void CommonUtils::AddUpGoods(const std::vector<Reward>& goods, OrderedMap<ResourceType, double>& amounts)
{
    for (const Reward& reward : goods)
    {
        const auto id = static_cast<ResourceType>(reward.Id);
        amounts.FindOrAdd(id) += id == ResourceType::HookCoin ? IdleGold(reward.Count) : reward.Count;
    }
}

void CommonUtils::GetAsset(int rewardId, double rewardCount, int pathType)
{
    GetAssets({{static_cast<ResourceType>(rewardId), rewardCount}}, pathType);
}

}
