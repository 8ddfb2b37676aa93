/*
 * Decides which fund rewards can be taken and records the ones that were. The steps of each fund
 * are cached from the config table, and the record ties each slot to a row id, so StepAt can
 * resolve a slot by what was recorded before it turns to the list. IsCanGet and the red points
 * share CanTake, whereas FundsGetRewards marks a claim without testing it, so the caller has to
 * ask first.
 */
#include "Game/Data/Offers/FundsInfo.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Mine/MineInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Utility/Unlocks.h"

namespace Game::inline Data
{
namespace
{

using enum FundType;

/// The gates of the other two funds follow.
constexpr int LevelFundGate = 63;
constexpr size_t ConfigIdField = 1;

bool IsPosition(int pos)
{
    return pos >= FundsInfo::Free && pos <= FundsInfo::SecondPaid;
}

}

void FundsInfo::Initialize()
{
    CacheFundsList();
    for (Fund& fund : m_funds)
    {
        int slot = 0;
        // Slots count from 1 in the order of the list. Set appends the missing entry, so step 101
        // in slot 1 is kept as "1,101,0,0,0".
        for (const FundsRewardsConfig* step : fund.List)
            fund.GotRecord.Set(++slot, ConfigIdField, step->Id);
    }
    Save();
}

void FundsInfo::Deserialize(const JsonData& data)
{
    // The cache must be built before the load: it replaces the funds whole, and afterwards it
    // would wipe the loaded records and purchases.
    CacheFundsList();
    GameData::Deserialize(data);
}

void FundsInfo::CacheFundsList()
{
    m_funds = {};
    for (const auto& [id, step] : Tables().GetFundsRewardConfigDic())
    {
        // Of throws for a type outside the three funds, so rows of other types are passed over.
        if (const auto type = static_cast<FundType>(step.Type); type >= Level && type <= Mine)
            Of(type).List.push_back(&step);
    }
}

void FundsInfo::MapJson(JsonFields& fields)
{
    Of(Level).GotRecord.Map(fields, "LevelGotRecord");
    Of(Partner).GotRecord.Map(fields, "PartnerGotRecord");
    Of(Mine).GotRecord.Map(fields, "MineGotRecord");
    fields("LevelBuy", Of(Level).Bought)("PartnerBuy", Of(Partner).Bought)("MineBuy", Of(Mine).Bought);
}

int FundsInfo::GetProgress(FundType type)
{
    if (type == Level)
        return Player().LevelInfo->LevelId();
    if (type == Mine)
        return Player().MineInfo->Meter;
    int levels = 0;
    for (const auto& [id, partner] : Player().PartnerInfo->PartnerInfos())
        levels += partner.Level;
    return levels;
}

const FundsRewardsConfig* FundsInfo::StepAt(const Fund& fund, int slot)
{
    // The recorded id wins over the list, so a slot keeps its step even if the table's rows move.
    // The list serves slots that have no entry yet, and a slot outside both gives null.
    if (fund.GotRecord.Contains(slot))
        return Tables().GetFundsRewardsConfig(fund.GotRecord.Number(slot, ConfigIdField)).Get();
    return slot >= 1 && slot <= std::ssize(fund.List) ? fund.List[slot - 1] : nullptr;
}

bool FundsInfo::CanTake(const Fund& fund, int progress, int slot, int pos)
{
    const FundsRewardsConfig* step = StepAt(fund, slot);
    // The position is checked before the record is read: field 1 is a row id, which would pass for
    // a flag if it were "1", and field 5 would throw.
    if (!step || !IsPosition(pos) || progress < step->Level || fund.GotRecord.IsSet(slot, pos))
        return false;
    // The free reward needs no purchase. A paid one needs the fund bought and a reward in the row,
    // so an empty paid place never lights the red point.
    return pos == Free || (fund.Bought && !(pos == FirstPaid ? step->Reward2 : step->Reward3).empty());
}

bool FundsInfo::IsCanGet(FundType type, int slot, int pos) const
{
    return CanTake(Of(type), GetProgress(type), slot, pos);
}

bool FundsInfo::IsGot(FundType type, int slot, int pos) const
{
    return IsPosition(pos) && Of(type).GotRecord.IsSet(slot, pos);
}

void FundsInfo::FundsGetRewards(FundType type, int slot, int pos)
{
    Fund& fund = Of(type);
    if (const FundsRewardsConfig* step = StepAt(fund, slot); step && IsPosition(pos))
    {
        // The id goes in with the flag because the slot may have had no entry. Left at "0", it
        // would send StepAt to row 0 from then on.
        fund.GotRecord.Set(slot, ConfigIdField, step->Id);
        fund.GotRecord.Set(slot, pos);
    }
    Save();
}

bool FundsInfo::FundsHaveRed(FundType type, int& index) const
{
    index = 1;
    // The gates are 63 for Level, 64 for Partner and 65 for Mine.
    if (!CommonUtils::GetLevelUnlockValue(LevelFundGate + static_cast<int>(type) - 1))
        return false;
    const int progress = GetProgress(type);
    for (int slot = 1; slot <= std::ssize(Of(type).List); ++slot)
    {
        for (const int pos : {Free, FirstPaid, SecondPaid})
        {
            if (CanTake(Of(type), progress, slot, pos))
            {
                index = slot;
                return true;
            }
        }
    }
    return false;
}

bool FundsInfo::HaveRed() const
{
    int index = 0;
    return FundsHaveRed(Level, index) || FundsHaveRed(Partner, index) || FundsHaveRed(Mine, index);
}

}
