#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Service.h"

#include <optional>

namespace Engine
{

/// Which seconds something counts.
enum class TimeBase
{
    Scaled, ///< Game time, which follows the time scale and may stand still.
    Real,
};

/// The only source of time. All spans are seconds.
class Clock : public Service<Clock>
{
public:
    static constexpr double FixedDeltaTime = 0.02;

    Clock();

    /// Since the runtime began.
    double Time(TimeBase base = TimeBase::Scaled) const { return base == TimeBase::Real ? m_realTime : m_time; }

    /// The length of this frame.
    double DeltaTime(TimeBase base = TimeBase::Scaled) const { return base == TimeBase::Real ? m_realDelta : m_delta; }
    int64_t FrameCount() const { return m_frameCount; }

    /// A new scale counts from the next frame on.
    double TimeScale() const { return m_timeScale; }
    void SetTimeScale(double scale);

    /// The calendar, as of this frame's beginning.
    DateTime Now() const { return m_now; }

    /// Cuts the calendar loose from the machine's: from here on it follows the frames.
    void SetNow(DateTime now);

private:
    friend class Runtime;

    void Advance(double realSeconds);

    double m_time = 0;
    double m_realTime = 0;
    double m_delta = 0;
    double m_realDelta = 0;
    double m_timeScale = 1;
    int64_t m_frameCount = 0;
    DateTime m_now;
    std::optional<DateTime> m_setTo;
    double m_setAt = 0;
};

/// The calendar.
inline DateTime Now()
{
    return Clock::Get().Now();
}

}
