#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/TextureCache.h"

#include <span>

namespace Engine
{

/// A vertex as the device takes it: in screen units and a texture's coordinates.
struct DrawVertex
{
    Vec2 Position;
    Vec2 Uv;
    Vec2 UvMin;
    Vec2 UvMax;
    Color32 Tint;     ///< Premultiplied. With an alpha of 0 it adds light, so both blends share a batch.
    float FieldRange; ///< Of a glyph.
    float IsUnderlay;
};

/// One frame's triangles in as few draw calls as keep the picture the same: a mesh joins an earlier batch of its
/// kind when it overlaps nothing that was added in between.
class DrawList
{
public:
    /// What all triangles of a draw call share.
    struct State
    {
        TextureId Texture = 0;
        const Material* Look = nullptr; ///< Null is the default. Good for this frame.
        Rect Clip;

        bool operator==(const State&) const = default;
    };

    struct Batch
    {
        State Shared;
        std::vector<DrawVertex> Vertices;
        std::vector<Rect> Covers;
    };

    /// How one mesh is drawn.
    struct Placement
    {
        Affine ToScreen;
        Rect Bounds; ///< Of the mesh, in its own space.
        Rect Clip;
        float Alpha = 1;
        const Material* Look = nullptr;
    };

    explicit DrawList(TextureCache& textures) : m_textures(textures) {}

    /// Keeps the memory for the next frame.
    void Clear() { m_batchCount = 0; }

    /// In front of all that was added before. What is clipped away uses no texture.
    void Add(const Mesh& mesh, const Placement& placement);

    std::span<const Batch> Batches() const { return {m_batches.data(), m_batchCount}; }

private:
    void AddRuns(const Mesh& mesh, const Placement& placement, const Rect& covered, bool isUnderlay);
    Batch& BatchFor(const State& state, const Rect& covered);

    TextureCache& m_textures;
    std::vector<Batch> m_batches;
    size_t m_batchCount = 0;
};

}
