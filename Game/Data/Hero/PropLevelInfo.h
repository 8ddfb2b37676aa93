#pragma once

#include "Game/Data/GameData.h"
#include "Game/Data/Types/PropType.h"
#include "Game/Data/Types/QuestType.h"

namespace Game::inline Configs
{
struct PropLevelConfig;
}

namespace Game::inline Data
{

/// The levels of the eight attributes that are bought with gold. A held button buys many in a row, so buying saves
/// nothing: SaveData ends the run.
class PropLevelInfo : public GameData
{
public:
    void Initialize() override;
    void Deserialize(const JsonData& data) override;

    /// 1 for a stat that is no attribute.
    int GetLevelByType(PropType type) const;

    /// The gold for the next level; 0 at the top.
    double GetLevelUpCostCount(PropType type) const;
    static double GetCostByType(PropType type, const PropLevelConfig& config, int level);
    bool IsCanUpgrade(PropType type) const;
    bool IsMax(PropType type) const { return GetLevelUpCostCount(type) <= 0; }
    bool RedPoint() const;

    /// Buys one level if the gold covers it. Answers the gold spent.
    double Upgrade(PropType type);
    double AddAtkLevel() { return Upgrade(PropType::Atk); }
    double AddHpLevel() { return Upgrade(PropType::HP); }
    double AddHpRecoveryLevel() { return Upgrade(PropType::HPRecovery); }
    double AddASPDLevel() { return Upgrade(PropType::ASPD); }
    double AddCriticalHitChanceLevel() { return Upgrade(PropType::CriticalHitChance); }
    double AddCriticalHitDamageLevel() { return Upgrade(PropType::CriticalHitDamage); }
    double AddDoubleShotLevel() { return Upgrade(PropType::DoubleShot); }
    double AddTripleShotLevel() { return Upgrade(PropType::TripleShot); }

    /// The quests that count the attribute's level. Throws for a stat that is no attribute.
    static QuestActiveId QuestOf(PropType type);

    /// Counts the level for the quests, and saves the wallet and this store.
    void SaveData(PropType type);

    int ATKLevel = 1;
    int HPLevel = 1;
    int HPRecoveryLevel = 1;
    int ASPDLevel = 1;
    int CriticalHitChanceLevel = 1;
    int CriticalHitDamageLevel = 1;
    int DoubleShotLevel = 1;
    int TripleShotLevel = 1;

private:
    void MapJson(JsonFields& fields) override;
    double CostRes(PropType type) const;
    void UpgradeProp(PropType type);
};

}
