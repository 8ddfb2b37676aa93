#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Scene/Component.h"

namespace Engine
{

/// The side of a component that has a timeline.
class Animated
{
protected:
    ~Animated() = default;

    /// Thirty sixtieths must make half a second, however they were rounded.
    static constexpr double Rounding = 1e-9;

private:
    friend class Animations;

    virtual void Advance(double seconds) = 0;

    bool m_listed = false;
};

/// Advances rigs and clips on game time, whether or not anything is drawn. Hidden ones stand still and cost nothing.
class Animations : public Service<Animations>
{
public:
    Animations();

    /// From the component's OnEnable; it is dropped when it stops running.
    void Add(Component& component, Animated& timeline);

private:
    struct Entry
    {
        Ref<Component> Owner;
        Animated* Timeline;
    };

    void Step();

    std::vector<Entry> m_entries;
};

}
