/*
 * Adds one command that puts a single layout on the screen, and one that loads every layout
 * outside the kit and reports all failures together.
 */
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Template.h"
#include "Engine/Layouts/Kit.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Runtime/UI/LocalizedUIItem.h"
#include "Tests/Driver/Script.h"

namespace Driver
{
namespace
{

void Show(Session& session, const Arguments& arguments)
{
    // The last stage goes before the new one is made, as both bear the name by which it is found.
    Destroy(Scene::Get().Root().Find("Shown"));
    SceneObject& stage = Scene::Get().Create("Shown");
    stage.SetSize(ScreenSize);
    SceneObject& shown = AssetSystem::Get().Load<Template>(arguments[0])->Instantiate(stage);
    shown.Name = arguments[0];
    LocalizedUIItem::LocalizeAll(shown);
    session.Step();
}

void CheckLayouts(Session& /*session*/, const Arguments& /*arguments*/)
{
    std::vector<std::string> mistakes;
    for (const AssetEntry& entry : AssetSystem::Get().Entries())
    {
        // Caught inside the loop, so that one broken layout does not hide the mistakes in those
        // after it.
        try
        {
            if (entry.Kind == Template::Kind && !Kit::IsKitFile(entry))
                AssetSystem::Get().Load<Template>(entry.Name);
        }
        catch (const Error& failure)
        {
            mistakes.emplace_back(failure.what());
        }
    }
    if (!mistakes.empty())
        throw Error("\n" + Join(mistakes, "\n"));
}

const bool Added = AddCommands({
    {"show LAYOUT", "put a layout in front of all else, in place of the last one shown", Show},
    {"layouts", "fail unless every layout loads", CheckLayouts},
});

}
}
