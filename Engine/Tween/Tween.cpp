/*
 * Creates tweens and changes them through their handles. Custom makes the shared TweenState and
 * lists it with Tweens, which runs it from then on. The setters and controls go through Change,
 * which skips empty handles and ended tweens and returns a handle for chaining. A sequence is a
 * timer of no length that grows as Insert takes over other tweens.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenState.h"

#include <algorithm>

namespace Engine
{

Tween Tween::Custom(const Object& owner, double seconds, std::function<void()> begin, std::function<void(double)> apply)
{
    auto state = std::make_shared<TweenState>();
    state->Owner = owner;
    // A negative or NaN duration becomes 0, and such a tween arrives as soon as its delay is over.
    state->Duration = seconds > 0 ? seconds : 0;
    state->Begin = std::move(begin);
    state->Apply = std::move(apply);
    Tweens::Get().m_running.push_back(state);
    return Tween(std::move(state));
}

Tween Tween::Sequence(const Object& owner)
{
    return Timer(owner, 0);
}

Tween Tween::Change(const std::function<void(TweenState&)>& change) const
{
    Tween handle = *this; // A callback may overwrite the handle that this was called on.
    if (IsActive())
        change(*handle.m_state);
    return handle;
}

Tween Tween::SetEase(Ease ease) const
{
    return Change([=](TweenState& state) { state.Easing = ease; });
}

Tween Tween::SetCurve(std::function<double(double)> curve) const
{
    // Capturing by reference is enough, since Change runs the lambda before it returns.
    return Change([&](TweenState& state) { state.Curve = std::move(curve); });
}

Tween Tween::SetDelay(double seconds) const
{
    return Change([=](TweenState& state) { state.Delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    return Change([=](TweenState& state) {
        // Zero loops would leave nothing to play. A negative count stays and means endless.
        state.Loops = count == 0 ? 1 : count;
        state.Looping = type;
    });
}

Tween Tween::SetTimeBase(TimeBase base) const
{
    return Change([=](TweenState& state) { state.Base = base; });
}

Tween Tween::OnUpdate(Action callback) const
{
    return Change([&](TweenState& state) { state.OnUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const
{
    return Change([&](TweenState& state) { state.OnComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const
{
    // The current duration is where the last step ends: steps of 1 and 2 seconds land at 0 and 1,
    // and the sequence grows to 3.
    return Insert(IsActive() ? m_state->Duration : 0, step);
}

Tween Tween::AppendInterval(double seconds) const
{
    return Change([=](TweenState& state) { state.Duration += std::max(seconds, 0.0); });
}

Tween Tween::AppendCallback(Action callback) const
{
    // The callback becomes the completion of a timer of no length. On an inactive sequence it is
    // dropped.
    return IsActive() ? Append(Timer(*m_state->Owner, 0).OnComplete(std::move(callback))) : *this;
}

Tween Tween::Insert(double atSeconds, const Tween& step) const
{
    return Change([&](TweenState& state) {
        // A step belongs to one sequence at most. The exchange must come last, because it marks
        // the step as taken and a refused one must stay free.
        if (!step.IsActive() || step.m_state == m_state || std::exchange(step.m_state->Nested, true))
            return;
        step.m_state->Loops = std::max(step.m_state->Loops, 1); // Nothing could follow an endless step.
        // The upper bound puts a step behind those of the same time, so they run in the order they
        // were inserted.
        const auto place = std::ranges::upper_bound(state.Steps, atSeconds, {}, &TweenState::Step::At);
        state.Steps.insert(place, {atSeconds, step.m_state});
        // The step's length is read only here, so its delay and loops must be set beforehand.
        // Inserted at 2 with a delay of 0.5 and two loops of 1 second, it stretches the sequence
        // to 4.5.
        state.Duration = std::max(state.Duration, atSeconds + step.m_state->Length());
    });
}

bool Tween::IsActive() const
{
    return m_state && m_state->IsActive();
}

bool Tween::IsPlaying() const
{
    return IsActive() && !m_state->Paused;
}

void Tween::Play() const
{
    Change([](TweenState& state) { state.Paused = false; });
}

void Tween::Pause() const
{
    Change([](TweenState& state) { state.Paused = true; });
}

void Tween::TogglePause() const
{
    Change([](TweenState& state) { state.Paused = !state.Paused; });
}

void Tween::PlayForward() const
{
    Change([](TweenState& state) { state.Backwards = false; }).Play();
}

void Tween::PlayBackwards() const
{
    Change([](TweenState& state) { state.Backwards = true; }).Play();
}

void Tween::Rewind() const
{
    Change([](TweenState& state) {
        // Elapsed includes the delay, so a restarted tween waits through it again.
        state.Elapsed = 0;
        state.Reset();
    }).Pause();
}

void Tween::Restart() const
{
    Rewind();
    PlayForward();
}

void Tween::Kill() const
{
    // Only marks the state; Tweens removes it at the end of its next step.
    Change([](TweenState& state) { state.Ended = true; });
}

void Tween::Complete() const
{
    Change([](TweenState& state) {
        // On arrival RunTo ends the tween and runs OnComplete, after which Kill finds nothing to
        // do.
        if (state.Loops > 0)
            state.RunTo(state.Length());
    }).Kill();
}

}
