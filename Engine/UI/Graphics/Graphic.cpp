/*
 * Caches a mesh and rebuilds it on request when a member or the rectangle has changed. A rebuild
 * runs in a fixed order: shape, tint, mesh effects, bounds.
 */
#include "Engine/UI/Graphics/Graphic.h"

#include "Engine/UI/Graphics/MeshEffect.h"

namespace Engine
{

DORVO_COMPONENT(Graphic);

void Graphic::Describe(Fields& fields)
{
    fields("color", m_color)("material", m_material)("touch", TouchTarget);
}

void Graphic::SetNativeSize()
{
    if (const Vec2 size = PreferredSize(); !IsZero(size))
        Node().SetSize(size);
}

const Mesh& Graphic::GetMesh()
{
    // A new size marks the mesh dirty here, so nobody has to report resizing.
    Change(m_builtFor, Node().LocalRect());
    // The flag is cleared before building, so a change made during the build leads to another one.
    if (!std::exchange(m_dirty, false))
        return m_mesh;

    m_mesh.Clear();
    BuildMesh(m_mesh);
    if (m_tint != Color())
    {
        for (UIVertex& vertex : m_mesh.Vertices)
            vertex.Tint = (Color::FromBytes(vertex.Tint) * m_tint).ToBytes();
    }
    for (Component* component : Node().Components())
    {
        if (auto* effect = ComponentCast<MeshEffect>(component); effect && effect->IsRunning())
            effect->ModifyMesh(m_mesh.Vertices);
    }

    // Starting at the first vertex keeps the origin out of the box when the mesh lies elsewhere.
    const Vec2 first = m_mesh.Vertices.empty() ? Vec2(0) : m_mesh.Vertices.front().Position;
    m_meshBounds = {first, first};
    for (const UIVertex& vertex : m_mesh.Vertices)
        m_meshBounds = m_meshBounds.Including(vertex.Position);
    return m_mesh;
}

const Rect& Graphic::MeshBounds()
{
    GetMesh();
    return m_meshBounds;
}

}
