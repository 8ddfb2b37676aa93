#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{

/// Puts a layout of the test's own on the screen. It may use the kit and every asset of the game.
inline Engine::SceneObject& ShowLayout(std::string_view source)
{
    const TemporaryFolder folder;
    const Engine::AssetEntry entry{"Test", "Test.xml", folder.Path() + "/Test.xml"};
    Engine::Files::WriteAtomically(entry.Path, source);
    return Engine::Template(entry).Instantiate(Engine::Scene::Get().Root());
}

}
