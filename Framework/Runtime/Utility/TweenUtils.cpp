/*
 * Holds what the other tween helpers rest on: the guard around callbacks, sequences kept by name,
 * and the controls to play, pause, delay and kill. The named sequences live in one shared
 * registry, where CreateSequence must come before tweens are added, since a lookup never creates
 * an entry. The guard is applied wherever OnUpdateAction or OnCompleteAction attaches a callback.
 */
#include "Framework/Runtime/Utility/TweenUtils.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Scene.h"

namespace Framework::Runtime::TweenUtils
{
namespace
{

constexpr double InsertionTime = 0.3;

struct Registry : Service<Registry>
{
    OrderedMap<std::string, Tween> Sequences;
};

}

template <class... Arguments>
Callback<Arguments...> Logged(Callback<Arguments...> callback)
{
    // An empty callback stays empty; wrapped, it would look usable and then call nothing.
    if (!callback)
        return {};
    return Unowned{[callback = std::move(callback)](Arguments... arguments) {
        try
        {
            callback(arguments...);
        }
        catch (const std::exception& failure)
        {
            Log::Error(failure.what());
        }
    }};
}

// The template's body is in this source file, so each signature used elsewhere must be
// instantiated here. A new one, such as Callback<float>, needs its own line or it will not link.
template Action Logged(Action);
template Callback<int> Logged(Callback<int>);

Tween CreateSequence(const std::string& name)
{
    auto& sequences = Registry::Get().Sequences;
    // A second call with the same name returns the sequence already there, with the steps it has.
    // To begin afresh, Remove the name first.
    if (!sequences.Find(name))
        sequences.Set(name, Tween::Sequence(Scene::Get().Root()));
    return sequences.At(name);
}

Tween GetSequence(const std::string& name)
{
    const Tween* sequence = Registry::Get().Sequences.Find(name);
    return sequence ? *sequence : Tween();
}

void Remove(const std::string& name)
{
    // Drops only the entry: the sequence is neither killed nor completed here.
    Registry::Get().Sequences.Erase(name);
}

void AddTweener(const std::string& name, const Tween& tweener)
{
    // GetSequence returns a copy, so this relies on copies of a Tween standing for the same
    // sequence.
    GetSequence(name).Append(tweener);
}

void InsertTweener(const std::string& name, const Tween& tweener)
{
    GetSequence(name).Insert(InsertionTime, tweener);
}

void Play(const std::string& name, bool reverse, Action onFinish)
{
    const Tween sequence = GetSequence(name);
    if (onFinish)
        sequence.AppendCallback(std::move(onFinish));
    reverse ? sequence.PlayBackwards() : sequence.PlayForward();
}

Tween DoPlay(const Tween& tween)
{
    tween.Play();
    return tween;
}

void DoPause(const Tween& tween)
{
    tween.Pause();
}

void DoKill(const Tween& tween, bool complete)
{
    complete ? tween.Complete() : tween.Kill();
}

void DoKill(const SceneObject& node, bool complete)
{
    // Covers the tweens registered for this very node; those of its children are not looked up
    // here.
    for (const Tween& tween : Tweens::Get().Of(node))
        DoKill(tween, complete);
}

void DoDelay(const Tween& tween, double delay)
{
    tween.SetDelay(delay);
}

Tween OnUpdateAction(const Tween& tween, Action callback)
{
    return tween.OnUpdate(Logged(std::move(callback)));
}

Tween OnCompleteAction(const Tween& tween, Action callback)
{
    return tween.OnComplete(Logged(std::move(callback)));
}

void StopAllTweener()
{
    for (const Tween& tween : Tweens::Get().All())
        tween.Rewind();
}

void PlayTweenAnimations(const SceneObject& node)
{
    for (const auto& player : node.GetComponentsInChildren<ClipPlayer>())
    {
        if (player->HasClip())
            player->Play();
    }
}

}
