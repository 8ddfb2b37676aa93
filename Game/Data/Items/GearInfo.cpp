/*
 * Turns owned and worn gear into attack and HP markups, and picks out better gear for the badges.
 * The base class does the levelling, fusing and granting, and asks TargetOf and CostOf for what
 * differs by kind of item. WearGear and QuickUpGear publish the additions after their change, and
 * CollectAdditions contributes nothing until the gate opens.
 */
#include "Game/Data/Items/GearInfo.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr int GearGate = 15;

// Rows are found by quality and level, so gears of one quality share their costs and owned values.
Checked<const GearLevelConfig> LevelRow(int gearId, int level)
{
    return Tables().GetGearLevel(Tables().GetGear(gearId)->Quality, level);
}

}

void GearInfo::ResetRecords()
{
    m_items.Clear();
    // Gear not owned has a record too, with no copies but at level 1, so that it has a level row
    // to read.
    for (const auto& [id, row] : Tables().GetGearConfig())
        m_items.Set(id, {.Id = id, .Level = 1});
    WearWeaponId = WearGuardId = 0;
}

void GearInfo::Initialize()
{
    ResetRecords();

    // A new player owns the first gear of each type.
    GearType previous{};
    // The exchange yields the preceding gear's type while storing this one's: types A, A, B give
    // counts 1, 0, 1. This needs gears of a type to stand together, and a first type other than
    // the enum's zero value.
    for (auto& [id, gear] : m_items)
        gear.Count = std::exchange(previous, TypeOf(id)) == TypeOf(id) ? 0 : 1;
    UpdateAddition();
}

void GearInfo::MapJson(JsonFields& fields)
{
    MapRows(fields, m_items, "Id",
            [](JsonFields& row, ItemData& gear) { row("Count", gear.Count)("Level", gear.Level); });
    fields("WearWeaponId", WearWeaponId)("WearGuardId", WearGuardId);
}

void GearInfo::CheckRecords() const
{
    for (const auto& [id, gear] : m_items)
        CheckRow(LevelRow(id, gear.Level));
    CheckItemOrNone(WearWeaponId);
    CheckItemOrNone(WearGuardId);
}

void GearInfo::CollectAdditions()
{
    if (!IsOpen())
        return;
    AddProp(PropType::AtkMarkup, GetShowGearsAtkAddition());
    AddProp(PropType::HPMarkup, GetShowGearsDefAddition());
}

bool GearInfo::IsOpen()
{
    return CommonUtils::GetLevelUnlockValue(GearGate);
}

GearType GearInfo::TypeOf(int gearId)
{
    return Tables().GetGear(gearId)->Type;
}

int GearInfo::TargetOf(int id) const
{
    return Tables().GetGear(id)->Target;
}

int GearInfo::CostOf(const ItemData& item) const
{
    // At the top there is no next level, and the cost becomes the copies that one fusion takes.
    return item.IsMax() ? ConstInt("COMBIN_NEED_COUNTS") : LevelRow(item.Id, item.Level)->Cost;
}

double GearInfo::GetWearAddition(int gearId) const
{
    const GearConfig& row = *Tables().GetGear(gearId);
    // Level 1 gives the plain equip value: with Equip 10 and EquipUp 2, level 4 gives 10 + 2 * 3 =
    // 16.
    return row.Equip + row.EquipUp * (GearLevelById(gearId) - 1);
}

double GearInfo::GetAlreadySingleAddition(int gearId) const
{
    return LevelRow(gearId, GearCountById(gearId) == 0 ? 1 : GearLevelById(gearId))->Owned;
}

double GearInfo::SumOf(GearType type) const
{
    double sum = 0;
    for (const auto& [id, gear] : m_items)
    {
        if (gear.IsOwned() && TypeOf(id) == type)
            sum += LevelRow(id, gear.Level)->Owned;
    }
    // Worn gear counts twice over, as owned and as worn: owned values of 5 and 8 with a worn equip
    // value of 16 make 29.
    return sum + GetWearSingleAddition(WornId(type));
}

double GearInfo::WearDiff(int gearId) const
{
    const GearType type = TypeOf(gearId);
    // WornId answers the guard slot for any type but Weapon, so HasSlot has to be asked first.
    return HasSlot(type) ? GetWearAddition(gearId) - GetWearSingleAddition(WornId(type)) : 0;
}

int GearInfo::DiffMaxGearId(int wearId, GearType pageType) const
{
    double best = GetWearSingleAddition(wearId);
    int bestId = 0;
    for (const auto& [id, gear] : m_items)
    {
        // The strict comparison lets worn gear win a tie: against 16 worn, candidates of 14, 18
        // and 18 yield the first 18, and a lone 16 yields 0.
        if (gear.IsOwned() && TypeOf(id) == pageType && GetWearAddition(id) > best)
        {
            best = GetWearAddition(id);
            bestId = id;
        }
    }
    return bestId;
}

bool GearInfo::WearDiffMax(GearType pageType) const
{
    return HasSlot(pageType) && IsOpen() && DiffMaxGearId(WornId(pageType), pageType) > 0;
}

bool GearInfo::RedFlagPage(GearType pageType) const
{
    return HasSlot(pageType) && IsOpen() && GearRed(pageType);
}

bool GearInfo::GearRed(GearType pageType) const
{
    return std::ranges::any_of(m_items, [&](const auto& entry) {
        const auto& [id, gear] = entry;
        return gear.IsOwned() && TypeOf(id) == pageType && (CanLevelUp(gear) || CanFuse(gear));
    });
}

bool GearInfo::GearRedFlag(int gearId, GearType gearType) const
{
    return !AlreadyWear(gearId) && HasSlot(gearType) &&
           GetWearAddition(gearId) > GetWearSingleAddition(WornId(gearType));
}

void GearInfo::WearGear(int gearId)
{
    if (TypeOf(gearId) == GearType::Weapon)
        WearWeapon(gearId);
    else if (TypeOf(gearId) == GearType::Guard)
        WearGuard(gearId);
    PublishAdditions();
}

void GearInfo::Wear(int& slot, int gearId)
{
    CheckItemOrNone(gearId);
    // The exchange fills the slot and yields the old id, so wearing the same gear again writes no
    // save.
    if (std::exchange(slot, gearId) != gearId)
        Save();
}

void GearInfo::QuickUpGear(const std::vector<int>& gearIds)
{
    // Fills the lists of what was levelled, so it must precede the event whose listeners may read
    // them.
    UpgradeItems(gearIds);
    PublishAdditions();
    Events().Broadcast(GameDataEvents::GEAR_UP);
    Save();
}

void GearInfo::SetOpenGear(const GearConfig& openGear)
{
    // Keeps the address, so pass a table row that outlives the details screen, not a temporary.
    m_openGear = &openGear;
    Events().Broadcast(GameDataEvents::SHOW_GEAR_REFRESHED);
}

}
