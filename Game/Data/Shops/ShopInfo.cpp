/*
 * Keeps each summon line's experience and ad counts, and works out levels and badges from them.
 * Initialize and Deserialize both start from ResetRecords, then renew the ad counts and read the
 * tables. A level is not stored: GetShopLevel derives it from the total experience and the
 * level-up costs. The day's ad counts are tied to a stamp of 06:00 and are cleared when that stamp
 * changes.
 */
#include "Game/Data/Shops/ShopInfo.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Rollover.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Utility/Unlocks.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

// Experience is kept for all six types, whereas the ad arrays have one entry for each of the three
// lines.
constexpr int SavedLines = 2 * ShopInfo::LineCount;
constexpr int DayWeekGate = 39;
constexpr int LineGates[] = {15, static_cast<int>(LevelUnlockId::SkillSlotOne),
                             static_cast<int>(LevelUnlockId::PartnerSlotOne)};

struct LineExp
{
    int Id = 0;
    int Exp = 0;

    void MapJson(JsonFields& fields) { fields("id", Id)("exp", Exp); }
};

/// A line whose entry is missing or null keeps its value.
template <class T>
void MapLines(JsonFields& fields, std::string_view key, std::array<T, ShopInfo::LineCount>& values)
{
    // The list starts with the current values, so they are what gets written and what remains if
    // the key is absent. The loop stops at the shorter of the two sizes: a saved list of two
    // leaves the third line alone, and surplus entries are ignored.
    std::vector<std::optional<T>> saved(values.begin(), values.end());
    fields.Optional(key, saved);
    for (size_t line = 0; line < std::min(values.size(), saved.size()); ++line)
        values[line] = saved[line].value_or(values[line]);
}

}

void ShopInfo::Initialize()
{
    ResetRecords();
    RenewAdCounts();
    InitData();
}

void ShopInfo::Deserialize(const JsonData& data)
{
    ResetRecords();
    GameData::Deserialize(data);
    // This has to follow the load, because it compares the saved m_shopTime with today's stamp.
    RenewAdCounts();
    InitData();
}

void ShopInfo::ResetRecords()
{
    for (int line = 0; line < SavedLines; ++line)
        ShopExps.Set(line, 0);
    AdCounts = {};
    AdPlayTimes = {};
    // The wait for the first ad summon therefore starts at the reset.
    AdLastTime.fill(Now().ToFileTime());
    m_shopTime = 0;
}

void ShopInfo::MapJson(JsonFields& fields)
{
    MapExps(fields);
    MapLines(fields, "shopAdCount", AdCounts);
    MapLines(fields, "shopAdLastTime", AdLastTime);
    MapLines(fields, "shopAdPlayTimes", AdPlayTimes);
    fields.Optional("shopTime", m_shopTime);
}

void ShopInfo::MapExps(JsonFields& fields)
{
    std::vector<std::optional<LineExp>> saved;
    for (const auto& [id, exp] : ShopExps)
        saved.emplace_back(LineExp{id, exp});
    fields("shopExps", saved);

    // The count is checked before any entry is applied, so a list of the wrong length changes no
    // experience.
    CheckRange("the number of shopExps", static_cast<int>(saved.size()), SavedLines, SavedLines);
    for (const std::optional<LineExp>& line : saved)
    {
        if (line)
            ShopExps.At(line->Id) = line->Exp;
    }
}

void ShopInfo::SixClockCross(int /*crossDay*/, bool /*isInLine*/)
{
    RenewAdCounts();
}

void ShopInfo::RenewAdCounts()
{
    const int64_t today = Rollover::SixClock().ToFileTime();
    // The exchange stores the new stamp and compares the old one in a single step. After a reset
    // the old stamp is 0, so the counts are cleared. Any difference counts, even a stamp that lies
    // earlier.
    if (std::exchange(m_shopTime, today) != today)
        AdCounts = {};
    Save();
}

void ShopInfo::AddExp(int id, int exp)
{
    int& total = ShopExps.At(id);
    Change(total, ToInt(static_cast<double>(total) + exp));
}

void ShopInfo::AddAdCount(int index, int count)
{
    AdCounts.at(index) = count;
    // The day's count is set to what the caller passes, but this total goes up by one and
    // RenewAdCounts does not clear it.
    AdPlayTimes.at(index) = ToInt(AdPlayTimes.at(index) + 1.0);
    AdLastTime.at(index) = Now().ToFileTime();
}

void ShopInfo::GetShopLevel(int id, int& level, int& exp, int& cur) const
{
    level = 1;
    cur = ShopExps.At(id);
    for (const int cost : m_lvUpCosts)
    {
        exp = cost;
        if (cur < cost)
            return;
        // With costs 10 and 20, a total of 25 gives level 2 with cur 15 of exp 20. A total equal
        // to a cost already completes that level. Once all costs are paid, the loop ends and the
        // level is set to MaxLevel.
        cur -= cost;
        ++level;
    }
    level = MaxLevel;
    exp = cur;
}

bool ShopInfo::DayWeekRed() const
{
    const auto isFreeAndLeft = [](const auto& entry) {
        const ShopConfig& row = entry.second;
        // A row with a limit of 0 does not light the badge, since no count is below 0.
        return (row.Type == ShopType::Day || row.Type == ShopType::Week) && row.Price == 0 &&
               Player().ShopDataInfo->GetShopBuyCount(row.PayId) < row.LimitCnt;
    };
    return CommonUtils::GetLevelUnlockValue(DayWeekGate) &&
           std::ranges::any_of(Tables().GetShopConfig(), isFreeAndLeft);
}

bool ShopInfo::RedPoint() const
{
    for (int line = 0; line < LineCount; ++line)
    {
        // The interval constant is in minutes, hence the factor of 60. All three conditions must
        // hold for the same line.
        if (Now().SecondsSince(DateTime::FromFileTime(AdLastTime[line])) >= ConstInt("SUMMON_AD_INTERVAL") * 60.0 &&
            AdCounts[line] < ConstInt("SUMMON_AD_DAILY_COUNT") && CommonUtils::GetLevelUnlockValue(LineGates[line]))
            return true;
    }
    return false;
}

}
