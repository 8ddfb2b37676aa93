#pragma once

#include "Engine/UI/Layout/Alignment.h"

namespace Engine
{

/// Has the object laid out again before this frame is drawn. Nothing happens unless it carries a LayoutController.
void RequestLayout(SceneObject& node);

/// Lays out the object and all that is visible below it, now.
void RebuildLayout(SceneObject& node);

/// The room that the object takes in a row or column, true at once for a new or changed one.
Vec2 PreferredSize(SceneObject& node);

/// A component that sizes its object or places its children. A rebuild settles all widths before any height, because
/// the height of a text follows from its width.
class LayoutController : public Component
{
public:
    /// Sizes its own object; the children have been measured.
    virtual void Measure(Axis /*axis*/) {}

    /// Acts on the size that the parent has given it.
    virtual void Arrange(Axis /*axis*/) {}

protected:
    void OnEnable() override { RequestLayout(Node()); }
    void OnRectChanged() override { RequestLayout(Node()); }

    static void SetLength(SceneObject& node, Axis axis, float length);
};

}
