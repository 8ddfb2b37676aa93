/*
 * Turns stat values into display text, choosing between a plain number and a percentage by the
 * Percent kind in the stat's config.
 */
#include "Game/Views/Role/StatTexts.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Views/Items/GrowthBindings.h"

namespace Game::inline Views
{

namespace
{

constexpr int RateValue = 1;
constexpr int PlainValue = 2;

}

std::string StatValueText(PropType type)
{
    const double value = Player().HeroInfo->GetPropByType(type);
    // Rates are held as fractions, so 0.12 becomes 12%. A kind other than PlainValue is treated as
    // a rate.
    return Tables().GetProp(type)->Percent == PlainValue ? CommonUtils::DoubleToString(value)
                                                         : PercentText(value * 100);
}

std::string ListedStatValueText(PropType type)
{
    const int percent = Tables().GetProp(type)->Percent;
    // The kind is tested first because StatValueText would print an unknown one as a rate.
    return percent == PlainValue || percent == RateValue ? StatValueText(type) : std::string();
}

std::string HeroStatText(int heroId, int index)
{
    const RoleInfo& heroes = *Player().RoleInfo;
    // Names and values are parallel lists read at one index. These values are already percentages,
    // so 10 prints as 10%.
    return Tables().GetProp(heroes.GetHeroPropsById(heroId).at(index))->Name + Word("Improve") +
           ToText(heroes.GetHeroPropValuesById(heroId).at(index)) + "%";
}

}
