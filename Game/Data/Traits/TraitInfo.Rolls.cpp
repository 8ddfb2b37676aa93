/*
 * Rolls traits into the slots and prices each roll. RandomTrait fills the open slots that the
 * player has not locked, takes the payment, puts the result in place and raises the roll count,
 * which in turn opens further slots. SetPlayerLock protects a slot, and m_lockCount, which it
 * maintains, selects the price of the next roll.
 */
#include "Game/Data/Traits/TraitInfo.h"
#include "Engine/Core/Random.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/GameDataEvents.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Game::inline Data
{
namespace
{

/// For each slot, the "levelUnlock" row that holds the re-rolls at which it opens.
constexpr std::array SlotGates{19, 20, 21, 22, 23};
constexpr int StatKinds = 8;
constexpr int Qualities = 8;
constexpr int FirstAdvancedQuality = 7;

int DrawQuality()
{
    std::array<double, Qualities> totals{};
    for (int quality = 1; quality <= Qualities; ++quality)
        totals.at(quality - 1) = Tables().GetTraitLevel(quality)->Rate;
    // Turns the rates into running totals: 50, 30 and 20 become 50, 80 and 100. A draw of 79 then
    // stops at the second total, quality 2, and a draw of 80 at the third.
    std::partial_sum(totals.begin(), totals.end(), totals.begin());

    const int draw = Random::Get().Range(0, ToInt(totals.back()));
    return 1 +
           static_cast<int>(std::ranges::find_if(totals, [&](double total) { return total > draw; }) - totals.begin());
}

}

int TraitInfo::GetWillUnLockCount(int index) const
{
    // Slots count from 1. With an UnlockValue of 10 and 7 re-rolls made, 3 are left; zero or less
    // means the slot is open.
    return ToInt(static_cast<double>(Tables().GetLevelUnlock(SlotGates.at(index - 1))->UnlockValue) - m_randomCount);
}

int TraitInfo::GetTraitRandomCost() const
{
    // When as many slots are locked as are filled there is nothing to re-roll, and the price is 0.
    // Otherwise the price row is one above the lock count, so two locks use row 3.
    return GetTraitUnLockIndex() == m_lockCount ? 0 : Tables().GetTraitCost(m_lockCount + 1)->Cost;
}

bool TraitInfo::CanChange() const
{
    const int cost = GetTraitRandomCost();
    // A cost of 0 means no slot to change, not a free roll, so it is refused here.
    return cost > 0 && Player().GetRes(ResourceType::TraitCoin) >= cost;
}

bool TraitInfo::HaveAdvancedAndUnPlayerLock() const
{
    return std::ranges::any_of(m_traitPlayerInfos, [this](const auto& entry) {
        const auto& [index, slot] = entry;
        // The id is tested before the quality because an empty slot has no trait row to read.
        return !slot.PlayerLock && slot.TraitId > 0 && GetTraitQualityByIndex(index) >= FirstAdvancedQuality;
    });
}

void TraitInfo::RandomTrait(bool force)
{
    // Rolled on a copy: a trait without a row must cost nothing, and never reach the save.
    auto slots = m_traitPlayerInfos;
    for (auto& [index, slot] : slots)
    {
        // The roll under way counts towards the gate, but m_randomCount rises only afterwards,
        // hence 1 and not 0. A slot that opens at 10 is filled by the roll that starts at 9. The
        // size test comes first, as a slot beyond SlotGates has no gate to look up.
        if (slot.PlayerLock || index > std::ssize(SlotGates) || GetWillUnLockCount(index) > 1)
            continue;
        const int statKind = Random::Get().Range(1, StatKinds + 1);
        // The id joins stat kind and quality: kind 3 with quality 7 is trait 307.
        slot.TraitId = statKind * 100 + DrawQuality();
        slot.TraitKindId = Random::Get().Range(1, static_cast<int>(Tables().GetTraitKindConfig().size()) + 1);
        CheckRow(Tables().GetTrait(slot.TraitId));
    }

    // The price is read from the old slots, so it must be taken before the copy replaces them.
    if (!force)
        Player().UseRes(ResourceType::TraitCoin, GetTraitRandomCost(), SpendSource::Trait);
    m_traitPlayerInfos = std::move(slots);
    m_randomCount = ToInt(m_randomCount + 1.0);
    UpdateAddition();
    Save();
    Events().Broadcast(GameDataEvents::TRAIT_CHANGED);
    Events().Broadcast(GameDataEvents::PROP_CHANGE);
}

bool TraitInfo::SetPlayerLock(int index)
{
    TraitPlayerInfo& slot = m_traitPlayerInfos.At(index);
    const bool locked = !slot.PlayerLock;
    // An empty slot cannot be locked. The false returned is the same answer as for a slot just
    // unlocked: it is not locked now.
    if (locked && slot.TraitId <= 0)
        return false;

    slot.PlayerLock = locked;
    // Recounted from the flags, not stepped up or down, so the number cannot drift from them.
    m_lockCount = static_cast<int>(
        std::ranges::count_if(m_traitPlayerInfos, [](const auto& entry) { return entry.second.PlayerLock; }));
    Save();
    Events().Broadcast(GameDataEvents::TRAIT_CHANGED);
    return locked;
}

}
