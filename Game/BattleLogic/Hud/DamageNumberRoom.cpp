#include "Game/BattleLogic/Hud/DamageNumberRoom.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace Game::inline BattleLogic
{
namespace
{

/// Between two numbers.
constexpr float Gap = 12;

/// Places beside this many of the nearest numbers are looked at; the rest are too far to matter.
constexpr size_t Nearest = 6;

float Fit(float value, float low, float high)
{
    return std::max(low, std::min(value, high));
}

}

Rect NumberPath(Vec2 hit, Vec2 offset, Vec2 size)
{
    const auto at = [&](Vec2 middle) {
        return Rect{{middle.x - size.x / 2, middle.y + LeapLow - size.y / 2},
                    {middle.x + size.x / 2, middle.y + LeapHigh + size.y / 2}};
    };
    const Rect near = at(hit + offset);
    const Rect far = at(hit + offset * NumberSwell);
    return {glm::min(near.Min, far.Min), glm::max(near.Max, far.Max)};
}

NumberPlace PlaceNumber(const Rect& room, Vec2 hit, Vec2 size, const std::vector<Rect>& showing)
{
    const Rect home = NumberPath(hit, {0, 0}, size);
    // Both the offset and the offset swollen must keep the path inside.
    const Vec2 low = room.Min - home.Min;
    const Vec2 high = room.Max - home.Max;
    const auto inside = [&](Vec2 offset) {
        return Vec2{Fit(offset.x, std::max(low.x, low.x / NumberSwell), std::min(high.x, high.x / NumberSwell)),
                    Fit(offset.y, std::max(low.y, low.y / NumberSwell), std::min(high.y, high.y / NumberSwell))};
    };
    const auto clear = [&](Vec2 offset) {
        const Rect path = NumberPath(hit, offset, size);
        return std::ranges::none_of(showing, [&](const Rect& other) { return !path.Intersection(other).IsEmpty(); });
    };

    if (clear(inside({0, 0})))
        return {inside({0, 0}), {}};

    std::vector<const Rect*> near;
    for (const Rect& other : showing)
        near.push_back(&other);
    const auto distance = [&](const Rect* other) { return Length(other->Center() - home.Center()); };
    std::ranges::sort(near, {}, distance);
    near.resize(std::min(near.size(), Nearest));

    // Beside a number is just left or right of it, or just above or below it.
    std::vector<float> columns{0};
    std::vector<float> rows{0};
    for (const Rect* other : near)
    {
        columns.insert(columns.end(), {other->Min.x - Gap - home.Max.x, other->Max.x + Gap - home.Min.x});
        rows.insert(rows.end(), {other->Min.y - Gap - home.Max.y, other->Max.y + Gap - home.Min.y});
    }
    // Nearest first.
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
    std::ranges::sort(offsets, {}, &std::pair<float, Vec2>::first);
    const auto found = std::ranges::find_if(offsets, clear, &std::pair<float, Vec2>::second);
    NumberPlace place{found == offsets.end() ? inside({0, 0}) : found->second, {}};
    if (found == offsets.end())
    {
        const Rect path = NumberPath(hit, place.Offset, size);
        for (size_t i = 0; i < showing.size(); ++i)
        {
            if (!path.Intersection(showing[i]).IsEmpty())
                place.Crowded.push_back(i);
        }
    }
    return place;
}

}
