#pragma once

#include "Engine/UI/Layout/LayoutSystem.h"

namespace Engine
{

/// How an object takes part in its parent's row, column or grid. Without one it simply keeps its size.
class LayoutElement : public LayoutController
{
public:
    /// The size that it asks for; negative on an axis where it asks for nothing.
    Vec2 Preferred() const { return m_preferred; }
    void SetPreferred(Vec2 size);

    /// Above 0, its share of the room that the others in a row or column leave.
    float Flexible() const { return m_flexible; }

    /// Placed by its own anchors, as if the parent had no group.
    bool IsIgnored() const { return m_ignored; }

    void Describe(Fields& fields) override;
    void Measure(Axis axis) override;

private:
    Vec2 m_preferred{-1, -1};
    float m_flexible = 0;
    bool m_ignored = false;
};

}
