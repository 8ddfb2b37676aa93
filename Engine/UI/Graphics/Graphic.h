#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/UI/Graphics/DrawOrder.h"
#include "Engine/UI/Layout/LayoutSystem.h"

namespace Engine
{

/// Something that is drawn in its object's rectangle and may take touches there. A plain Graphic draws nothing.
/// The mesh is built only when it is asked for after a change, so a game without a window builds none.
class Graphic : public CanvasElement
{
public:
    bool TouchTarget = true;

    void Describe(Fields& fields) override;
    Graphic* AsGraphic() final { return this; }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Change(m_color, color); }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

    /// Multiplies the colour, for a control's feedback.
    void SetTint(Color tint) { Change(m_tint, tint); }

    /// None is the default material.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    /// The size that its content asks for.
    virtual Vec2 PreferredSize() { return {0, 0}; }

    /// Gives the object that size, unless there is no content.
    void SetNativeSize();

    void SetVerticesDirty() { m_dirty = true; }

    /// In the object's space, after the object's mesh effects.
    const Mesh& GetMesh();

    /// The box around that mesh.
    const Rect& MeshBounds();

protected:
    /// Fills an empty mesh.
    virtual void BuildMesh(Mesh& /*mesh*/) {}

    /// Sets a member that the mesh depends on. Answers whether that changed it.
    template <class T>
    bool Change(T& member, T value)
    {
        if (member == value)
            return false;
        member = std::move(value);
        SetVerticesDirty();
        return true;
    }

    /// The same for a member that the preferred size depends on.
    template <class T>
    bool ChangeContent(T& member, T value)
    {
        const bool changed = Change(member, std::move(value));
        if (changed)
            RequestLayout(Node());
        return changed;
    }

private:
    Color m_color;
    Color m_tint;
    std::shared_ptr<Material> m_material;
    Mesh m_mesh;
    Rect m_meshBounds;
    Rect m_builtFor;
    bool m_dirty = true;
};

}
