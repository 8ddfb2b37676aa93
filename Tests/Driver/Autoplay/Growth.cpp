/*
 * Spends what the player has gathered on the hero, talents, traits and relics. Each habit reads
 * the stores before it opens a page, and the loops read them again between taps, so they stop when
 * the means run out.
 */
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Talents/TalentInfo.h"
#include "Game/Data/Traits/TraitInfo.h"
#include "Tests/Driver/Autoplay/Habit.h"

namespace Driver
{
namespace
{

constexpr int HeroPage = 3;
constexpr int TalentPage = 4;
constexpr int TraitPage = 5;

void FeedHero(Hands& hands)
{
    const RoleInfo& heroes = *Player().RoleInfo;
    // Both lambdas read through references to the live data, so every call sees what the taps
    // before it have changed.
    const auto hasAds = [&] { return heroes.AdCount < ConstInt("HERO_EXP_AD_NUMBER"); };
    const auto canFeed = [&] {
        return Player().GetRes(ResourceType::Exp) >= 1 && heroes.GetHeroLevelById(heroes.RoleId) < RoleInfo::MaxLevel;
    };
    if ((!hasAds() && !canFeed()) || !hands.OpenHeroPage(HeroPage) || !hands.Tap("RoleChildView/ChangeRoleBtn"))
        return;
    if (hasAds())
        hands.Tap("RoleChangeView/AdBtn");
    // Asked after the ad, so that experience it brought is used too. The limit of 40 ends the loop
    // even if the taps change nothing.
    for (int cakes = 0; cakes < 40 && canFeed() && hands.Tap("RoleChangeView/UpBtn");)
        ++cakes;
}

void LearnTalent(Hands& hands)
{
    const TalentInfo& talents = *Player().TalentInfo;
    if (!talents.RedPoint() || !hands.OpenHeroPage(TalentPage))
        return;
    for (const int id : talents.Talents.Keys())
    {
        if (Hands::Sees(Format("TalentView/RedPoint{0}GameObj", id)) && hands.Tap(Format("TalentView/Click{0}Btn", id)))
            hands.Tap("TalentView/UpgradeBtn");
    }
}

/// Until a trait is good enough to be asked about.
void RerollTraits(Hands& hands)
{
    const TraitInfo& traits = *Player().TraitInfo;
    const auto wantsMore = [&] { return traits.CanChange() && !traits.HaveAdvancedAndUnPlayerLock(); };
    if (!wantsMore() || !hands.OpenHeroPage(TraitPage))
        return;
    // Tested before each roll, since one more could replace a trait worth keeping; 20 rolls are
    // the most in a turn.
    for (int rolls = 0; rolls < 20 && wantsMore() && hands.Tap("TraitView/ChangeBtn");)
        ++rolls;
}

void UnlockRelic(Hands& hands)
{
    // The gear tab has to be open before its lock can be looked for, so the order of these
    // conditions matters.
    if (Player().GetRes(ResourceType::TreasureCoin) > 0 && hands.OpenTab(MainTab::Gear) &&
        !Hands::Sees("GearView/TglGroup[2]/Lock") && hands.Tap("GearView/TglGroup[2]"))
        hands.Tap("GearView/UnLockRelicBtn");
}

const bool Added = AddHabits({
    {"feed the hero", 120, FeedHero},
    {"learn a talent", 30, LearnTalent},
    {"re-roll traits", 900, RerollTraits},
    {"unlock a relic", 900, UnlockRelic},
});

}
}
