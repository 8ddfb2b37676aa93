#pragma once

#include "Engine/UI/Layout/LayoutSystem.h"

#include <span>

namespace Engine
{

enum class AspectMode
{
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent
};

std::span<const char* const> NamesOf(AspectMode);

/// Keeps its object's width at a fixed multiple of its height. The two modes that follow the parent take over the
/// anchors.
class AspectRatioFitter : public LayoutController
{
public:
    AspectMode Mode() const { return m_mode; }
    void SetMode(AspectMode mode);

    /// One that is not above 0 leaves the object alone.
    float AspectRatio() const { return m_ratio; }
    void SetAspectRatio(float ratio);

    void Describe(Fields& fields) override;
    void Measure(Axis /*axis*/) override { Apply(); }
    void Arrange(Axis /*axis*/) override { Apply(); }

private:
    void Apply();

    AspectMode m_mode = AspectMode::None;
    float m_ratio = 1;
};

}
