#pragma once

#include "Engine/UI/Layout/LayoutSystem.h"

#include <span>

namespace Engine
{

enum class Fit
{
    None,
    Width,
    Height,
    Both
};

std::span<const char* const> NamesOf(Fit);

/// What the object holds: its layout group's children, or else its text or picture.
float ContentLength(SceneObject& node, Axis axis);

/// Keeps its object as large as what it holds. The object grows away from its pivot.
class ContentSizeFitter : public LayoutController
{
public:
    void SetFit(Fit fit);

    void Describe(Fields& fields) override;
    void Measure(Axis axis) override;

private:
    Fit m_fit = Fit::Both;
};

}
