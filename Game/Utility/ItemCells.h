#pragma once

#include "Game/Utility/ItemUtils.h"

/// What fills the kit's other cells, so that every list of items looks the same.
namespace Game::inline Utility::CommonUtils
{

/// A GearCell. A `count` below 0 stands for the copies held, and then the level shows too. With a `slider` below 0 the
/// bar gives way to the bare count.
Binding GetGearViewData(int gearId, int count, int slider);

/// A SkillCell.
Binding GetSkillViewData(int skillId);

/// A SkillCell with a count, for `Panel(name, ...)`.
Binding GetSkillItemPanelData(int skillId, int count);

/// A grid of StatCells, for `Add(name, ...)`. Stats that the hero's level has not opened are grey, unless `light`.
UIBindableGridData GetHeroPropsViewData(int heroId, bool light);

/// Appends a ShopCell for each reward of the text, with the reward's id as its serial number.
void ShopAddRewards(std::string_view rewardStr, UIBindableGridData& grid);

}
