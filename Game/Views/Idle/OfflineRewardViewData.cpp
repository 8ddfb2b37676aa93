/*
 * Works out what the idle time is worth and pays it. Gather turns the seconds since the last claim
 * into capped minutes, and these into gold and a number of gear rolls. Times makes a smaller copy
 * for the ad bonus, Loot puts either one on a screen, and Grant hands it to the player.
 */
#include "Game/Views/Idle/OfflineRewardViewData.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/FlyEffects.h"
#include "Game/Utility/GoldRate.h"
#include "Game/Utility/ItemCells.h"

#include <algorithm>
#include <cmath>

namespace Game::inline Views
{
namespace
{

/// So that a refresh that comes a moment early already counts its minute.
constexpr double LeadSeconds = 2;

int RollPercent()
{
    return Random::Get().Range(1, 101);
}

/// From pairs "gear,percent"; 0 for the share that they leave over.
int PickGear(std::string_view weights)
{
    // With "7,30;9,20" a roll of 45 leaves 15 after the first pair and -5 after the second, so
    // gear 9 is picked. A roll of 51 or more outlasts both pairs and yields 0.
    int left = RollPercent();
    for (const std::string& pair : Split(weights, ';', EmptyPieces::Skip))
    {
        const auto fields = Split(pair, ',');
        left -= ParseInt(fields.at(1));
        if (left <= 0)
            return ParseInt(fields[0]);
    }
    return 0;
}

}

double IdleSeconds()
{
    return Now().SecondsSince(DateTime::FromFileTime(Player().LevelInfo->LastOfflineTime()));
}

OfflineRewardViewData OfflineRewardViewData::Gather()
{
    OfflineRewardViewData data;
    data.OffLineLevelId = Player().LevelInfo->LevelId();
    // Whole minutes: 179 idle seconds and the lead make 181, which counts as 3. A clock that was
    // set back gives 0 instead of a negative reward, and time beyond the cap adds nothing.
    data.OffLineMin =
        std::max(0, std::min(ToInt((IdleSeconds() + LeadSeconds) / 60), ConstInt("IDLE_REWARD_MAX_TIME")));
    data.GearEventCount = data.OffLineMin / std::max(1, ConstInt("IDLE_REWARD_GEAR_TIME"));

    const auto level = Tables().GetLevel(data.OffLineLevelId);
    data.GoldCount =
        CommonUtils::GetAddRateGold(CommonUtils::ConfigStringToDouble(level->Obtain) * data.OffLineMin, true);
    for (int roll = 0; roll < data.GearEventCount; ++roll)
    {
        // The rate decides whether this roll brings gear at all, and the weights decide which. An
        // id of 0 is a miss and must not enter the map, where it would be listed and granted as
        // gear.
        if (const int id = RollPercent() <= level->ObtainGearRate ? PickGear(level->ObtainWidget) : 0)
            ++data.GrearDic.FindOrAdd(id);
    }
    return data;
}

OfflineRewardViewData OfflineRewardViewData::Times(double rate) const
{
    OfflineRewardViewData share = *this;
    share.GoldCount *= rate;
    // At a rate of 0.5, 1 copy stays 1 and 3 copies become 2, so a single piece is not lost. The
    // gold is not rounded.
    for (auto& [id, count] : share.GrearDic)
        count = ToInt(std::ceil(count * rate));
    return share;
}

Binding OfflineRewardViewData::Loot() const
{
    const auto cell = [](const auto& gear) { return CommonUtils::GetGearViewData(gear.first, gear.second, -1); };
    return Bind()
        .Text("GoldTxt", CommonUtils::DoubleToString(GoldCount))
        .Show("NoGearGameObj", GrearDic.empty())
        .List("GearVScrollRect", GrearDic, cell);
}

// Neither stamps a time nor empties the data, so a second call pays again: the callers guard it
// with their own m_paid.
void OfflineRewardViewData::Grant(Vec2 goldOrigin) const
{
    Player().OnGetResource(ResourceType::Gold, GoldCount, GainSource::OfflineReward);
    for (const auto& [id, count] : GrearDic)
        Player().GearInfo->AddGear(id, count, GainSource::OfflineReward);
    CommonUtils::TopFlyGold(goldOrigin, true);
    Audio().PlaySound("etfx_get_item");
}

}
