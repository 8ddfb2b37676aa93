/*
 * Advances the running tweens once in each tweens phase and then clears out those that are over.
 * Steps taken over by a sequence leave the list too, since their sequence now holds and drives
 * them.
 */
#include "Engine/Tween/TweenState.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// A handle may outlive its tween, and a callback may hold that handle.
void DropCallbacks(TweenState& state)
{
    state.Ended = true;
    state.OnUpdate = state.OnComplete = {};
    for (const auto& step : std::exchange(state.Steps, {}))
        DropCallbacks(*step.State);
}

}

Tweens::Tweens()
{
    RunIn(Phase::Tweens, [this] { Step(); });
}

std::vector<Tween> Tweens::Of(const Object& owner) const
{
    std::vector<Tween> tweens;
    for (const auto& state : m_running)
    {
        // Steps are left out, because they are controlled through their sequence.
        if (state->Owner.Get() == &owner && !state->Ended && !state->Nested)
            tweens.push_back(Tween(state));
    }
    return tweens;
}

std::vector<Tween> Tweens::All() const
{
    std::vector<Tween> tweens;
    for (const auto& state : m_running)
    {
        if (state->IsActive() && !state->Nested)
            tweens.push_back(Tween(state));
    }
    return tweens;
}

void Tweens::KillAll(const Object& owner) const
{
    for (const Tween& tween : Of(owner))
        tween.Kill();
}

void Tweens::Step()
{
    const Clock& clock = Clock::Get();

    // Those made by a callback start in the next frame.
    for (size_t i = 0, count = m_running.size(); i < count; ++i)
    {
        // Callbacks may add to the list and move its storage, so the loop goes by index and refers
        // to the state itself.
        TweenState& state = *m_running[i];
        if (!state.IsActive() || state.Paused || state.Nested)
            continue;
        const double delta = clock.DeltaTime(state.Base);
        state.RunTo(state.Backwards ? std::max(state.Elapsed - delta, 0.0) : state.Elapsed + delta);
        // Paused rather than ended, so that it can be played forward again.
        if (state.Backwards && state.Elapsed == 0)
            state.Paused = true;
    }

    std::erase_if(m_running, [](const auto& state) {
        // This also marks a tween whose owner is gone as ended, which the next line relies on.
        // Nested ones keep their callbacks for their sequence.
        if (!state->Nested && !state->IsActive())
            DropCallbacks(*state);
        return state->Nested || state->Ended;
    });
}

}
