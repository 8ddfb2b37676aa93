#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Data/Types/Reward.h"

/// The gear and skills that a tier of the snow rush drops.
namespace Game::inline BattleLogic::SnowDrops
{

/// Grants the drops of "quality,count;quality,count" and appends them. Half of each count, rounded down, is gear.
void AddOtherReward(std::vector<Reward>& rewards, std::string_view drops);

/// `count` copies, by id, shared at random among some items of that quality; none when there is no such item.
OrderedMap<int, int> GetRandomGear(int count, int quality);

/// Never a hero's own skill.
OrderedMap<int, int> GetRandomSkill(int count, int quality);

}
