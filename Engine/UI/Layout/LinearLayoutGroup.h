#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

namespace Engine
{

/// One line of children, each as large as it is, but for the flexible ones (see LayoutElement).
class LinearLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);

    float ContentLength(Axis axis) const override;
    void Describe(Fields& fields) override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis axis) : m_axis(axis) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis m_axis;
    float m_spacing = 0;

    /// The children fill it across the line.
    bool m_stretch = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup
{
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(AxisX) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup
{
public:
    VerticalLayoutGroup() : LinearLayoutGroup(AxisY) {}
};

}
