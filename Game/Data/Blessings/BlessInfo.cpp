/*
 * Keeps experience, level and running time for each blessing and turns them into stat additions.
 * ResetRecords builds the records from the tables, and MapJson only fills records that already
 * exist, so the reset has to come first. A type and its level select one row of the level table,
 * which gives both the added value and the experience for the next level.
 */
#include "Game/Data/Blessings/BlessInfo.h"

#include "Game/Configs/GameConfigManager.h"

#include <algorithm>
#include <array>

namespace Game::inline Data
{
namespace
{

constexpr int LevelRowsPerType = 30;

}

void BlessInfo::ResetRecords()
{
    m_blessPlayerInfos.Clear();
    for (const auto& [type, row] : Tables().GetBlessTypeConfig())
        m_blessPlayerInfos.Set(type, {});
    for (const auto& [id, row] : Tables().GetBlessLevelConfig())
    {
        // MaxLevel ends up as the number of level rows of the type; rows whose type has no record
        // are skipped.
        if (BlessPlayerInfo* bless = m_blessPlayerInfos.Find(static_cast<int>(row.Type)))
            ++bless->MaxLevel;
    }
    m_pop = 0;
}

void BlessInfo::MapJson(JsonFields& fields)
{
    MapRows(fields, m_blessPlayerInfos, "Type", [this](JsonFields& row, BlessPlayerInfo& bless) {
        row("Exp", bless.Exp)("Level", bless.Level)("AlreadyTime", bless.AlreadyTime).Optional("Pop", m_pop);
    });
}

void BlessInfo::CheckRecords() const
{
    // A type without level rows has a MaxLevel of 0, so no level passes.
    for (const auto& [type, bless] : m_blessPlayerInfos)
        CheckRange(Format("the level of blessing {0}", type), bless.Level, 1, bless.MaxLevel);
}

void BlessInfo::CollectAdditions()
{
    for (const auto& [key, bless] : m_blessPlayerInfos)
    {
        const auto type = static_cast<BlessType>(key);
        if (type == BlessType::Vip)
        {
            AddProp(PropType::Atk, LevelRow(type).Addition1);
            AddProp(PropType::HP, LevelRow(type).Addition2);
        }
        else if (bless.IsRunning() && std::ranges::count(TimedTypes, type) > 0)
            AddProp(BlessPropByType(type), BlessValueByType(type));
    }
}

PropType BlessInfo::BlessPropByType(BlessType type)
{
    constexpr std::array Props{PropType::CoinBlessing, PropType::AtkBlessing, PropType::SkillCDBlessing};
    // Throws std::out_of_range for a type whose value is outside 1 to 3.
    return Props.at(static_cast<int>(type) - 1);
}

int BlessInfo::BlessIndexId(BlessType type) const
{
    // A type with value 2 at level 5 gives (2 - 1) * 30 + 5 = 35. A level above 30 would land in
    // the next type's rows.
    return (static_cast<int>(type) - 1) * LevelRowsPerType + Of(type).Level;
}

const BlessLevelConfig& BlessInfo::LevelRow(BlessType type) const
{
    return *Tables().GetBlessLevel(BlessIndexId(type));
}

double BlessInfo::BlessValueByType(BlessType type) const
{
    return LevelRow(type).Addition1;
}

int BlessInfo::BlessNextExpByType(BlessType type) const
{
    return LevelRow(type).Exp;
}

void BlessInfo::EarnExp(BlessType type)
{
    if (BlessLevelMax(type))
        return;
    BlessPlayerInfo& bless = Of(type);
    // When the row asks for 5, four calls bring Exp to 4, and the fifth sets it to 0 and raises
    // the level.
    if (bless.Exp < BlessNextExpByType(type) - 1)
        ++bless.Exp;
    else
    {
        bless.Exp = 0;
        ++bless.Level;
    }
}

void BlessInfo::AddAdCount()
{
    EarnExp(BlessType::Vip);
    Save();
}

void BlessInfo::SetPop()
{
    m_pop = 1;
    Save();
}

}
