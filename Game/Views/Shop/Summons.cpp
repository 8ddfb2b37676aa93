/*
 * Carries out summons paid with gems or with an ad, and answers the questions about price, size
 * and waiting time that the shop's screens ask. Both ways meet in Draw, which takes the rewards,
 * records the line and its experience, and then has the result shown.
 */
#include "Game/Views/Shop/Summons.h"

#include "Engine/Core/Clock.h"
#include "Game/Ad/AdManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Rewards/NewItemView.h"
#include "Game/Views/Rewards/RewardViewData.h"
#include "Game/Views/Shop/ShopRewardView.h"

namespace Game::inline Views::Summons
{
namespace
{

constexpr int GearAdPlacement = 14;

int GetReportType(int line)
{
    return line + 1;
}

void PlayRewardView(const std::vector<Reward>& rewards)
{
    // The rewards are captured by copy, because the callback may run after the caller's list is
    // gone.
    ShowNewItems(Unowned{[rewards] { Screens().OpenView<ShopRewardView>(RewardViewData(rewards)); }});
    Events().Broadcast(GameDataEvents::GAME_RESOURCE_CHANGED);
    Events().Broadcast(GameDataEvents::PROP_CHANGE);
}

void Draw(int line, int size)
{
    ShopInfo& summons = *Player().ShopInfo;
    const std::vector<Reward> rewards = summons.Summon(line, size, false, GetReportType(line));
    // Set before the result is shown, because ShopRewardView reads it to summon on the same line
    // again.
    summons.SetOpenType(line);
    summons.AddExp(line, size);
    PlayRewardView(rewards);
}

}

int GemSummon::Price() const
{
    return ConstInt(PriceConstant);
}

bool GemSummon::IsAffordable() const
{
    return Player().GetRes(ResourceType::Gem) >= Price();
}

std::string GemSummon::Caption() const
{
    return Word("Summon1", Size);
}

void SummonForGems(int line, const GemSummon& summon)
{
    if (!summon.IsAffordable())
        return;
    Player().UseRes(ResourceType::Gem, summon.Price(), GetReportType(line));
    Draw(line, summon.Size);
}

void SummonForAd(int line, Action onEarned)
{
    if (AdsLeft(line) <= 0)
        return;
    // The size is fixed when the ad starts, so the draw matches what was offered even if the play
    // count changes meanwhile.
    const auto onAdEnded = [line, size = AdSize(line), onEarned = std::move(onEarned)](bool earned) {
        if (!earned)
            return;
        // Counted now: the day's ads may have been renewed while this one played.
        Player().ShopInfo->AddAdCount(line, Player().ShopInfo->AdCounts.at(line) + 1);
        Draw(line, size);
        onEarned();
    };
    Ads().ShowRewardedAd({&Player(), onAdEnded}, GearAdPlacement + line);
}

int AdSize(int line)
{
    // Each ad played adds one draw until the full size is reached. With sizes of 10 and 30, 5
    // plays would give 15 and 40 plays 30.
    return Normal.Size + std::clamp(Player().ShopInfo->AdPlayTimes.at(line), 0, Full.Size - Normal.Size);
}

int AdsLeft(int line)
{
    return ConstInt("SUMMON_AD_DAILY_COUNT") - Player().ShopInfo->AdCounts.at(line);
}

double AdWait(int line)
{
    const ShopInfo& summons = *Player().ShopInfo;
    // The day's first ad has no wait, and without ads left there is nothing to wait for.
    if (summons.AdCounts.at(line) == 0 || AdsLeft(line) <= 0)
        return 0;
    const double waited = Now().SecondsSince(DateTime::FromFileTime(summons.AdLastTime.at(line)));
    // The interval is in minutes: 5 minutes with 120 seconds passed leave 180 seconds.
    return std::max(ConstInt("SUMMON_AD_INTERVAL") * 60.0 - waited, 0.0);
}

Binding LineArt(int line)
{
    return Bind().Show("_GearGameObj", line == 0).Show("_SkillGameObj", line == 1).Show("_PartnerGameObj", line == 2);
}

}
