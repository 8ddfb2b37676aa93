/*
 * Keeps the next moment to report in m_next and checks it against the calendar on each tick and at
 * the timer's end. Arm sets the timer, and Look either arms it again or reports.
 */
#include "Game/Views/Main/DayClock.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Numbers.h"
#include "Framework/Runtime/TimeManager.h"

#include <cmath>

namespace Game::inline Views
{
namespace
{

DateTime Next(int hour)
{
    const DateTime today = Now().Date(hour);
    // At the exact hour the answer is already tomorrow's. The day is added from noon, because 24
    // hours after midnight can still be the same date when the clocks change.
    return Now() < today ? today : Now().Date(12).AddDays(1).Date(hour);
}

}

DayClock::DayClock(std::string timerName, int hour, Callback<int> onCross, Action everySecond)
    : m_timerName(std::move(timerName)), m_hour(hour), m_onCross(std::move(onCross)),
      m_everySecond(std::move(everySecond)), m_next(Next(hour))
{
    Arm();
}

void DayClock::Arm()
{
    const auto tick = [this] {
        // A failure would end the timer, and with it every later rollover.
        Guarded(m_everySecond);
        if (Now() >= m_next)
            Look();
    };
    // Rounded up, so that the timer does not end a fraction of a millisecond early.
    const int64_t milliseconds = std::max<int64_t>(1, ToLong(std::ceil(m_next.SecondsSince(Now()) * 1000)));
    Timers().StopTimer(m_timerName);
    Timers().AddCountdownTicker(m_timerName, milliseconds, {this, tick}, {this, &DayClock::Look}, 1000, true);
}

void DayClock::Look()
{
    if (Now() < m_next)
        return Arm();
    // The next moment is set and the timer armed before the report, so a callback that fails
    // cannot stop the clock. If Tuesday's midnight is noticed on Thursday, m_next is Friday's, and
    // 3 is reported.
    const DateTime reached = std::exchange(m_next, Next(m_hour));
    Arm();
    Guarded([&] { m_onCross(m_next.DaysSince(reached)); });
}

}
