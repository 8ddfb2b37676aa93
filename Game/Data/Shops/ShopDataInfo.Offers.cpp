/*
 * Runs the timed offers and the shop's pop-ups. LimitPackage picks rows by level or by id, and
 * Activate stamps the start of an offer, from which EndOf derives its end. PopPackage opens the
 * pop-ups once the main view is there, and a record's Pop count keeps a row from being shown
 * again.
 */
#include "Game/Data/Shops/ShopDataInfo.h"

#include "Engine/Core/Clock.h"
#include "Framework/Runtime/EventBus.h"
#include "Framework/Runtime/SystemInfoManager.h"
#include "Framework/Runtime/UI/UIManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Shop/FightFaceShopView.h"
#include "Game/Views/Shop/FirstChargeView.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr size_t MostRunningPackages = 3;

/// The UnlockValue of a row that is never offered in a pop-up.
constexpr int NeverPops = -2;

bool IsOfferedAt(const ShopConfig& row, int levelId)
{
    // One entry means exactly that level, two an inclusive range: {10} fits only level 10, {10,
    // 20} fits 10 to 20. An empty or longer list never matches.
    const std::vector<int>& levels = row.UnlockTypeList;
    return (levels.size() == 1 || levels.size() == 2) && levels.front() <= levelId && levelId <= levels.back();
}

}

bool ShopDataInfo::IsOnSale(const ShopConfig& row) const
{
    return row.Type == ShopType::LimitPackage && m_shopDataPlayerInfos.At(row.PayId).Count < row.LimitCnt;
}

DateTime ShopDataInfo::EndOf(const ShopConfig& row) const
{
    // The clock may be put back during an offer, which then ends no later than its own time from now.
    const DateTime begin = std::min(DateTime::FromFileTime(GetShopActivityTime(row.PayId)), Now());
    // LimitTime is in minutes: 90 ends the offer 5400 seconds after its start.
    return begin.AddSeconds(row.LimitTime * 60.0);
}

std::vector<DateTime> ShopDataInfo::RunningEnds() const
{
    std::vector<DateTime> ends;
    for (const auto& [payId, row] : Tables().GetShopConfig())
    {
        // A start time of 0 means that the offer has never begun, so it must not be turned into an
        // end.
        if (IsOnSale(row) && GetShopActivityTime(payId) > 0 && EndOf(row) >= Now())
            ends.push_back(EndOf(row));
    }
    return ends;
}

DateTime ShopDataInfo::LimitPackageMinTime() const
{
    const std::vector<DateTime> ends = RunningEnds();
    // With nothing running, the latest possible time is returned, so that it never counts as the
    // earliest end; LimitPackageMaxTime answers with a default DateTime instead.
    return ends.empty() ? DateTime::FromFileTime(std::numeric_limits<int64_t>::max()) : std::ranges::min(ends);
}

DateTime ShopDataInfo::LimitPackageMaxTime() const
{
    const std::vector<DateTime> ends = RunningEnds();
    return ends.empty() ? DateTime() : std::ranges::max(ends);
}

void ShopDataInfo::LimitPackage(int levelId, int appointPayId)
{
    // The number of running offers is tested once for the whole call, not for each row.
    if (!SystemInfoManager::Instance()->ShowCharge() || RunningEnds().size() >= MostRunningPackages)
        return;
    for (const auto& [payId, row] : Tables().GetShopConfig())
    {
        // A level of 1 or more selects by level and ignores `appointPayId`; with 0 or less only
        // the appointed row can start.
        if (IsOnSale(row) && (levelId >= 1 ? IsOfferedAt(row, levelId) : payId == appointPayId))
            Activate(row);
    }
}

void ShopDataInfo::Activate(const ShopConfig& row)
{
    int64_t& activityTime = m_shopDataPlayerInfos.At(row.PayId).ActivityTime;
    if (activityTime > 0)
    {
        // Compares dates, not spans of 24 hours: a TimeDay offer that began at 23:00 and ran for
        // 30 minutes may return after midnight, while one that ended this morning has to wait for
        // tomorrow.
        const bool isLaterDay = Now().DaysSince(DateTime::FromFileTime(activityTime)) >= 1;
        const bool comesBack =
            row.LimitCycle == ShopLimitCycleType::Time || (row.LimitCycle == ShopLimitCycleType::TimeDay && isLaterDay);
        // A running offer keeps its start time, so repeated calls cannot prolong it. One that has
        // ended starts again only if its cycle allows.
        if (EndOf(row) >= Now() || !comesBack)
            return;
    }
    activityTime = Now().ToFileTime();
    Events().Broadcast(GameDataEvents::LIMIT_PACKAGE);
    Save();
}

void ShopDataInfo::PopPackage()
{
    // Stores save while they load, and an offer that is shown only once must not be spent behind the splash.
    const auto screens = UIManager::Instance();
    if (!screens || !screens->GetOpenedViewByName("DorvoMainView") || !SystemInfoManager::Instance()->ShowCharge())
        return;

    for (const auto& [payId, row] : Tables().GetShopConfig())
    {
        ShopDataPlayerInfo& record = m_shopDataPlayerInfos.At(payId);
        // LockId must name a gate that is open, and a row whose pop-up was already counted is
        // passed over.
        if (row.UnlockValue == NeverPops || row.LockId < 1 || record.Pop > 0 ||
            !CommonUtils::GetLevelUnlockValue(row.LockId))
            continue;
        if (record.ActivityTime <= 0)
            record.ActivityTime = Now().ToFileTime();

        if (row.Type != ShopType::FirstCharge)
        {
            // The check also covers a view that is still on its way, so repeated calls do not open
            // a second one.
            if (!screens->IsOpenOrAwaited("FightFaceShopView"))
                screens->OpenView<FightFaceShopView>(FightFaceShopViewData(payId));
            // One such pop-up per call: the rows after it wait. Its Pop is not raised here but in
            // Poped, so until then this row comes up again.
            return;
        }
        // First-charge rows are counted right here, and the loop then goes on to the next row.
        ++record.Pop;
        screens->OpenView<FirstChargeView>();
        Save();
    }
}

void ShopDataInfo::Poped(int payId)
{
    int& pop = m_shopDataPlayerInfos.At(payId).Pop;
    // Adding 1.0 moves the sum to double, so the largest int does not overflow before ToInt
    // converts it.
    Change(pop, ToInt(pop + 1.0));
}

}
