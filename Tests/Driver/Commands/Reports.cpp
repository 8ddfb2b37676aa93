/*
 * Reports the state of the running game without changing it. The object tree and the counts go to
 * standard output, the counts as one JSON line gathered from the clock, the player's level, the
 * live counts, the asset system and the session. A screenshot goes to the named file instead.
 */
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/JsonData.h"
#include "Engine/UI/Graphics/Screenshot.h"
#include "Engine/UI/Graphics/Text.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Tests/Driver/Counts.h"
#include "Tests/Driver/Paths.h"
#include "Tests/Driver/Script.h"

#include <iostream>

namespace Driver
{
namespace
{

void PrintTree(const SceneObject& node, size_t depth)
{
    std::cout << std::string(2 * depth, ' ') << node.Name;
    // A line break in a text is written as a backslash and an n, so that each object keeps to one
    // line.
    if (const auto* text = node.FindComponent<Text>())
        std::cout << " \"" << Replace(text->GetText(), "\n", "\\n") << '"';
    std::cout << '\n';
    for (const SceneObject* child : node.Children())
    {
        // The first node comes from FindVisible, which passes through active children, so the
        // child's own flag is enough at each level below.
        if (child->IsActive())
            PrintTree(*child, depth + 1);
    }
}

void PrintStats(Session& session, const Arguments& /*arguments*/)
{
    JsonData stats;
    stats.Set("frames", Clock::Get().FrameCount());
    stats.Set("level", Game::Player().LevelInfo->LevelId());
    for (const auto& [name, count] : LiveCounts())
        stats.Set(name, count);
    stats.Set("assets", static_cast<int64_t>(AssetSystem::Get().LoadedCount()));
    // The shift divides by 1024 and drops the rest: 2047 KiB is reported as 1.
    stats.Set("residentMiB", ResidentKiB() >> 10);
    stats.Set("errors", session.ErrorCount());
    std::cout << stats.ToJson() << '\n';
}

const bool Added = AddCommands({
    {"tree PATH", "print its visible objects with their texts",
     [](Session&, const Arguments& arguments) { PrintTree(FindVisible(arguments[0]), 0); }},
    {"shot FILE.png", "draw this frame", [](Session&, const Arguments& arguments) { SaveScreenshot(arguments[0]); }},
    {"stats", "print counts as one JSON line", PrintStats},
});

}
}
