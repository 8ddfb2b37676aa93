/*
 * Checks a sprite's catalog measures when it is made and hands out a job that yields its pixels
 * later.
 */
#include "Engine/Render/Sprite.h"

namespace Engine
{

Sprite::Sprite(const AssetEntry& entry) : Asset(entry.Name), m_path(entry.Path)
{
    const std::vector<float>& numbers = entry.Numbers;
    if (numbers.size() != 6 || numbers[0] <= 0 || numbers[1] <= 0)
        throw Error(Format("the catalog has no size for the sprite \"{0}\"", entry.Name));
    m_size = {numbers[0], numbers[1]};
    // The numbers after the size run left, top, right, bottom: 8, 6, 4, 2 give BorderMin (8, 2)
    // and BorderMax (4, 6).
    m_borderMin = {numbers[2], numbers[5]};
    m_borderMax = {numbers[4], numbers[3]};
}

std::function<Pixels()> Sprite::Decoding() const
{
    if (m_pixels)
        return [pixels = m_pixels] { return *pixels; };
    // Captures a copy of the path, so the job does not need the sprite to live on.
    return [path = m_path] { return Pixels::ReadPng(path); };
}

}
