/*
 * Turns an elapsed time into what a tween shows. RunTo guards a top-level tween against exceptions
 * and completes it; Seek finds the loop and the time within it; Show applies the eased value and
 * passes the time on to the steps. ShowSteps calls Seek on each step in turn, so sequences nest to
 * any depth.
 */
#include "Engine/Tween/TweenState.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Thirty sixtieths must make half a second, however they were rounded.
constexpr double Rounding = 1e-9;

}

double TweenState::Length() const
{
    return Loops < 0 ? std::numeric_limits<double>::infinity() : Delay + Duration * Loops;
}

bool TweenState::Seek(double elapsed)
{
    // An endless tween has infinite length and so never arrives.
    const bool atEnd = elapsed >= Length() - Rounding;
    Elapsed = atEnd ? Length() : elapsed;
    // Reached while waiting, or when played back past the start, which then has to be shown again.
    if (!atEnd && Elapsed < Delay)
    {
        Reset();
        return false;
    }

    m_touched = true;
    if (!std::exchange(m_begun, true) && Begin)
        Begin();

    const double played = Elapsed - Delay;
    // At the end the division would give one loop too many: three loops of 2 seconds end at 6, and
    // 6 / 2 is 3, but the last index is 2.
    const double loop = atEnd ? Loops - 1 : Duration > 0 ? std::floor(played / Duration) : 0;
    const auto isMirrored = [this](double index) { return Looping == LoopType::Yoyo && std::fmod(index, 2) == 1; };
    if (loop > m_loop && !Steps.empty())
    {
        // The steps of the loop that ends here still get their last say.
        ShowSteps(isMirrored(m_loop) ? 0 : Duration);
        // A time of -1 lies before the steps, which resets them for the next loop.
        if (Looping == LoopType::Restart)
            ShowSteps(-1);
    }
    m_loop = loop;

    const double time = atEnd ? Duration : played - loop * Duration;
    Show(isMirrored(loop) ? Duration - time : time);
    // A callback run by Show may have killed this tween.
    if (!Ended)
        OnUpdate();
    return atEnd;
}

void TweenState::RunTo(double elapsed)
{
    bool arrived = false;
    if (!Guarded([&] { arrived = Seek(elapsed); }))
        Ended = true;
    // Ended is set before the callback runs, and a tween killed during Seek does not complete.
    if (arrived && !std::exchange(Ended, true))
        Guarded(std::exchange(OnComplete, {}));
}

void TweenState::Reset()
{
    // A tween that has not begun has read no start value, so it must not write one.
    if (!std::exchange(m_touched, false))
        return;
    m_arrived = false;
    m_loop = 0;
    if (Apply)
        Apply(0);
    ShowSteps(-1);
}

void TweenState::Show(double time)
{
    const double progress = Duration > 0 ? time / Duration : 1;
    if (Apply)
        Apply(Curve ? Curve(progress) : Evaluate(Easing, progress));
    ShowSteps(time);
}

void TweenState::ShowSteps(double time)
{
    // Going back, the earliest step must write last. A copy, because a callback may add steps.
    std::vector<Step> steps = Steps;
    if (time < std::exchange(m_shown, time))
        std::ranges::reverse(steps);

    for (const auto& [at, step] : steps)
    {
        // A finished step is left alone, so it does not overwrite later ones or complete twice.
        // Seeking it back before its end clears the flag, and it can complete again.
        const bool past = time - at >= step->Length() - Rounding;
        if (Ended || !step->IsActive() || (past && step->m_arrived))
            continue;
        step->m_arrived = step->Seek(time - at);
        if (step->m_arrived)
            step->OnComplete();
    }
}

}
