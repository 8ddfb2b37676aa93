#pragma once

#include "Engine/UI/Layout/LayoutSystem.h"

namespace Engine
{

/// Places its object's children, from the upper left. Hidden children take no room. A child keeps its pivot and scale;
/// its anchors become the upper left corner.
class LayoutGroup : public LayoutController
{
public:
    const Insets& Padding() const { return m_padding; }
    void SetPadding(const Insets& padding);

    /// The length of the children as it places them, with the padding.
    virtual float ContentLength(Axis axis) const = 0;

    void Describe(Fields& fields) override;

protected:
    void OnChildrenChanged() override { RequestLayout(Node()); }

    /// The children that it places.
    std::vector<SceneObject*> Members() const;

    /// Its length inside the padding.
    float Room(Axis axis) const { return Node().Size()[axis] - m_padding.Total()[axis]; }

    /// Where something of that length begins once it is aligned, from the left or from the top.
    float AlignedStart(Axis axis, float length) const;
    static void Place(SceneObject& child, Axis axis, float start, float length);

private:
    Insets m_padding;
    Alignment m_alignment;
};

}
