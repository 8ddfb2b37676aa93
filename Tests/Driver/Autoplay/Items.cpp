/*
 * Registers the habits that spend gems on summons and put on better gear, skills and partners.
 * Each one reads the player's data first and returns early when there is nothing to gain, then
 * opens its screen and chains its taps, so that a failed one skips those that build on it. Weapons
 * and guards share WearGear; skills and partners share FillSites, which takes the name used in the
 * paths and the way to open the screen.
 */
#include "Engine/Core/Random.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Utility/Unlocks.h"
#include "Tests/Driver/Autoplay/Habit.h"

#include <algorithm>
#include <array>

namespace Driver
{
namespace
{

// Counted from 1, so it leads to TglGroup[1].
constexpr int SkillPage = 2;

/// Watches what ads there are, and spends gems on what the quest asks for or else on any line.
void Summon(Hands& hands)
{
    // The order is that of the shop's cards: a line's position here is its index in SummonGrid.
    constexpr std::array Lines{QuestActiveId::SummonGear, QuestActiveId::SummonSKill, QuestActiveId::SummonPartner};
    const auto asked = std::ranges::find_if(Lines, QuestAsksFor);

    // Enough is kept back for the next quest of this kind.
    const double wanted = ConstDouble("SUMMON_PRICE_NORMAL") * (asked == Lines.end() ? 2 : 1);
    const bool canPay = Player().GetRes(ResourceType::Gem) >= wanted;
    if (!canPay && !Hands::Sees("MainBottomView/ShopTab/Dot"))
        return;
    if (!hands.OpenTab(MainTab::Shop) || !hands.Tap("ShopView/TglGroup[0]"))
        return;

    std::vector<std::string> open;
    for (size_t line = 0; line < Lines.size(); ++line)
    {
        if (const std::string card = Format("ShopView/SummonGrid[{0}]", line); !Hands::Sees(card + "/LockPanel"))
            open.push_back(card);
    }
    for (const std::string& card : open)
    {
        if (Hands::Sees(card + "/AdRedPointGameObj") && hands.Tap(card + "/ADSummonBtn"))
            hands.Tap("SummonBoxView/ADBtn");
        hands.ClearTheWay();
    }
    const auto lines = static_cast<int>(open.size());
    // The quest's line keeps its position from Lines, which fits the list of open cards as long as
    // locked cards come last.
    const int line = asked == Lines.end() ? Random::Get().Range(0, lines) : static_cast<int>(asked - Lines.begin());
    // The quest is asked about again because the ad summons above may have fulfilled it. The check
    // against lines keeps at() within range when the card is locked or none is open.
    if (canPay && line < lines && (asked == Lines.end() || QuestAsksFor(*asked)))
        hands.Tap(open.at(line) + "/SummonBtn");
    hands.OpenTab(MainTab::Hero);
}

void WearGear(Hands& hands, GearType type)
{
    const GearInfo& gear = *Player().GearInfo;
    if (!gear.WearDiffMax(type) && !gear.RedFlagPage(type))
        return;
    if (!hands.OpenTab(MainTab::Gear) || !hands.Tap(Format("GearView/TglGroup[{0}]", static_cast<int>(type) - 1)))
        return;
    if (gear.RedFlagPage(type) && hands.Tap("GearView/QuickUpBtn"))
        hands.ClearTheWay();

    // Read only after the quick upgrade. The position among the ids of this type serves as the row
    // in the list: with 4, 7 and 9 left and 7 the best, row 1 is tapped.
    std::vector<int> ids = gear.GetIds();
    std::erase_if(ids, [type](int id) { return Tables().GetGear(id)->Type != type; });
    const auto best = std::ranges::find(ids, gear.DiffMaxGearId(gear.WornId(type), type));
    if (best != ids.end() &&
        hands.TapEntry("GearView/GearVScrollRect", static_cast<int>(best - ids.begin()), "GearSlotBtn"))
        hands.Tap("GearDetailsView/EquipBtn");
}

/// Upgrades all, and puts the best item that sits idle in a free site or in place of a lesser one. Later rows are
/// better.
void FillSites(Hands& hands, const SiteItemInfo& store, const std::string& kind, const std::function<bool()>& open)
{
    if (store.IsCanLevelUp() && open() && hands.Tap(kind + "View/UpgradeBtn"))
        hands.ClearTheWay();

    const std::vector<int> ids = store.GetIds();
    // Searches from the back, so the first hit is the best item that is owned and sits in no site.
    const auto idle = std::find_if(ids.rbegin(), ids.rend(),
                                   [&](int id) { return store.GetItem(id).IsOwned() && !store.FindSite(id); });
    if (idle == ids.rend())
        return;
    // base() points just behind the idle item, so only items up to it are searched, and the first
    // hit is the least one in a site.
    const auto lesser = std::find_if(ids.begin(), idle.base(), [&](int id) { return store.FindSite(id).has_value(); });
    const bool replaces = !store.FindVacantSite();
    // With every site taken and nothing lesser in them, the screen is not even opened.
    if ((replaces && lesser == idle.base()) || !open())
        return;
    // Turns the reverse iterator into a row: for item 6 of 10, rend() - idle is 7, and the row is
    // 6.
    const int index = static_cast<int>(ids.rend() - idle) - 1;
    if (hands.TapEntry(Format("{0}View/{0}VScrollRect", kind), index, kind + "ItemBtn") &&
        hands.Tap(kind + "InfoView/EquipBtn") && replaces)
        hands.Tap(Format("{0}View/{0}Grid[{1}]/{0}ItemBtn", kind, store.FindSite(*lesser).value_or(0)));
}

const bool Added = AddHabits({
    {"summon", 20, Summon},
    {"wear a weapon", 10, [](Hands& hands) { WearGear(hands, GearType::Weapon); }},
    {"wear a guard", 10, [](Hands& hands) { WearGear(hands, GearType::Guard); }},
    {"equip skills", 10,
     [](Hands& hands) {
         FillSites(hands, *Player().SkillInfo, "Skill", [&] { return hands.OpenHeroPage(SkillPage); });
     }},
    {"equip partners", 10,
     [](Hands& hands) {
         FillSites(hands, *Player().PartnerInfo, "Partner", [&] { return hands.OpenTab(MainTab::Partner); });
     }},
});

}
}
