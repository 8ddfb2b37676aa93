#include "Engine/Input/Input.h"
#include "Framework/Runtime/UI/UIView.h"
#include "Tests/Driver/Finger.h"
#include "Tests/Driver/Paths.h"
#include "Tests/Driver/Script.h"

namespace Driver
{
namespace
{

/// The object that a script's touch names, once the view that it lies in has finished opening: a view drops a close
/// that comes during its open animation, and the line would seem to succeed.
SceneObject& Reach(Session& session, std::string_view path)
{
    if (const Ref<UIView> view = FindVisible(path).GetComponentInParent<UIView>())
        session.WaitUntil([&] { return !view || !view->IsOpening(); },
                          Format("{0} to finish opening", view->GetName()));
    return FindVisible(path);
}

void Type(Session& session, const Arguments& arguments)
{
    Tap(session, Reach(session, arguments[0]));
    Input& input = Input::Get();
    if (!input.WantsText())
        throw Error("it takes no text");
    input.PressKey(EditKey::SelectAll);
    input.Type(arguments[1]);
    input.PressKey(EditKey::Enter);
    session.Step();
}

const bool Added = AddCommands({
    {"tap PATH", "touch and let go, once the view that it lies in has opened",
     [](Session& session, const Arguments& arguments) { Tap(session, Reach(session, arguments[0])); }},
    {"hold PATH SECONDS", "touch, wait and let go",
     [](Session& session, const Arguments& arguments) {
         Hold(session, Reach(session, arguments[0]), ParseDouble(arguments[1]));
     }},
    {"drag PATH DX DY", "touch, move by so many units (y is up), rest and let go",
     [](Session& session, const Arguments& arguments) {
         Drag(session, Reach(session, arguments[0]), {ParseFloat(arguments[1]), ParseFloat(arguments[2])});
     }},
    {"type PATH TEXT", "replace a field's text", Type},
});

}
}
