/*
 * Gives each of the hero's stats a fixed number, through which code and table rows name the same
 * stat. The numbers leave gaps, such as 21 to 49 and 55 to 99, so a loop over the range meets
 * values that are no stat.
 */
#pragma once

#include "Game/Namespaces.h"

namespace Game::inline Data
{

/// The hero's stats. The values are rows of "prop".
enum class PropType
{
    Atk = 1,
    HP = 2,
    HPRecovery = 3,
    ASPD = 4,
    CriticalHitChance = 5,
    CriticalHitDamage = 6,
    DoubleShot = 7,
    TripleShot = 8,
    MoveSpeed = 9,
    CoinMarkup = 10,
    SkillAtk = 11,
    PartnerAtkSpeed = 12,
    BossAtk = 13,
    SkillCD = 14,
    CoinBlessing = 15,
    AtkBlessing = 16,
    SkillCDBlessing = 17,
    ExpMarkup = 18,
    DamageMarkup = 19,
    HPRecoveryMarkup = 20,
    AtkMarkup = 50,
    HPMarkup = 51,
    ASPDMarkup = 52,
    AtkAbs = 53,
    HpAbs = 54,
    PixRecovery = 100,
    PixMaxCount = 101,
    MineMarkup = 102,
    ResearchSpeed = 103
};

}
