#include "Engine/Core/Random.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/UI/Graphics/Graphic.h"
#include "Framework/Runtime/UI/UIManager.h"
#include "Tests/Driver/Finger.h"
#include "Tests/Driver/Script.h"

#include <map>

namespace Driver
{
namespace
{

/// Any control that a touch can reach is as likely as any other, however small it is.
Ref<SceneObject> PickTarget(Random& chance)
{
    std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder();
    std::erase_if(graphics, [](const PlacedGraphic& graphic) { return !graphic.Shown->TouchTarget; });
    while (!graphics.empty())
    {
        const auto picked = graphics.begin() + chance.Range(0, static_cast<int>(graphics.size()));
        SceneObject& node = picked->Shown->Node();
        const Rect rect = node.ScreenRect();
        const Vec2 point = rect.Min + rect.Size() * Vec2(chance.Value(), chance.Value());
        if (TouchTargetAt(point).Get() == picked->Shown && FindTouchPoint(node))
            return node;
        graphics.erase(picked);
    }
    return nullptr;
}

/// The less touched of a few, which keeps it on a screen that is hard to get to, and off the ways out.
Ref<SceneObject> PickFreshTarget(Random& chance, std::map<std::string, int>& touchCounts)
{
    Ref<SceneObject> best = PickTarget(chance);
    if (!best)
        return nullptr;
    for (int others = chance.Range(0, 4); others > 0; --others)
    {
        if (const Ref<SceneObject> other = PickTarget(chance);
            other && touchCounts[other->Path()] < touchCounts[best->Path()])
            best = other;
    }
    ++touchCounts[best->Path()];
    return best;
}

void Monkey(Session& session, const Arguments& arguments)
{
    Random& chance = Random::Get();
    std::map<std::string, int> touchCounts;
    for (int touches = ParseInt(arguments[0]); touches > 0; --touches)
    {
        // It does not wait for animations, which is how it finds what a careful player would not.
        session.Step(chance.Range(1, 25));

        // Now and then it looks away, or no dungeon run would reach its end.
        if (chance.Value() < 0.004)
            session.Wait(chance.Range(5.0, 45.0));
        const Ref<SceneObject> target = PickFreshTarget(chance, touchCounts);
        if (!target)
            continue;
        const double manner = chance.Value();
        if (manner < 0.88)
            Tap(session, *target);
        else if (manner < 0.93)
            Hold(session, *target, chance.Range(0.4, 1.5));
        else
            Drag(session, *target, Vec2(chance.Range(-300, 300), chance.Range(-400, 400)));
    }
    session.WaitUntil([] { return !Screens().HaveProcessingView(); }, "the views to come to rest");
}

const bool Added = AddCommands({
    {"monkey TAPS", "random taps, holds and drags on what is visible", Monkey},
    {"seed NUMBER", "start the random numbers anew, until the next restart",
     [](Session&, const Arguments& arguments) { Random::Get().Seed(ParseInt(arguments[0])); }},
});

}
}
