/*
 * Fixed reporting numbers in two separate sets, one for what the player gains and one for what is
 * spent. The same number can mean different things in each: 19 is FunctionShop as a gain and
 * BossDungeon as a spend.
 */
#pragma once

#include "Game/Namespaces.h"

/// The `pathType` of a grant: where it came from. The codes only reach the reporting hooks, and several are shared.
namespace Game::inline Data::GainSource
{

// ShopDataInfo::GetReportPathType falls back to this for a shop type that has no case of its own.
inline constexpr int None = -1;
inline constexpr int Mine = 7;
inline constexpr int BossDungeon = 8;
inline constexpr int GoldDungeon = 9;
inline constexpr int CaveDungeon = 10;
inline constexpr int SnowDungeon = 11;
inline constexpr int ContinueLevel = 12;
inline constexpr int LoopLevel = 13;
// Equal to LoopLevel, so a receiver cannot tell the two apart by code, and a switch with both as
// case labels does not compile.
inline constexpr int OfflineReward = 13;
inline constexpr int MainLineQuest = 14;
inline constexpr int DailyTask = 15;
inline constexpr int GemShop = 16;
inline constexpr int LifeLongShop = 17;
// Covers both daily and weekly shop rows.
inline constexpr int CycleShop = 18;
inline constexpr int DrillAd = 18;
inline constexpr int FunctionShop = 19;
inline constexpr int Pass = 20;
inline constexpr int SevenChallenge = 21;
inline constexpr int Mail = 22;
inline constexpr int GiftCode = 23;
inline constexpr int FlyBox = 24;
inline constexpr int HeroLevel = 25;
inline constexpr int TalentReset = 26;
inline constexpr int ShippedOrder = 27;
inline constexpr int KeyRefill = 28;
inline constexpr int FirstCharge = 29;
inline constexpr int SevenLogin = 29;
inline constexpr int LevelFund = 30;
inline constexpr int PartnerFund = 31;
inline constexpr int MineFund = 32;
inline constexpr int MonthCard = 33;
inline constexpr int LifeCard = 34;
inline constexpr int CardPurchase = 34;

}

/// The `pathType` of a spend: what it paid for.
namespace Game::inline Data::SpendSource
{

inline constexpr int None = -1;
inline constexpr int Attribute = 4;
inline constexpr int HeroExp = 5;
inline constexpr int AutomaticMining = 7;
inline constexpr int Talent = 12;
inline constexpr int Trait = 13;
inline constexpr int RelicUnlock = 14;
inline constexpr int RelicUpgrade = 15;
inline constexpr int Research = 16;
inline constexpr int ResearchFinish = 17;
inline constexpr int MineTool = 18;
// The four dungeon spends lie eleven above their gain codes (8 becomes 19, 11 becomes 22), so the
// like-named constants are not interchangeable.
inline constexpr int BossDungeon = 19;
inline constexpr int GoldDungeon = 20;
inline constexpr int CaveDungeon = 21;
inline constexpr int SnowDungeon = 22;

}
