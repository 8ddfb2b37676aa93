/*
 * Advances game time, real time and the calendar together, once per call of Advance.
 */
#include "Engine/Core/Clock.h"

#include <algorithm>
#include <chrono>

namespace Engine
{
namespace
{

/// After a stall the game goes on where it was instead of leaping.
constexpr double LongestGameStep = 1.0 / 3;

DateTime MachineNow()
{
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

}

Clock::Clock() : m_now(MachineNow()) {}

void Clock::SetTimeScale(double scale)
{
    // A negative scale or NaN becomes 0, so game time never runs backwards.
    m_timeScale = scale > 0 ? scale : 0;
}

void Clock::SetNow(DateTime now)
{
    m_setTo = m_now = now;
    m_setAt = m_realTime;
}

void Clock::Advance(double realSeconds)
{
    ++m_frameCount;
    m_realDelta = realSeconds;
    // At scale 0.5, a stall of 2 s moves game time by 1/6 s, but real time by 2.
    m_delta = std::min(realSeconds, LongestGameStep) * m_timeScale;
    m_realTime += m_realDelta;
    m_time += m_delta;
    m_now = m_setTo ? m_setTo->AddSeconds(m_realTime - m_setAt) : MachineNow();
}

}
