#pragma once

#include "Engine/Core/Maths.h"
#include "Game/Namespaces.h"

#include <vector>

namespace Game::inline BattleLogic
{

/// Where a damage number starts, and which numbers still showing must go to make room for it.
struct NumberPlace
{
    Vec2 Offset; ///< from the hit
    std::vector<size_t> Crowded;
};

/// How far a number's leap takes its text above where it starts, lowest and highest.
inline constexpr float LeapLow = -18;
inline constexpr float LeapHigh = 70;

/// The most that a number's swell grows it. The number stands at its hit and its text is offset from there, so the
/// swell also carries the text outwards by as much, and back.
inline constexpr float NumberSwell = 1.2F;

/// Places a number of `size` near `hit`, so that the whole of its leap stays inside `room` and clear of the paths of
/// the numbers still showing. It takes the clear place nearest to the hit. When there is none, it starts at the hit
/// and the numbers in its way are named, to be taken down: a newer number is worth more than an old one half read.
/// All places are local to the numbers' parent.
NumberPlace PlaceNumber(const Rect& room, Vec2 hit, Vec2 size, const std::vector<Rect>& showing);

/// The path of a number at `hit` whose text is offset by `offset`, from its lowest to its highest, swell included.
Rect NumberPath(Vec2 hit, Vec2 offset, Vec2 size);

}
