#pragma once

#include "Engine/Core/Maths.h"
#include "Game/Namespaces.h"

#include <span>
#include <vector>

namespace Game::inline BattleLogic
{

/// A number's flight is followed at this step, in seconds of its life.
inline constexpr double FlightStep = 1.0 / 30;

/// The most that a number's swell grows it, its leap included.
inline constexpr float NumberSwell = 1.2F;

/// A number that is showing, local to the numbers' parent.
struct NumberFlight
{
    Vec2 Start;                     ///< where its text starts: its hit and its lane
    Vec2 Size;                      ///< its text at its largest
    std::span<const float> Heights; ///< how high above its start its text stands, every FlightStep of its life
    size_t Now = 0;                 ///< the steps that it has flown
};

/// The lane of a new number of `size` hit at `hit`, whose text will stand at `heights` above its start: the offset
/// from the hit that keeps the whole flight inside `room` and, at every step at which both show, clear of the numbers
/// still showing. It takes the clear lane nearest to the hit. When there is none, it takes the lane that lies least
/// over the others: every number shows for its whole time, so the lane alone keeps them apart.
Vec2 PlaceNumber(const Rect& room, Vec2 hit, Vec2 size, std::span<const float> heights,
                 const std::vector<NumberFlight>& showing);

}
