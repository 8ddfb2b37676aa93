#pragma once

#include "Engine/UI/Graphics/MeshEffect.h"
#include "Framework/Runtime/Namespaces.h"

namespace Framework::Runtime
{

/// Replaces a graphic's colour by a gradient over its whole mesh. The top colour is the right one when horizontal.
class UIGradient : public MeshEffect
{
public:
    void Describe(Fields& fields) override;

    void SetColor(Color startColor, Color endColor);

    void ModifyMesh(std::vector<UIVertex>& vertices) override;

    /// Vertices that have no extent along the axis get the top colour.
    void ApplyGradient(std::span<UIVertex> vertices) const;

private:
    bool m_horizontal = false;
    Color m_topColor;
    Color m_bottomColor{0, 0, 0, 1};
};

}
