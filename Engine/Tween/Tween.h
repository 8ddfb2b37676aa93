#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Clock.h"
#include "Engine/Tween/Ease.h"

#include <cmath>

namespace Engine
{

struct TweenState;

enum class LoopType
{
    Restart,
    Yoyo
};

/// A handle on a value that changes over time, or on a sequence of such. A tween starts by itself in the next tweens
/// phase and ends with its owner. Every operation on an empty handle or an ended tween does nothing.
class Tween
{
public:
    static constexpr int Endless = -1;

    Tween() = default;

    /// Calls `begin` once when it first runs, after its delay, and then `apply` with the eased progress.
    static Tween Custom(const Object& owner, double seconds, std::function<void()> begin,
                        std::function<void(double progress)> apply);

    /// From what `get` answers when the tween first runs, to `end`. For numbers, vectors and colours.
    template <class T, class Getter, class Setter>
    static Tween To(const Object& owner, Getter get, Setter set, T end, double seconds)
    {
        auto start = std::make_shared<T>();
        return Custom(
            owner, seconds, [start, get] { *start = get(); },
            [start, set, end](double progress) { set(progress == 1 ? end : Between(*start, end, progress)); });
    }

    /// Changes nothing; for its callbacks.
    static Tween Timer(const Object& owner, double seconds) { return Custom(owner, seconds, {}, {}); }

    /// An empty sequence, which takes tweens over through Append and Insert.
    static Tween Sequence(const Object& owner);

    Tween SetEase(Ease ease) const;
    Tween SetCurve(std::function<double(double)> curve) const;
    Tween SetDelay(double seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeBase(TimeBase base) const;

    /// Each replaces the callback set before. OnComplete runs after the last loop, when the tween has already ended.
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    Tween Append(const Tween& step) const;
    Tween AppendInterval(double seconds) const;
    Tween AppendCallback(Action callback) const;
    Tween Insert(double atSeconds, const Tween& step) const;

    /// Whether it has not ended; it may be paused or in its delay.
    bool IsActive() const;
    bool IsPlaying() const;

    void Play() const;
    void Pause() const;
    void TogglePause() const;
    void PlayForward() const;

    /// Runs back to its start, and pauses there.
    void PlayBackwards() const;

    /// Jumps to its start and pauses.
    void Rewind() const;
    void Restart() const;

    /// Ends it where it stands, without its callback.
    void Kill() const;

    /// Jumps to its end and runs its callback inside this call. An endless tween is only killed.
    void Complete() const;

private:
    friend class Tweens;

    explicit Tween(std::shared_ptr<TweenState> state) : m_state(std::move(state)) {}

    template <class T>
    static T Between(T from, T to, double progress)
    {
        if constexpr (std::is_integral_v<T>)
            return static_cast<T>(std::llround(from + (static_cast<double>(to) - from) * progress));
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(from + (to - from) * progress);
        else
            return from + (to - from) * static_cast<float>(progress);
    }

    Tween Change(const std::function<void(TweenState&)>& change) const;

    std::shared_ptr<TweenState> m_state;
};

/// Runs the tweens, oldest first. One that throws is logged and ended.
class Tweens : public Service<Tweens>
{
public:
    Tweens();

    size_t Count() const { return m_running.size(); }

    /// The active tweens of one owner, or of all; to kill, complete or rewind them.
    std::vector<Tween> Of(const Object& owner) const;
    std::vector<Tween> All() const;

    void KillAll(const Object& owner) const;

private:
    friend class Tween;

    void Step();

    std::vector<std::shared_ptr<TweenState>> m_running;
};

}
