#include "Game/BattleLogic/Hud/DamageNumberRoom.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace Game::inline BattleLogic
{
namespace
{

/// Between two numbers.
constexpr float Gap = 12;

/// Lanes beside this many of the nearest numbers are tried; further ones are too far to matter.
constexpr size_t Nearest = 8;

/// Lanes are also tried at these steps across the room, where no number stands yet.
constexpr float Stride = 24;

float Fit(float value, float low, float high)
{
    return std::max(low, std::min(value, high));
}

/// The half-sizes that two numbers keep apart.
Vec2 Reach(Vec2 size, const NumberFlight& other)
{
    return (size + other.Size) * 0.5F + Gap;
}

}

Vec2 PlaceNumber(const Rect& room, Vec2 hit, Vec2 size, std::span<const float> heights,
                 const std::vector<NumberFlight>& showing)
{
    if (heights.empty())
        return {0, 0};
    const auto [lowest, highest] = std::ranges::minmax(heights);
    // The offsets that keep the text inside at its lowest and at its highest.
    const Vec2 low = room.Min - hit + size * 0.5F - Vec2{0, lowest};
    const Vec2 high = room.Max - hit - size * 0.5F - Vec2{0, highest};
    const auto inside = [&](Vec2 offset) { return Vec2{Fit(offset.x, low.x, high.x), Fit(offset.y, low.y, high.y)}; };

    // How much, added up over the steps at which both show, it would lie over the others.
    const auto covered = [&](Vec2 offset) {
        const Vec2 start = hit + offset;
        float area = 0;
        for (const NumberFlight& other : showing)
        {
            const Vec2 reach = Reach(size, other);
            const float across = reach.x - std::abs(start.x - other.Start.x);
            if (across <= 0.01F)
                continue;
            for (size_t step = 0; step < heights.size() && other.Now + step < other.Heights.size(); ++step)
            {
                const float y = start.y + heights[step];
                const float otherY = other.Start.y + other.Heights[other.Now + step];
                area += across * std::max(0.0F, reach.y - std::abs(y - otherY));
            }
        }
        return area;
    };

    if (covered(inside({0, 0})) == 0)
        return inside({0, 0});

    std::vector<const NumberFlight*> near;
    for (const NumberFlight& other : showing)
        near.push_back(&other);
    const auto distance = [&](const NumberFlight* other) { return glm::length(other->Start - hit); };
    std::ranges::sort(near, {}, distance);
    near.resize(std::min(near.size(), Nearest));

    // Beside a number, level with it, or anywhere across the room.
    std::vector<float> columns{0};
    std::vector<float> rows{0};
    for (const NumberFlight* other : near)
    {
        const Vec2 reach = Reach(size, *other);
        columns.insert(columns.end(), {other->Start.x - reach.x - hit.x, other->Start.x + reach.x - hit.x});
        rows.push_back(other->Start.y - hit.y);
    }
    for (float column = low.x; column <= high.x; column += Stride)
        columns.push_back(column);
    for (float row = low.y; row <= high.y; row += Stride)
        rows.push_back(row);

    // Nearest first, so that of lanes that lie as little over the others, the nearest wins.
    std::vector<std::pair<float, Vec2>> offsets;
    offsets.reserve(columns.size() * rows.size());
    for (const float column : columns)
    {
        for (const float row : rows)
        {
            const Vec2 offset = inside({column, row});
            offsets.emplace_back(glm::dot(offset, offset), offset);
        }
    }
    std::ranges::sort(offsets, [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.x, a.second.y) < std::tie(b.first, b.second.x, b.second.y);
    });
    Vec2 best = offsets.front().second;
    float least = covered(best);
    for (const auto& [distanceSquared, offset] : offsets)
    {
        if (least == 0)
            break;
        if (const float area = covered(offset); area < least)
        {
            least = area;
            best = offset;
        }
    }
    return best;
}

}
