#pragma once

#include "Engine/UI/Graphics/Graphic.h"

namespace Engine
{

/// How a partly filled image grows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod
{
    Horizontal,
    Vertical,
    Radial
};
std::span<const char* const> NamesOf(FillMethod method);

/// Shows a sprite: stretched, as nine slices when the sprite has borders, or tiled; any of these may be partly filled.
/// Without a sprite it is a box of its colour. A white one is left out, so nothing flashes while a picture loads.
class Image : public Graphic
{
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { ChangeContent(m_sprite, std::move(sprite)); }

    /// Shown in place of the sprite, unless it is none.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { ChangeContent(m_overrideSprite, std::move(sprite)); }
    const std::shared_ptr<Sprite>& ShownSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }

    float FillAmount() const { return m_fillAmount; }

    /// Clamped to 0..1; NaN is 0.
    void SetFillAmount(float amount);

    /// `reversed` fills from the other side, or the other way round.
    void SetFillMethod(FillMethod method, bool reversed = false);

    void SetTiled(bool tiled) { Change(m_tiled, tiled); }
    void SetPreserveAspect(bool preserve) { Change(m_preserveAspect, preserve); }

    Vec2 PreferredSize() override { return ShownSprite() ? ShownSprite()->Size() : Vec2(0); }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    Rect DrawnRect() const;
    void AddSlices(Mesh& mesh, const Sprite& sprite, const Rect& rect) const;
    void AddTiles(Mesh& mesh, const Sprite& sprite, const Rect& rect) const;
    void CutToFill(std::vector<UIVertex>& triangles, const Rect& rect) const;

    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_overrideSprite;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1;
    float m_sliceScale = 1; ///< Of borders and tiles.
    bool m_fillReversed = false;
    bool m_tiled = false;
    bool m_preserveAspect = false;
    bool m_additive = false;
};

}
