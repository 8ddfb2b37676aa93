/*
 * Runs the pass's calendar: when it unlocks, which season applies and when seasons, weeks and days
 * change. Everything is counted from the midnight stored at the unlock, and SeasonNow walks the
 * config rows from there. NewPass compares the season's id with the stored one and sets up the new
 * season if they differ; loads, day crosses and StartPass all lead to it. Some questions, such as
 * IsUnlocked and IsShowPassBtn, also change and save state.
 */
#include "Game/Data/Offers/PassInfo.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Rollover.h"
#include "Game/Utility/Unlocks.h"

namespace Game::inline Data
{
namespace
{

constexpr int PassGate = 46;
constexpr std::string_view UnlockTimeKey = "UnlockPassTime";

struct Season
{
    Row<PassConfig> Config = Row<PassConfig>::Missing("no rows in pass");
    int EndDay = 0; ///< Counted from the day of the unlock.
    bool IsRunning = false;
};

Season SeasonNow(int64_t unlockTime)
{
    const int today = Now().DaysSince(DateTime::FromFileTime(unlockTime));
    Season season;
    for (const auto& [id, row] : Tables().GetPassConfigDic())
    {
        // Unlocktime is the gap after the previous season's end, so the rows must come in order of
        // time. With gaps of 2 and 3 days and 30 days each, the seasons cover days 2 to 31 and 35
        // to 64.
        const int firstDay = season.EndDay + row.Unlocktime;
        const int endDay = firstDay + row.Time;
        season = {&row, endDay, firstDay <= today && today < endDay};
        // Stops at the first season that has not ended. In a gap that is the coming one, not
        // running yet; after the last season the last row stays, not running either.
        if (today < endDay)
            break;
    }
    return season;
}

DateTime MondayOf(DateTime day)
{
    return day.AddDays(-Rollover::DaysSinceMonday(day));
}

}

void PassInfo::Deserialize(const JsonData& data)
{
    // Data without the unlock time holds no pass state to restore, so the pass starts from
    // scratch.
    if (!data.Find(UnlockTimeKey))
        return Initialize();
    GameData::Deserialize(data);
    // The season may have changed since the last save. A pass that was never activated waits for
    // StartPass.
    if (m_activePassTime > 0)
        NewPass(false);
}

void PassInfo::MapJson(JsonFields& fields)
{
    fields(UnlockTimeKey, m_unlockPassTime)("ActivePassTime", m_activePassTime)("CurPassKey", m_curPassKey);
    fields("CurWeekTime", m_curWeekTime)("CurDayTime", m_curDayTime);
    m_dayTask.Map(fields, "DayTask");
    m_dayTaskProgress.Map(fields, "DayTaskProgress");
    m_weekTaskProgress.Map(fields, "WeekTaskProgress");
    m_passGotRecord.Map(fields, "PassGotRecord");
    fields("GotMoreCount", m_gotMoreCount)("PassId", m_passId)("Bought", m_bought);
}

bool PassInfo::IsUnlocked()
{
    if (!CommonUtils::GetLevelUnlockValue(PassGate))
        return false;
    // Zero means not unlocked yet. The first call past the gate fixes today's midnight as day 0,
    // so asking early or late shifts the whole calendar.
    if (m_unlockPassTime == 0)
        Change(m_unlockPassTime, Now().Date().ToFileTime());
    return true;
}

Row<PassConfig> PassInfo::GetCurPassConfig(double& remainSeconds) const
{
    const Season season = SeasonNow(m_unlockPassTime);
    // In a gap this runs to the end of the coming season, and after the last season it is
    // negative.
    remainSeconds = DateTime::FromFileTime(m_unlockPassTime).AddDays(season.EndDay).SecondsSince(Now());
    return season.Config;
}

std::string PassInfo::GetCurPasskey(int& id) const
{
    id = SeasonNow(m_unlockPassTime).Config->Id;
    return "permit_id_" + ToText(id);
}

bool PassInfo::IsShowPassBtn()
{
    if (!IsUnlocked() || !SeasonNow(m_unlockPassTime).IsRunning)
        return false;
    StartPass();
    return true;
}

void PassInfo::StartPass()
{
    const Rows<PassConfig>& seasons = Tables().GetPassConfigDic();
    // An unlocked pass still needs a row, because GetCurPasskey reads the id from the season's
    // config.
    if (!IsUnlocked() || seasons.empty())
        return;
    if (m_activePassTime <= 0)
    {
        // Only the first season's start is awaited here. Later seasons are noticed by NewPass
        // through their id.
        const DateTime start = DateTime::FromFileTime(m_unlockPassTime).AddDays(seasons.begin()->second.Unlocktime);
        if (Now() < start)
            return;
        Change(m_activePassTime, start.ToFileTime());
    }
    NewPass(false);
}

void PassInfo::NewPass(bool isInLine)
{
    int id = 0;
    std::string key = GetCurPasskey(id);
    // Makes repeated calls harmless within a season. As SeasonNow already names the coming season
    // in a gap, the change happens when the old one ends, not when the new one begins.
    if (id == m_passId)
        return;

    // The season is whole before anything is announced, because those who listen ask for the pass.
    m_curPassKey = std::move(key);
    m_passId = id;
    m_bought = false;
    const DateTime today = Rollover::Midnight(isInLine);
    NewWeek(MondayOf(today));
    NewDay(today);
    m_passGotRecord.Reset({});
    for (int level = 1; level <= ConstInt("PASS_MAX_Level"); ++level)
        m_passGotRecord.Set(level, Free, 0);

    // Spending the whole stock puts the new season at level 0. The id is already stored, so a
    // listener that comes back through StartPass stops at the check above.
    Player().UseRes(ResourceType::PassExp, Player().GetRes(ResourceType::PassExp), SpendSource::None);
    Save();
}

void PassInfo::DayCross(int /*crossDay*/, bool isInLine)
{
    // A new season stamps its own week and day, so the comparisons below then find them current
    // and do not draw the tasks twice.
    NewPass(isInLine);
    const DateTime today = Rollover::Midnight(isInLine);
    const bool isNewWeek = MondayOf(today).ToFileTime() != m_curWeekTime;
    // Stamps are compared instead of counting the days crossed, so an absence of several days
    // leads to a single draw.
    const bool isNewDay = today.ToFileTime() != m_curDayTime;
    if (isNewWeek)
        NewWeek(MondayOf(today));
    if (isNewDay)
        NewDay(today);
    if (isNewWeek || isNewDay)
        Save();
}

}
