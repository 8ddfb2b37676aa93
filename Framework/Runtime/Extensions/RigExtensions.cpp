/*
 * Plays rig animations by name and reports when they end. Each play clears the graphic first,
 * settles which animation the name stands for, and only then starts it. Completion and event
 * callbacks are listeners on the graphic that take themselves off when the play completes, so a
 * play that is cut short leaves them in place.
 */
#include "Framework/Runtime/Extensions/RigExtensions.h"

namespace Framework::Runtime::inline Extensions::RigExtensions
{
namespace
{

constexpr double FlickerSeconds = 0.3;

const RigAnimation* FindOrFirst(const RigGraphic& graphic, std::string_view name)
{
    const Rig* rig = graphic.GetRig().get();
    if (!rig || rig->Animations().empty())
        return nullptr;
    const RigAnimation* named = rig->FindAnimation(name);
    // An unknown name is not an error: on a rig whose first animation is "idle", asking for "run"
    // gives "idle".
    return named ? named : &rig->Animations().front();
}

void WatchCompletion(RigGraphic& graphic, const std::string& name, const Action& onFinished)
{
    // The listener must know its own id to remove itself, so the id is read before Add hands it
    // out. No other listener may be added between the two.
    const auto watch = [&graphic, name, onFinished, id = graphic.CompleteListeners.NextId()](const RigAnimation& done) {
        if (done.Name != name)
            return;
        graphic.CompleteListeners.Remove(id);
        onFinished();
    };
    graphic.CompleteListeners.Add({&graphic, watch});
}

}

float GetAnimationDuration(const RigGraphic& graphic, std::string_view animationName)
{
    const RigAnimation* animation = graphic.GetRig() ? graphic.GetRig()->FindAnimation(animationName) : nullptr;
    return animation ? static_cast<float>(animation->Duration) : 0;
}

const RigAnimation* PlayAnimation(RigGraphic& graphic, std::string_view animationName, bool loop, Action onFinished)
{
    graphic.ClearAnimation();
    graphic.StartingLoop = loop;
    const RigAnimation* animation = FindOrFirst(graphic, animationName);
    if (!animation)
        return nullptr;
    // Waits for the name that was found, not the one asked for. After a fallback from "run" to
    // "idle", no completion named "run" would come.
    if (onFinished && !loop)
        WatchCompletion(graphic, animation->Name, onFinished);
    return graphic.SetAnimation(animation->Name, loop);
}

void PlayAnimationEx(RigGraphic& graphic, std::string_view animName, bool loop, Callback<const std::string&> action,
                     Action onFinish)
{
    if (loop && !graphic.GetRig())
        onFinish();
    else if (loop)
        PlayAnimation(graphic, animName, true);
    else if (!FindOrFirst(graphic, animName))
        throw Error(graphic.Node().Path() + " has no animation to play");
    else
    {
        // The forwarder is added while this lambda is built, before the animation starts, so it
        // hears the events from the beginning. Only a completion removes it, which is why a rig
        // with nothing to play is turned away above.
        const auto finish = [&graphic, onFinish, forwarder = graphic.EventListeners.Add(std::move(action))] {
            graphic.EventListeners.Remove(forwarder);
            onFinish();
        };
        PlayAnimation(graphic, animName, false, {&graphic, finish});
    }
}

Tween PlayColorFlicker(RigGraphic& graphic, Color color)
{
    graphic.SetColor(color);
    // The timer changes nothing while it runs; its completion after 0.3 s puts the default colour
    // back.
    return Tween::Timer(graphic, FlickerSeconds).OnComplete({&graphic, [&graphic] { graphic.SetColor({}); }});
}

void RigResetPose(RigGraphic& graphic)
{
    graphic.ClearAnimation();
}

}
