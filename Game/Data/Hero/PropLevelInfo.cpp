/*
 * Sells attribute levels for gold, driven by one table that ties an attribute to its save key,
 * level field, quest and price columns. Loading, saving, pricing and the badge walk or search that
 * table, so they agree on what an attribute is. Upgrade checks the wallet, pays and raises the
 * level, broadcasting after the payment and after the raise. SaveData closes a run of purchases by
 * reporting the quest and storing the result.
 */
#include "Game/Data/Hero/PropLevelInfo.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/GameDataEvents.h"

#include <algorithm>
#include <cmath>

namespace Game::inline Data
{
namespace
{

// Pointers to members let one loop or lookup serve all attributes without a switch over the type.
struct Attribute
{
    PropType Type;
    std::string_view Key;
    int PropLevelInfo::* Level;
    QuestActiveId Quest;
    double PropLevelConfig::* Price;
    double PropLevelConfig::* Growth;
};

using Band = PropLevelConfig;

// The keys name the levels in the save, so changing one cuts existing saves off from that level.
constexpr Attribute Attributes[] = {
    {PropType::Atk, "atkLevel", &PropLevelInfo::ATKLevel, QuestActiveId::EnhanceATK, &Band::ATK, &Band::AttackRate},
    {PropType::HP, "hpLevel", &PropLevelInfo::HPLevel, QuestActiveId::EnhanceHP, &Band::HP, &Band::HpRate},
    {PropType::HPRecovery, "hpRecoveryLevel", &PropLevelInfo::HPRecoveryLevel, QuestActiveId::EnhanceHPRecovery,
     &Band::HPRecovery, &Band::RecoverRate},
    {PropType::ASPD, "aspdLevel", &PropLevelInfo::ASPDLevel, QuestActiveId::EnhanceASPD, &Band::ASPD, &Band::ASPDRate},
    {PropType::CriticalHitChance, "criticalHitChanceLevel", &PropLevelInfo::CriticalHitChanceLevel,
     QuestActiveId::EnhanceCriticalHitChance, &Band::CriticalHitChance, &Band::CritRate},
    {PropType::CriticalHitDamage, "criticalHitDamageLevel", &PropLevelInfo::CriticalHitDamageLevel,
     QuestActiveId::EnhanceCriticalHitDamage, &Band::CriticalHitDamage, &Band::CritDmgRate},
    {PropType::DoubleShot, "doubleShotLevel", &PropLevelInfo::DoubleShotLevel, QuestActiveId::EnhanceDoubleShot,
     &Band::DoubleShot, &Band::DoubleShotsRate},
    {PropType::TripleShot, "tripleShotLevel", &PropLevelInfo::TripleShotLevel, QuestActiveId::EnhanceTripleShot,
     &Band::TripleShot, &Band::TripleShotsRate},
};

const Attribute* FindAttribute(PropType type)
{
    // A failed search answers the end of the array, which must not be read; it becomes null for
    // callers to test.
    const Attribute* found = std::ranges::find(Attributes, type, &Attribute::Type);
    return found == std::end(Attributes) ? nullptr : found;
}

}

void PropLevelInfo::Initialize()
{
    for (const Attribute& attribute : Attributes)
        this->*attribute.Level = 1;
}

void PropLevelInfo::Deserialize(const JsonData& data)
{
    // The levels have to be loaded before their range can be checked.
    GameData::Deserialize(data);
    for (const Attribute& attribute : Attributes)
        CheckRange(attribute.Key, this->*attribute.Level, 1, std::numeric_limits<int>::max());
}

void PropLevelInfo::MapJson(JsonFields& fields)
{
    for (const Attribute& attribute : Attributes)
        fields(attribute.Key, this->*attribute.Level);
}

int PropLevelInfo::GetLevelByType(PropType type) const
{
    const Attribute* attribute = FindAttribute(type);
    return attribute ? this->*attribute->Level : 1;
}

double PropLevelInfo::GetLevelUpCostCount(PropType type) const
{
    const int level = GetLevelByType(type);
    const auto band = Tables().GetPronLevel(level);
    // No band for the level means the top is reached; IsMax and IsCanUpgrade both read the 0 that
    // way.
    return band ? GetCostByType(type, *band, level) : 0;
}

double PropLevelInfo::GetCostByType(PropType type, const PropLevelConfig& config, int level)
{
    const Attribute* attribute = FindAttribute(type);
    if (!attribute)
        return config.ATK;
    // Growth compounds from the band's first level: with a price of 100, a growth of 1.1 and
    // LevelMin 10, level 12 costs 100 * 1.1^2 = 121.
    return config.*attribute->Price * std::pow(config.*attribute->Growth, level - config.LevelMin);
}

bool PropLevelInfo::IsCanUpgrade(PropType type) const
{
    const double price = GetLevelUpCostCount(type);
    // Without the first test the price of 0 at the top would count as affordable.
    return price > 0 && Player().GetRes(ResourceType::Gold) >= price;
}

bool PropLevelInfo::RedPoint() const
{
    return std::ranges::any_of(Attributes, [this](const Attribute& attribute) { return IsCanUpgrade(attribute.Type); });
}

double PropLevelInfo::Upgrade(PropType type)
{
    if (!IsCanUpgrade(type))
        return 0;
    // Payment comes first because CostRes prices the current level; raising it before would charge
    // for the level after.
    const double spent = CostRes(type);
    UpgradeProp(type);
    return spent;
}

double PropLevelInfo::CostRes(PropType type) const
{
    const double price = GetLevelUpCostCount(type);
    Player().UseResAndNotSave(ResourceType::Gold, price);
    Events().Broadcast(GameDataEvents::GAME_RESOURCE_CHANGED);
    return price;
}

void PropLevelInfo::UpgradeProp(PropType type)
{
    // The parentheses are needed, since ++ binds tighter than ->*.
    if (const Attribute* attribute = FindAttribute(type))
        ++(this->*attribute->Level);
    // Sent after the raise, so that listeners read the new level.
    Events().Broadcast(GameDataEvents::PROP_CHANGE);
}

QuestActiveId PropLevelInfo::QuestOf(PropType type)
{
    return Checked(FindAttribute(type))->Quest;
}

void PropLevelInfo::SaveData(PropType type)
{
    // Reports the level reached, not the number bought: a run from 9 to 12 reports 12 once.
    if (const Attribute* attribute = FindAttribute(type))
        Player().QuestInfo->QuestAdd(attribute->Quest, this->*attribute->Level, true);
    Player().UseRes(ResourceType::Gold, 0, SpendSource::None); // Saves what the run has spent.
    Save();
}

}
