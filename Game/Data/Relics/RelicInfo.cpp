/*
 * Keeps a level for each relic, 0 meaning locked, and the list of worn relics, whose index is the
 * relic's type minus 1. Unlocking takes the first locked relic in map order, so the unlocked ones
 * always lead the map, and the cost lookup and the stat collection both build on that. Coins are
 * spent before a level changes, because the prices are looked up from the present levels. A raised
 * level then goes out through PublishAdditions and is saved.
 */
#include "Game/Data/Relics/RelicInfo.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr int RelicGate = 32;
constexpr size_t SlotCount = 7;
constexpr int RelicsOnOffer = 12;
// Level rows are numbered by type and level: type 2 at level 15 is row 20015.
constexpr int LevelRowsPerType = 10000;

bool IsLocked(const std::pair<const int, int>& entry)
{
    return entry.second <= 0;
}

bool CanGrow(int level)
{
    return level > 0 && level < RelicInfo::MaxLevel;
}

int TypeOf(int relicId)
{
    return Tables().GetRelic(relicId)->Type;
}

}

void RelicInfo::ResetRecords()
{
    m_levels.Clear();
    // Every relic of the table gets an entry, as later code reads levels with At and finds the
    // next unlock by its 0.
    for (const auto& [id, row] : Tables().GetRelicConfig())
        m_levels.Set(id, 0);
    m_wearRelic.clear();
}

void RelicInfo::MapJson(JsonFields& fields)
{
    MapRows(fields, m_levels, "Id", [](JsonFields& row, int& level) { row("Level", level); });

    const auto key = [](size_t slot) { return "WearRelic" + ToText(slot + 1); };
    for (size_t slot = 0; !fields.IsReading() && slot < m_wearRelic.size(); ++slot)
        fields(key(slot), m_wearRelic[slot]);
    // Slots are tried up to SlotCount because the saved data holds no count. The values are
    // appended, so the list must be empty beforehand, as ResetRecords leaves it.
    for (size_t slot = 0; fields.IsReading() && slot < SlotCount; ++slot)
    {
        std::optional<int> worn;
        fields.Optional(key(slot), worn);
        if (worn)
            m_wearRelic.push_back(*worn);
    }
}

void RelicInfo::CheckRecords() const
{
    for (const int id : m_wearRelic)
        CheckRow(Tables().GetRelic(id));
}

void RelicInfo::CollectAdditions()
{
    if (!CommonUtils::GetLevelUnlockValue(RelicGate))
        return;
    for (const auto& [id, level] : m_levels)
    {
        // The next relic to be unlocked lists its stats too, at 0.
        for (const std::string& prop : GetRelicPropsById(id))
            AddProp(ParseInt(prop), level > 0 ? GetAdditionById(id) : 0);
        // Relics unlock in this same order, so nothing after the first locked one can add
        // anything.
        if (level <= 0)
            break;
    }
}

std::vector<std::string> RelicInfo::GetRelicPropsById(int relicId) const
{
    return Split(Tables().GetRelic(relicId)->Props, ',');
}

double RelicInfo::GetAdditionById(int relicId) const
{
    const RelicConfig& row = *Tables().GetRelic(relicId);
    // With Owned 10 and OwnedUp 2, level 3 gives 16.
    return row.OwnedUp * GetRelicLevelById(relicId) + row.Owned;
}

bool RelicInfo::IsWorn(int relicId) const
{
    return std::ranges::count(m_wearRelic, relicId) > 0;
}

double RelicInfo::GetRelicSkillUp(int relicId) const
{
    if (!IsWorn(relicId))
        return 0;
    // Level 1 is the plain effect and adds 0; with EffectUp 5, level 4 adds 15.
    return Tables().GetRelic(relicId)->EffectUp * (GetRelicLevelById(relicId) - 1.0);
}

int RelicInfo::GetRelicUnLockIndex() const
{
    // The number of unlocked relics is also the index of the next cost row. Once all those on
    // offer are unlocked, the size of the cost table is returned instead, an index past its end
    // that GetNextRelic turns into -1.
    const auto unlocked = std::distance(m_levels.begin(), std::ranges::find_if(m_levels, IsLocked));
    return static_cast<int>(unlocked == RelicsOnOffer ? std::ssize(Tables().GetRelicCostConfig()) : unlocked);
}

int RelicInfo::GetNextRelic() const
{
    const int index = GetRelicUnLockIndex();
    return index < std::ssize(Tables().GetRelicCostConfig()) ? Tables().GetRelicCost(index)->RelicId : -1;
}

double RelicInfo::GetNextRelicUnLockCost() const
{
    return GetNextRelic() >= 0 ? Tables().GetRelicCost(GetRelicUnLockIndex())->Cost : -1;
}

bool RelicInfo::CanNextRelic() const
{
    return GetNextRelic() >= 0 && Player().GetRes(ResourceType::TreasureCoin) >= GetNextRelicUnLockCost();
}

double RelicInfo::GetUpRelicCost(int relicId) const
{
    // A locked relic is priced as if it were at level 1.
    const int level = std::max(GetRelicLevelById(relicId), 1);
    return level < MaxLevel ? Tables().GetRelicLevel(TypeOf(relicId) * LevelRowsPerType + level)->Cost : -1;
}

bool RelicInfo::CanUpRelic(int relicId) const
{
    return CanGrow(GetRelicLevelById(relicId)) &&
           Player().GetRes(ResourceType::TreasureCoin) >= GetUpRelicCost(relicId);
}

bool RelicInfo::RelicCantUp() const
{
    // Locked relics and those at the top level do not count, since coins alone cannot raise them.
    return std::ranges::any_of(m_levels,
                               [this](const auto& entry) { return CanGrow(entry.second) && !CanUpRelic(entry.first); });
}

void RelicInfo::UnLockRelic(bool force)
{
    const auto next = std::ranges::find_if(m_levels, IsLocked);
    if (next == m_levels.end() || (!force && !CanNextRelic()))
        return;
    // Must come before UpRelic: once the level is 1, the cost lookup would already point at the
    // following relic.
    if (!force)
        Player().UseRes(ResourceType::TreasureCoin, GetNextRelicUnLockCost(), SpendSource::RelicUnlock);

    const int relicId = next->first;
    // Charges nothing further, since UpRelic takes coins only from level 1 up.
    UpRelic(relicId, force);
    // Holds only for the first relic of a new type, given that types open in order: with one slot
    // filled, a second relic of type 1 fails 1 < 1, while the first of type 2 passes 1 < 2 and
    // lands at index 1.
    if (std::ssize(m_wearRelic) < TypeOf(relicId))
    {
        m_wearRelic.push_back(relicId);
        Save();
        Events().Broadcast(GameDataEvents::RELIC_WEAR_CHANGED);
    }
}

void RelicInfo::UpRelic(int relicId, bool force)
{
    int& level = m_levels.At(relicId);
    if (level >= MaxLevel)
        return;
    // The price is that of the present level, so it is paid before the level rises.
    if (!force && level > 0)
        Player().UseRes(ResourceType::TreasureCoin, GetUpRelicCost(relicId), SpendSource::RelicUpgrade);
    ++level;
    PublishAdditions();
    Save();
}

void RelicInfo::WearRelic(int relicId)
{
    // Replaces the relic worn in that slot; `at` throws if the slot of this type has not opened
    // yet.
    m_wearRelic.at(TypeOf(relicId) - 1) = relicId;
    Save();
    Events().Broadcast(GameDataEvents::RELIC_WEAR_CHANGED);
}

}
