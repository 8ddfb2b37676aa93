#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Scene/SceneObject.h"

#include <array>

namespace Engine
{

/// The tree of everything on screen, and the per-frame calls of its components.
class Scene : public Service<Scene>
{
public:
    Scene();

    /// As large as the screen.
    SceneObject& Root() const { return *m_root; }

    /// A new object at the top of the tree.
    SceneObject& Create(std::string name) const { return Root().CreateChild(std::move(name)); }

    /// An object of that name anywhere in the tree, those at the top first.
    Ref<SceneObject> Find(std::string_view name) const;

    /// Tells every component that the application quits, then destroys the objects at the top, oldest first.
    void Quit();

private:
    friend class Component;

    struct Routine
    {
        Ref<Component> Owner;
        int Epoch;
        std::function<bool()> Step;
    };

    void StartTicking(Component& component);
    void RunFixedSteps();
    void RunTick(Component::Tick tick, void (Component::*hook)());
    void RunRoutines();

    Ref<SceneObject> m_root;
    std::array<std::vector<Ref<Component>>, Component::TickCount> m_ticking;
    std::vector<Routine> m_routines;
    double m_fixedTime = 0;
};

}
