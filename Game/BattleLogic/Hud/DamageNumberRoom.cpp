#include "Game/BattleLogic/Hud/DamageNumberRoom.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>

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

/// Nearer first, then by place, so that the choice does not hang on the order in which lanes are tried.
bool IsNearer(Vec2 offset, Vec2 other)
{
    return std::tuple(glm::dot(offset, offset), offset.x, offset.y) <
           std::tuple(glm::dot(other, other), other.x, other.y);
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

    // A lane lies over another number by how far their texts overlap across, times how far they overlap up and down,
    // added over the steps at which both show. The first depends on the lane's x alone and the second on its y alone,
    // so each is worked out once for every column and every row of lanes.
    const auto across = [&](float x) {
        std::vector<float> lengths;
        for (const NumberFlight& other : showing)
        {
            const float length = Reach(size, other).x - std::abs(hit.x + x - other.Start.x);
            lengths.push_back(length > 0.01F ? length : 0);
        }
        return lengths;
    };
    const auto over = [&](float y) {
        std::vector<float> lengths;
        for (const NumberFlight& other : showing)
        {
            const float reach = Reach(size, other).y;
            float length = 0;
            for (size_t step = 0; step < heights.size() && other.Now + step < other.Heights.size(); ++step)
            {
                const float textY = hit.y + y + heights[step];
                const float otherY = other.Start.y + other.Heights[other.Now + step];
                length += std::max(0.0F, reach - std::abs(textY - otherY));
            }
            lengths.push_back(length);
        }
        return lengths;
    };
    const auto covered = [](const std::vector<float>& acrossOthers, const std::vector<float>& overOthers) {
        float area = 0;
        for (size_t other = 0; other < acrossOthers.size(); ++other)
            area += acrossOthers[other] * overOthers[other];
        return area;
    };

    const Vec2 atHit{Fit(0, low.x, high.x), Fit(0, low.y, high.y)};
    if (covered(across(atHit.x), over(atHit.y)) == 0)
        return atHit;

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
    for (float& column : columns)
        column = Fit(column, low.x, high.x);
    for (float& row : rows)
        row = Fit(row, low.y, high.y);

    std::vector<std::vector<float>> acrossColumns;
    for (const float column : columns)
        acrossColumns.push_back(across(column));
    std::vector<std::vector<float>> overRows;
    for (const float row : rows)
        overRows.push_back(over(row));

    // The lane that lies least over the others, and of those the nearest: so a clear lane is the nearest clear one.
    Vec2 best = atHit;
    float least = INFINITY;
    for (size_t column = 0; column < columns.size(); ++column)
    {
        for (size_t row = 0; row < rows.size(); ++row)
        {
            const Vec2 offset{columns[column], rows[row]};
            const float area = covered(acrossColumns[column], overRows[row]);
            if (area < least || (area == least && IsNearer(offset, best)))
            {
                least = area;
                best = offset;
            }
        }
    }
    return best;
}

}
