/*
 * Stores the trait slots, checks them, and turns them into property additions and display values.
 * Initialize resets the slots and has RandomTrait make a first roll without charge. Slots are read
 * in key order and the filled ones are expected to come first, so CollectAdditions and
 * GetTraitUnLockIndex both stop at the first empty slot.
 */
#include "Game/Data/Traits/TraitInfo.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Utility/Unlocks.h"

#include <algorithm>
#include <array>

namespace Game::inline Data
{
namespace
{

constexpr int TraitGate = 18;

struct Grade
{
    std::string_view Letter;
    Color32 Color;
};

// Indexed by quality less one, so quality 1 is F and quality 8 is SS. The order of the entries is
// therefore part of the data.
constexpr std::array<Grade, 8> Grades{{
    {"F", {227, 225, 207}},
    {"E", {227, 225, 207}},
    {"D", {177, 222, 109}},
    {"C", {109, 133, 223}},
    {"B", {223, 109, 216}},
    {"A", {230, 130, 17}},
    {"S", {109, 222, 162}},
    {"SS", {222, 64, 64}},
}};

}

void TraitInfo::ResetRecords()
{
    m_traitPlayerInfos.Clear();
    // The trait cost table decides how many slots there are: one for each row, keyed by its id and
    // empty at first.
    for (const auto& [id, row] : Tables().GetTraitCostConfig())
        m_traitPlayerInfos.Set(id, {});
    m_randomCount = m_lockCount = 0;
}

void TraitInfo::Initialize()
{
    ResetRecords();
    m_randomCount = -1; // The first roll is no re-roll.
    // Forced, so no coins are taken. The roll raises the count from -1 to 0 and also saves and
    // broadcasts.
    RandomTrait(true);
}

void TraitInfo::MapJson(JsonFields& fields)
{
    MapRows(fields, m_traitPlayerInfos, "Id", [](JsonFields& row, TraitPlayerInfo& slot) {
        row("TraitId", slot.TraitId)("TraitKindId", slot.TraitKindId)("PlayerLock", slot.PlayerLock);
    });
    fields.Optional("RandomCount", m_randomCount).Optional("LockCount", m_lockCount);
}

void TraitInfo::CheckRecords() const
{
    CheckRange("LockCount", m_lockCount, 0, static_cast<int>(m_traitPlayerInfos.size()));
    for (const auto& [index, slot] : m_traitPlayerInfos)
    {
        // 0 is allowed because an unrolled slot has no kind. The upper bound matches the roll,
        // which draws from 1 to the number of kinds.
        CheckRange("TraitKindId", slot.TraitKindId, 0, static_cast<int>(Tables().GetTraitKindConfig().size()));
        // Checked here so that a save naming a trait without a row is caught before the getters
        // read that row.
        if (slot.TraitId > 0)
            CheckRow(Tables().GetTrait(slot.TraitId));
    }
}

void TraitInfo::CollectAdditions()
{
    // Below the gate, traits are kept but add nothing.
    if (!CommonUtils::GetLevelUnlockValue(TraitGate))
        return;
    for (const auto& [index, slot] : m_traitPlayerInfos)
    {
        // Leaves the loop instead of skipping the slot, so a filled slot behind an empty one would
        // add nothing.
        if (slot.TraitId <= 0)
            break;
        AddProp(GetTraitPropTypeByIndex(index), GetTraitPropAddByIndex(index));
    }
}

const TraitConfig& TraitInfo::TraitAt(int index) const
{
    // Meant for filled slots; CollectAdditions and HaveAdvancedAndUnPlayerLock test the trait id
    // before they get here.
    return *Tables().GetTrait(GetTraitIdByIndex(index));
}

PropType TraitInfo::GetTraitPropTypeByIndex(int index) const
{
    return TraitAt(index).PropType;
}

int TraitInfo::GetTraitQualityByIndex(int index) const
{
    return TraitAt(index).Quality;
}

double TraitInfo::GetTraitPropAddByIndex(int index) const
{
    return TraitAt(index).PropAdd;
}

std::string TraitInfo::GetLetter(int quality)
{
    // The bounds-checked access throws for a quality outside 1 to 8.
    return std::string(Grades.at(quality - 1).Letter);
}

Color TraitInfo::GetLetterColor(int quality)
{
    return Color::FromBytes(Grades.at(quality - 1).Color);
}

int TraitInfo::GetTraitUnLockIndex() const
{
    const auto isEmpty = [](const auto& entry) { return entry.second.TraitId <= 0; };
    // The position of the first empty slot equals the number of filled slots before it: 3 when the
    // first three are filled, and the full size when none is empty.
    return static_cast<int>(
        std::distance(m_traitPlayerInfos.begin(), std::ranges::find_if(m_traitPlayerInfos, isEmpty)));
}

OrderedMap<int, int> TraitInfo::GetTraitKindList() const
{
    OrderedMap<int, int> counts;
    for (const auto& [index, slot] : m_traitPlayerInfos)
    {
        // Kinds that no slot holds are absent from the result, not listed with 0.
        if (slot.TraitKindId > 0)
            ++counts.FindOrAdd(slot.TraitKindId);
    }
    return counts;
}

}
