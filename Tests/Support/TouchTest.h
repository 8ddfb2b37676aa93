#pragma once

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Template.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{

/// A test with a layout of its own on the screen, and a pointer.
class TouchTest : public RuntimeTest
{
protected:
    /// Starts a new runtime whose only layout is this one, and lays it out.
    Engine::SceneObject& Show(const std::string& layout, const std::string& kit = "<Kit/>")
    {
        UseAssets({{"Layouts/Screen.xml", "template", layout}, {"Layouts/Kit/kit.xml", "template", kit}});
        auto& root =
            Engine::AssetSystem::Get().Load<Engine::Template>("Screen")->Instantiate(Engine::Scene::Get().Root());
        Step();
        return root;
    }

    void MoveTo(Engine::Vec2 point)
    {
        Engine::Input::Get().MovePointer(point);
        Step();
    }

    void PressAt(Engine::Vec2 point)
    {
        MoveTo(point);
        Engine::Input::Get().Press();
        Step();
    }

    void Release()
    {
        Engine::Input::Get().Release();
        Step();
    }
};

}
