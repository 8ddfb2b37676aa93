#include "Engine/Input/Input.h"
#include "Tests/Driver/Finger.h"
#include "Tests/Driver/Paths.h"
#include "Tests/Driver/Script.h"

namespace Driver
{
namespace
{

void Type(Session& session, const Arguments& arguments)
{
    Tap(session, FindVisible(arguments[0]));
    Input& input = Input::Get();
    if (!input.WantsText())
        throw Error("it takes no text");
    input.PressKey(EditKey::SelectAll);
    input.Type(arguments[1]);
    input.PressKey(EditKey::Enter);
    session.Step();
}

const bool Added = AddCommands({
    {"tap PATH", "touch and let go",
     [](Session& session, const Arguments& arguments) { Tap(session, FindVisible(arguments[0])); }},
    {"hold PATH SECONDS", "touch, wait and let go",
     [](Session& session, const Arguments& arguments) {
         Hold(session, FindVisible(arguments[0]), ParseDouble(arguments[1]));
     }},
    {"drag PATH DX DY", "touch, move by so many units (y is up), rest and let go",
     [](Session& session, const Arguments& arguments) {
         Drag(session, FindVisible(arguments[0]), {ParseFloat(arguments[1]), ParseFloat(arguments[2])});
     }},
    {"type PATH TEXT", "replace a field's text", Type},
});

}
}
