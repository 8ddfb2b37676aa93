/*
 * Builds the mesh of a picture in two stages: first the whole shape as a quad, slices or tiles,
 * then a cut down to the filled part. The cut works on finished triangles, so it needs to know
 * nothing about how they were laid out. Setters go through Change, which marks the mesh for
 * rebuilding only if a value differs.
 */
#include "Engine/UI/Graphics/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace Engine
{

DORVO_COMPONENT(Image);

std::span<const char* const> NamesOf(FillMethod /*method*/)
{
    static constexpr const char* Names[] = {"Horizontal", "Vertical", "Radial"};
    return Names;
}

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("sprite", m_sprite)("tiled", m_tiled)("sliceScale", m_sliceScale)("preserveAspect", m_preserveAspect);
    fields("fill", m_fillMethod)("fillAmount", m_fillAmount)("fillReversed", m_fillReversed)("additive", m_additive);
}

void Image::SetFillAmount(float amount)
{
    // The comparison is false for NaN, which therefore ends up as 0.
    Change(m_fillAmount, amount > 0 ? std::min(amount, 1.F) : 0.F);
}

void Image::SetFillMethod(FillMethod method, bool reversed)
{
    Change(m_fillMethod, method);
    Change(m_fillReversed, reversed);
}

void Image::BuildMesh(Mesh& mesh)
{
    const Sprite* sprite = ShownSprite().get();
    const Rect rect = DrawnRect();
    // Alpha is left out of the comparison, so a half transparent white box is skipped too.
    if (rect.IsEmpty() || m_fillAmount <= 0 || (!sprite && GetColor().WithAlpha(1) == Color()))
        return;

    // Tiling wins over borders: a tiled sprite is repeated whole.
    if (sprite && m_tiled)
        AddTiles(mesh, *sprite, rect);
    else if (sprite && sprite->IsSliced())
        AddSlices(mesh, *sprite, rect);
    else
        mesh.AddQuad(rect, Mesh::WholePicture, GetColor().ToBytes());

    if (m_fillAmount < 1)
        CutToFill(mesh.Vertices, rect);
    // The run ends after the cut, because cutting can change the number of vertices.
    mesh.EndRun(sprite, m_additive ? Blend::Add : Blend::Normal);
}

Rect Image::DrawnRect() const
{
    const Rect rect = Node().LocalRect();
    if (!m_preserveAspect || !ShownSprite())
        return rect;
    const Vec2 room = rect.Size() / ShownSprite()->Size();
    // The smaller ratio fits both ways: a 50 x 50 sprite in 200 x 100 has room for 4 and 2, so it
    // is drawn 100 x 100 in the centre.
    const Vec2 half = ShownSprite()->Size() * std::min(room.x, room.y) / 2.F;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::AddSlices(Mesh& mesh, const Sprite& sprite, const Rect& rect) const
{
    // Borders that do not fit shrink in both directions, which keeps round corners round.
    const Vec2 room = rect.Size() / glm::max(sprite.BorderMin() + sprite.BorderMax(), 1e-3F);
    // Borders of 20 and 20 in a width of 30 give 0.75, so they shrink to 15 each and the middle
    // column is empty. The lower limit of 1e-3 above avoids dividing by 0 where there are no
    // borders.
    const float scale = std::min({m_sliceScale, room.x, room.y});
    const Vec2 edges[] = {rect.Min, rect.Min + sprite.BorderMin() * scale, rect.Max - sprite.BorderMax() * scale,
                          rect.Max};
    // Texture edges ignore the scale: a border of 16 on a sprite of 64 ends at 0.25 however large
    // it is drawn.
    const Vec2 uvs[] = {{0, 0}, sprite.BorderMin() / sprite.Size(), 1.F - sprite.BorderMax() / sprite.Size(), {1, 1}};

    for (size_t y = 0; y < 3; ++y)
    {
        for (size_t x = 0; x < 3; ++x)
        {
            const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            if (!cell(edges).IsEmpty())
                mesh.AddQuad(cell(edges), cell(uvs), GetColor().ToBytes());
        }
    }
}

void Image::AddTiles(Mesh& mesh, const Sprite& sprite, const Rect& rect) const
{
    constexpr float MostTilesInALine = 128;
    // Tiles grow when there would be too many: a width of 1280 makes them at least 10 wide. This
    // also keeps the size above 0 for the division below.
    const Vec2 tile = glm::max(sprite.Size() * m_sliceScale, rect.Size() / MostTilesInALine);
    const glm::ivec2 count(glm::ceil(rect.Size() / tile));
    for (int y = 0; y < count.y; ++y)
    {
        for (int x = 0; x < count.x; ++x)
        {
            // The last tile is cut off, not squeezed: a width of 250 with tiles of 100 ends in one
            // 50 wide, which shows half the picture.
            const Rect cell{rect.Min + tile * Vec2(x, y), glm::min(rect.Min + tile * Vec2(x + 1, y + 1), rect.Max)};
            mesh.AddQuad(cell, {{0, 0}, cell.Size() / tile}, GetColor().ToBytes());
        }
    }
}

void Image::CutToFill(std::vector<UIVertex>& triangles, const Rect& rect) const
{
    const float way = m_fillReversed ? -1 : 1;
    if (m_fillMethod != FillMethod::Radial)
    {
        const Vec2 axis = m_fillMethod == FillMethod::Horizontal ? Vec2(way, 0) : Vec2(0, way);
        // Keeps the side that the last argument points to. At 0.25 of a width of 200 the line lies
        // 50 left of the centre and the left 50 stay; reversed, both line and side are mirrored.
        triangles = CutTriangles(triangles, rect.Center() + axis * rect.Size() * (m_fillAmount - 0.5F), -axis);
        return;
    }

    // The half that the hand is in, up to the hand; and past six o'clock all of the first half too.
    const float angle = m_fillAmount * 2 * std::numbers::pi_v<float>;
    // At right angles to the hand, pointing to where it came from. At a quarter the hand points
    // right and this points up, which leaves the top right quarter.
    const Vec2 behindHand(-std::cos(angle) * way, std::sin(angle));
    // One straight cut can keep at most half a turn, so the two halves are cut separately. This
    // one is taken before the triangles are overwritten.
    const std::vector<UIVertex> firstHalf = CutTriangles(triangles, rect.Center(), {way, 0});
    const bool pastHalf = m_fillAmount > 0.5F;
    triangles = CutTriangles(pastHalf ? CutTriangles(triangles, rect.Center(), {-way, 0}) : firstHalf, rect.Center(),
                             behindHand);
    // At 0.75 the second half gives its lower quarter, and the whole first half is added to it.
    if (pastHalf)
        triangles.insert(triangles.end(), firstHalf.begin(), firstHalf.end());
}

}
