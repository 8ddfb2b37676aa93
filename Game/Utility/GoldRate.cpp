/*
 * Adds the two gold bonuses together before applying them, rather than compounding them: 100 with
 * 0.2 and 0.1 becomes 130.
 */
#include "Game/Utility/GoldRate.h"

#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"

namespace Game::inline Utility
{

double CommonUtils::GetAddRateGold(double count, bool needAdd)
{
    const HeroInfo& hero = *Player().HeroInfo;
    const double bonus = hero.GetPropByType(PropType::CoinMarkup) + hero.GetPropByType(PropType::CoinBlessing);
    return needAdd ? count * (1 + bonus) : count;
}

}
