#pragma once

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Render/Pixels.h"

namespace Engine
{

/// A picture asset, which also serves as a texture. Its measures come from the catalog: the file is read only when
/// it is drawn.
class Sprite : public Asset, public Picture
{
public:
    static constexpr std::string_view Kind = "sprite";

    explicit Sprite(const AssetEntry& entry);

    /// A picture that is no file, one screen unit to the pixel.
    Sprite(std::string name, Pixels pixels)
        : Asset(std::move(name)), m_size(pixels.Size), m_pixels(std::make_shared<const Pixels>(std::move(pixels)))
    {}

    /// In screen units.
    Vec2 Size() const { return m_size; }

    /// The rims that keep their width when it stretches: left and bottom, and right and top.
    Vec2 BorderMin() const { return m_borderMin; }
    Vec2 BorderMax() const { return m_borderMax; }
    bool IsSliced() const { return !IsZero(m_borderMin + m_borderMax); }

    std::function<Pixels()> Decoding() const override;

private:
    std::string m_path;
    Vec2 m_size{0, 0};
    Vec2 m_borderMin{0, 0};
    Vec2 m_borderMax{0, 0};
    std::shared_ptr<const Pixels> m_pixels; ///< Of one that is no file.
};

}
