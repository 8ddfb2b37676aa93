#pragma once

#include "Game/Data/Items/ItemInfo.h"
#include "Game/Data/Types/GrowthTypes.h"

namespace Game::inline Configs
{
struct GearConfig;
}

namespace Game::inline Data
{

/// Weapons raise attack and guards raise HP: each one by being owned, and the worn one by its equip value besides.
/// Values are percentage points.
class GearInfo : public ItemInfo
{
public:
    void Initialize() override;

    int GearCountById(int gearId) const { return m_items.At(gearId).Count; }
    int GearLevelById(int gearId) const { return m_items.At(gearId).Level; }
    int GearCorrectionLevelById(int gearId) const { return m_items.At(gearId).CorrectionLevel(); }
    bool GearAlreadyUnlock(int gearId) const { return m_items.At(gearId).IsOwned(); }
    bool GearLevelMax(int gearId) const { return m_items.At(gearId).IsMax(); }
    bool GearCanUp(int gearId) const { return CanLevelUp(m_items.At(gearId)); }
    bool GearCanSynthesis(int gearId) const { return CanFuse(m_items.At(gearId)); }
    bool AlreadyWear(int gearId) const { return gearId == WearWeaponId || gearId == WearGuardId; }
    int WornId(GearType type) const { return type == GearType::Weapon ? WearWeaponId : WearGuardId; }

    /// The copies that the next level takes; 1 at the top level.
    int GearUpNextCount(int gearId) const { return GearLevelMax(gearId) ? 1 : CostOf(m_items.At(gearId)); }

    /// The equip value. The second takes 0, for nothing worn, as well.
    double GetWearAddition(int gearId) const;
    double GetWearSingleAddition(int gearId) const { return gearId > 0 ? GetWearAddition(gearId) : 0; }

    /// The owned value to show: that of level 1 while no copies are held.
    double GetAlreadySingleAddition(int gearId) const;
    double GetShowGearsAtkAddition() const { return SumOf(GearType::Weapon); }
    double GetShowGearsDefAddition() const { return SumOf(GearType::Guard); }
    double GetGearsDefAddition() const { return GetShowGearsDefAddition() / 100; }

    /// By how much the gear beats what is worn in its slot.
    double WearDiff(int gearId) const;

    /// The owned gear of that type that beats `wearId` by the most; 0 when none does.
    int DiffMaxGearId(int wearId, GearType pageType) const;

    /// Badges: there is better gear to wear; gear can be levelled or fused; this gear is better than the worn one.
    bool WearDiffMax(GearType pageType) const;
    bool RedFlagPage(GearType pageType) const;
    bool GearRedFlag(int gearId, GearType gearType) const;

    void WearGear(int gearId);

    /// Unlike WearGear, these leave the stats as they are.
    void WearWeapon(int wearWeaponId) { Wear(WearWeaponId, wearWeaponId); }
    void WearGuard(int wearGuardId) { Wear(WearGuardId, wearGuardId); }

    void UpGear(int gearId) { QuickUpGear({gearId}); }
    void QuickUpGear(const std::vector<int>& gearIds);
    const std::vector<int>& GetCanQuickUpList() const { return GetLevelUpList(); }
    const std::vector<int>& GetCanQuickUpLevelList() const { return GetLevelUpLevelList(); }

    void AddGear(int gearId, int count, int pathType) { Grant({{gearId, count}}, pathType); }
    void AddGrearsByDic(const OrderedMap<int, int>& dic, int pathType) { Grant(dic, pathType); }
    void AddGears(const std::vector<int>& list, int pathType) { GrantEach(list, pathType); }

    /// The gear that the details screen shows. It is not saved.
    Checked<const GearConfig> GetOpenGear() const { return m_openGear; }
    void SetOpenGear(const GearConfig& openGear);

    int WearWeaponId = 0; ///< 0: none.
    int WearGuardId = 0;

private:
    void MapJson(JsonFields& fields) override;
    void ResetRecords() override;
    void CheckRecords() const override;
    void CollectAdditions() override;
    int TargetOf(int id) const override;
    int CostOf(const ItemData& item) const override;

    static bool IsOpen();
    static bool HasSlot(GearType type) { return type == GearType::Weapon || type == GearType::Guard; }
    static GearType TypeOf(int gearId);
    double SumOf(GearType type) const;
    bool GearRed(GearType pageType) const;
    void Wear(int& slot, int gearId);

    Checked<const GearConfig> m_openGear;
};

}
