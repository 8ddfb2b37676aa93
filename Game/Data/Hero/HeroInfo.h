#pragma once

#include "Game/Data/Hero/HeroPropInfo.h"

namespace Game::inline Data
{

/// Where the battle, the screens and the stores ask for the hero's stats. It is derived from the stores, never saved.
class HeroInfo : public Object
{
public:
    /// As HeroPropInfo answers it, but attack comes with its blessing.
    double GetPropByType(PropType type) const
    {
        const double value = HeroPropInfo.GetPropByType(type);
        return type == PropType::Atk ? value * (1 + HeroPropInfo.GetPropByType(PropType::AtkBlessing)) : value;
    }

    double GetCombat() const { return HeroPropInfo.GetCombat(); }

    Data::HeroPropInfo HeroPropInfo;
};

}
