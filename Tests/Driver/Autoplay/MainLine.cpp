/*
 * Registers the habits that claim the main quest, train the hero's attributes and challenge the
 * boss. Claiming and challenging act only when the main view shows their sign. Train calls
 * TrainOnce up to twelve times and stops at the first purchase that is not made, and TrainOnce
 * picks the attribute with the lowest weighted price.
 */
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Utility/Unlocks.h"
#include "Tests/Driver/Autoplay/Habit.h"

#include <algorithm>
#include <array>

namespace Driver
{
namespace
{

struct Attribute
{
    PropType Type;
    QuestActiveId Quest;
    double Worth; ///< How much more than for others a player will pay for it.
    // The level unlock that must be open before it can be bought; 0 means there is none.
    int Gate = 0;
};

/// In the order of their rows.
constexpr std::array<Attribute, 8> Attributes{{
    {PropType::Atk, QuestActiveId::EnhanceATK, 3},
    {PropType::HP, QuestActiveId::EnhanceHP, 1.5},
    {PropType::HPRecovery, QuestActiveId::EnhanceHPRecovery, 0.7},
    {PropType::ASPD, QuestActiveId::EnhanceASPD, 1},
    {PropType::CriticalHitChance, QuestActiveId::EnhanceCriticalHitChance, 0.7},
    {PropType::CriticalHitDamage, QuestActiveId::EnhanceCriticalHitDamage, 0.5},
    {PropType::DoubleShot, QuestActiveId::EnhanceDoubleShot, 0.7, 8},
    {PropType::TripleShot, QuestActiveId::EnhanceTripleShot, 0.7, 9},
}};

/// Buys a level of what the quest asks for, or else of what is the best bargain; saves up when that is too dear.
bool TrainOnce(Hands& hands)
{
    const PropLevelInfo& levels = *Player().PropLevelInfo;
    const auto price = [&](const Attribute& attribute) {
        // A shut attribute gets an infinite price instead of being dropped, because it still takes
        // up a row.
        if (attribute.Gate > 0 && !CommonUtils::GetLevelUnlockValue(attribute.Gate))
            return std::numeric_limits<double>::infinity();
        // Attack at a cost of 300 weighs 300 / 3 = 100, and only 5 when the quest asks for it.
        return levels.GetLevelUpCostCount(attribute.Type) / attribute.Worth / (QuestAsksFor(attribute.Quest) ? 20 : 1);
    };
    std::vector<Attribute> rows;
    // The position in rows is the index that TapEntry gets, so what is left out here must match
    // what the list leaves out.
    std::ranges::copy_if(Attributes, std::back_inserter(rows),
                         [&](const auto& row) { return !levels.IsMax(row.Type); });
    const auto best = std::ranges::min_element(rows, {}, price);
    // It does not fall back on the second best, so the gold adds up for the best one.
    if (best == rows.end() || !levels.IsCanUpgrade(best->Type))
        return false;

    // At a cost of 50, more than 1000 gold makes it hold the button for a second instead of
    // tapping it.
    const bool isRich = Player().GetRes(ResourceType::Gold) > 20 * levels.GetLevelUpCostCount(best->Type);
    return hands.OpenHeroPage(1) && hands.TapEntry("PropView/PropVScrollRect", static_cast<int>(best - rows.begin()),
                                                   "LevelUpBtn", isRich ? 1 : 0);
}

void Train(Hands& hands)
{
    for (int purchases = 0; purchases < 12 && TrainOnce(hands);)
        ++purchases;
}

void ClaimQuest(Hands& hands)
{
    if (Hands::Sees("DorvoMainView/_MainLineRedGameObj") && hands.OpenTab(MainTab::Hero))
        hands.Tap("DorvoMainView/MainLineBtn");
}

void TryBoss(Hands& hands)
{
    if (Hands::Sees("DorvoMainView/BattleBossBtn") && hands.OpenTab(MainTab::Hero))
        hands.Tap("DorvoMainView/BattleBossBtn");
}

const bool Added = AddHabits({
    {"claim the quest", 2, ClaimQuest},
    {"train", 4, Train},
    {"try the boss", 60, TryBoss},
});

}
}
