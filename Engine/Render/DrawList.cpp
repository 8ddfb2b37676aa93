/*
 * Sorts the meshes of a frame into batches that share texture, material and clip. A mesh is
 * clipped as a rectangle first, then its runs of vertices are moved to screen space and appended
 * to the batch found for them. That search goes from the newest batch to the oldest and stops at
 * the first one the mesh would have to be drawn over.
 */
#include "Engine/Render/DrawList.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// How many rectangles a mesh is tested against before it gets a batch of its own; this keeps the cost linear.
constexpr size_t MostOverlapTests = 256;

// Rectangles that merely touch do not overlap: one ending at x = 10 and one starting there can
// change order.
bool Overlap(const Rect& one, const Rect& other)
{
    return one.Min.x < other.Max.x && other.Min.x < one.Max.x && one.Min.y < other.Max.y && other.Min.y < one.Max.y;
}

// Expects an alpha from 0 to 1, or a channel could pass 255. A red of 200 with a tint alpha of 128
// and an alpha of 0.5 becomes 50, and its own alpha 64.
Color32 Premultiply(Color32 tint, float alpha, Blend blend)
{
    const float opacity = static_cast<float>(tint.A) / 255 * alpha;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every vertex.
    const auto scale = [opacity](float channel) { return static_cast<uint8_t>(channel * opacity + 0.5F); };
    return {scale(tint.R), scale(tint.G), scale(tint.B), scale(blend == Blend::Add ? 0 : 255)};
}

}

void DrawList::Add(const Mesh& mesh, const Placement& placement)
{
    const Rect covered = (placement.ToScreen * placement.Bounds).Intersection(placement.Clip);
    if (covered.IsEmpty())
        return;
    // The underlay of the whole mesh goes first, so that no glyph's underlay covers the face of
    // its neighbour.
    if (placement.Look && placement.Look->GetShader().HasUnderlay())
        AddRuns(mesh, placement, covered, true);
    AddRuns(mesh, placement, covered, false);
}

void DrawList::AddRuns(const Mesh& mesh, const Placement& placement, const Rect& covered, bool isUnderlay)
{
    const Picture* fallback = placement.Look ? placement.Look->MainTexture.get() : nullptr;
    Batch* batch = nullptr;
    size_t end = 0;
    for (const Mesh::Run& run : mesh.Runs)
    {
        // Runs store their ends: 6 and 18 mean vertices 0 to 5 and 6 to 17. This comes before the
        // skip below, so a run without a texture still moves the start of the next.
        const size_t begin = std::exchange(end, std::min(run.End, mesh.Vertices.size()));
        const TextureCache::Place& place = m_textures.Use(run.Shows ? run.Shows : fallback);
        if (!place.Texture)
            continue;
        // Within a mesh the texture alone can differ between batches. The pointer is renewed by
        // each search, since adding a batch may move the others.
        if (!batch || batch->Shared.Texture != place.Texture)
            batch = &BatchFor({place.Texture, placement.Look, placement.Clip}, covered);

        for (size_t i = begin; i < end; ++i)
        {
            const UIVertex& vertex = mesh.Vertices[i];
            batch->Vertices.push_back({placement.ToScreen * vertex.Position, place.ToTexture(vertex.Uv),
                                       place.ToTexture(vertex.UvMin), place.ToTexture(vertex.UvMax),
                                       Premultiply(vertex.Tint, placement.Alpha, run.Blending), run.FieldRange,
                                       isUnderlay ? 1.F : 0.F});
        }
    }
}

DrawList::Batch& DrawList::BatchFor(const State& state, const Rect& covered)
{
    size_t tests = 0;
    for (size_t i = m_batchCount; i-- > 0;)
    {
        Batch& batch = m_batches[i];
        if (batch.Shared == state)
        {
            // Several runs of one mesh arrive with the same rectangle, which is kept once.
            if (batch.Covers.back() != covered)
                batch.Covers.push_back(covered);
            return batch;
        }
        // Counted before testing: after a batch with 200 rectangles, one with 100 makes 300 and
        // ends the search untested.
        tests += batch.Covers.size();
        if (tests > MostOverlapTests ||
            std::ranges::any_of(batch.Covers, [&](const Rect& other) { return Overlap(covered, other); }))
            break;
    }

    if (m_batchCount == m_batches.size())
        m_batches.emplace_back();
    // Slots left from earlier frames are used again with their memory, so all three members must
    // be reset here.
    Batch& batch = m_batches[m_batchCount++];
    batch.Shared = state;
    batch.Vertices.clear();
    batch.Covers.assign(1, covered);
    return batch;
}

}
