#pragma once

#include "Engine/Core/Clock.h"
#include "Game/Namespaces.h"

namespace Game::inline BattleLogic
{

/// Game seconds since the scene was loaded.
inline double SceneTime()
{
    return Clock::Get().Time();
}

/// When something was last done. What was never done is ready.
class Cooldown
{
public:
    void Start() { m_last = SceneTime(); }

    /// At least `seconds` since it was last done.
    bool HasLasted(double seconds) const { return !m_last || SceneTime() - *m_last >= seconds - Rounding; }

    /// More than `seconds`: what is due at exactly that time waits for the next frame.
    bool HasLastedMoreThan(double seconds) const { return !m_last || SceneTime() - *m_last > seconds + Rounding; }

    /// For something done `perSecond` times a second; never at a rate of 0 or less.
    bool IsReadyAtRate(double perSecond) const { return perSecond > 0 && HasLasted(1 / perSecond); }

private:
    /// Sixty sixtieths must make a second, however they were rounded.
    static constexpr double Rounding = 1e-7;

    std::optional<double> m_last;
};

}
