#pragma once

#include "Engine/UI/Graphics/Graphic.h"

namespace Engine
{

/// Rewrites the mesh of the graphic on its object whenever that is rebuilt. Effects apply in component order.
class MeshEffect : public Component
{
public:
    /// `vertices` is a triangle list, and must keep its length.
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;

protected:
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

    void SetVerticesDirty() const
    {
        if (auto* graphic = Node().FindComponent<Graphic>())
            graphic->SetVerticesDirty();
    }
};

}
