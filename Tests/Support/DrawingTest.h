#pragma once

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Graphics/Screenshot.h"
#include "Tests/Support/RuntimeTest.h"

#include <fmt/format.h>

namespace Tests
{

/// A test that puts graphics on the screen and looks at the result.
class DrawingTest : public RuntimeTest
{
protected:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    /// A component whose fields are set as a layout would set them.
    template <class T>
    static T& Attach(Engine::SceneObject& node, const Attributes& attributes = {})
    {
        node.SetActive(false);
        T& component = node.AddComponent<T>();
        Engine::Fields fields(component);
        for (const auto& [name, value] : attributes)
            fields.Set(name, value);
        node.SetActive(true);
        return component;
    }

    /// The same on a new object.
    template <class T>
    static T& Put(Engine::Vec2 position, Engine::Vec2 size, const Attributes& attributes = {},
                  Engine::SceneObject& parent = Engine::Scene::Get().Root())
    {
        Engine::SceneObject& node = parent.CreateChild("Drawn");
        node.SetSize(size);
        node.SetLocalPosition(position);
        return Attach<T>(node, attributes);
    }

    /// "#rrggbb" at a point of the screen.
    static std::string ColorAt(const Engine::Pixels& picture, Engine::Vec2 point)
    {
        const Engine::PixelSize pixel(Engine::Vec2(picture.Size) / 2.F + Engine::Vec2(point.x, -point.y));
        const Engine::Color32 color = picture.At(pixel.x, pixel.y);
        return fmt::format("#{:02x}{:02x}{:02x}", color.R, color.G, color.B);
    }
};

}
