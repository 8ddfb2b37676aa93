#include "Game/Utility/GoldRate.h"

namespace Game::inline Utility
{

double CommonUtils::GetAddRateGold(double count, bool needAdd)
{
    const double bonus = 0; // TODO(HeroInfo): GetPropByType(CoinMarkup) + GetPropByType(CoinBlessing)
    return needAdd ? count * (1 + bonus) : count;
}

}
