#pragma once

#include "Engine/Tween/Tween.h"

namespace Engine
{

/// What a Tween handle points at.
struct TweenState
{
    struct Step
    {
        double At;
        std::shared_ptr<TweenState> State;
    };

    Ref<const Object> Owner;
    std::function<void()> Begin;
    std::function<void(double)> Apply;
    std::function<double(double)> Curve;
    Action OnUpdate;
    Action OnComplete;
    std::vector<Step> Steps; ///< A sequence's, by time.

    double Duration = 0; ///< Of one loop.
    double Delay = 0;
    double Elapsed = 0; ///< The delay included.
    Ease Easing = Ease::Default;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    TimeBase Base = TimeBase::Scaled;
    bool Paused = false;
    bool Backwards = false;
    bool Nested = false;
    bool Ended = false;

    bool IsActive() const { return !Ended && Owner; }

    /// The delay and all loops; infinite for an endless tween.
    double Length() const;

    /// Shows the state at `elapsed`, and answers whether that is the end.
    bool Seek(double elapsed);

    /// Moves a tween that is no step of a sequence, and ends it on arrival.
    void RunTo(double elapsed);

    /// Shows the start again, if it has ever run.
    void Reset();

private:
    void Show(double time);
    void ShowSteps(double time);

    double m_loop = 0;
    double m_shown = 0;
    bool m_begun = false;
    bool m_touched = false;
    bool m_arrived = false;
};

}
