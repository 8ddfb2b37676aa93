#pragma once

#include "Engine/Core/Maths.h"
#include "Game/Data/Growth/GrowthInfo.h"

namespace Game::inline Configs
{
struct TraitConfig;
}

namespace Game::inline Data
{

/// The hero's random traits. Slots count from 1 and open as the re-rolls add up; a re-roll replaces the trait of every
/// open slot that the player has not locked.
class TraitInfo : public GrowthInfo
{
public:
    /// Makes the first roll, for free.
    void Initialize() override;

    /// 0 for an empty slot.
    int GetTraitIdByIndex(int index) const { return m_traitPlayerInfos.At(index).TraitId; }
    int GetTraitKindIdByIndex(int index) const { return m_traitPlayerInfos.At(index).TraitKindId; }
    bool GetTraitPlayerLockByIndex(int index) const { return m_traitPlayerInfos.At(index).PlayerLock; }

    /// These throw for an empty slot.
    PropType GetTraitPropTypeByIndex(int index) const;
    int GetTraitQualityByIndex(int index) const;
    double GetTraitPropAddByIndex(int index) const;
    std::string GetTraitLetterByIndex(int index) const { return GetLetter(GetTraitQualityByIndex(index)); }
    Color GetTraitLetterColorByIndex(int index) const { return GetLetterColor(GetTraitQualityByIndex(index)); }

    /// "F" to "SS" for the qualities 1 to 8.
    static std::string GetLetter(int quality);
    static Color GetLetterColor(int quality);

    /// The re-rolls until the slot opens; 0 or less once it has.
    int GetWillUnLockCount(int index) const;

    /// How many slots hold a trait.
    int GetTraitUnLockIndex() const;

    /// Each lock makes it dearer. 0 when every trait is locked.
    int GetTraitRandomCost() const;
    bool CanChange() const;

    /// Whether a re-roll would throw away an S or SS trait.
    bool HaveAdvancedAndUnPlayerLock() const;

    /// How many slots hold each kind of trait.
    OrderedMap<int, int> GetTraitKindList() const;

    /// Free with `force`; otherwise the caller has asked CanChange.
    void RandomTrait(bool force);

    /// Locks or unlocks the slot, and answers whether it is now locked. An empty slot cannot be locked.
    bool SetPlayerLock(int index);

private:
    struct TraitPlayerInfo
    {
        int TraitId = 0;
        int TraitKindId = 0;
        bool PlayerLock = false;
    };

    void MapJson(JsonFields& fields) override;
    void ResetRecords() override;
    void CheckRecords() const override;
    void CollectAdditions() override;
    const TraitConfig& TraitAt(int index) const;

    OrderedMap<int, TraitPlayerInfo> m_traitPlayerInfos;
    int m_randomCount = 0;
    int m_lockCount = 0;
};

}
