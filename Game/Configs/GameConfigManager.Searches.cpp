/*
 * Holds the lookups that do more than pass an id on: blank translation keys, levels raised to 1,
 * keys made of quality and level, and searches through bands and maps. They answer with a pointer
 * to a record or, when nothing fits, with a Row that stands for the lack and may carry a reason.
 */
#include "Game/Configs/GameConfigManager.h"

#include <algorithm>

namespace Game::inline Configs
{

Row<MultilingualConfig> GameConfigManager::GetMultilingual(std::string_view md5)
{
    // Static, because the caller gets its address.
    static const MultilingualConfig blank{-1, "", ""};
    if (md5.empty() || md5 == " ")
        return &blank;
    // Tested after the blank keys, which can thus be answered before start-up has made the table.
    if (!m_multilingualConfig)
        return Row<MultilingualConfig>::Missing("the translation table has not been loaded");
    return m_multilingualConfig->Find(md5);
}

Row<LevelConfig> GameConfigManager::GetLevel(int index)
{
    return m_LevelConfig.Find(std::max(index, 1));
}

Row<SkillLevelConfig> GameConfigManager::GetSkillLevel(int quality, int level)
{
    return m_skillLevelConfig.Find({quality, std::max(level, 1)});
}

Row<PartnerLevelConfig> GameConfigManager::GetPartnerLevel(int quality, int level)
{
    return m_partnerLevelConfig.Find({quality, std::max(level, 1)});
}

Row<GearLevelConfig> GameConfigManager::GetGearLevel(int quality, int level)
{
    return m_gearLevelConfig.Find({quality, level});
}

Row<PropLevelConfig> GameConfigManager::GetPronLevel(int level)
{
    const Rows<PropLevelConfig>& bands = m_propLevelConfig.All();
    // A level that is itself a key skips the search. For a band keyed 1 that covers levels 1 to
    // 10, level 7 is found by the loop, with both limits included.
    if (!bands.Contains(level))
    {
        for (const auto& [first, band] : bands)
        {
            if (band.LevelMin <= level && level <= band.LevelMax)
                return &band;
        }
    }
    // Reached with an unknown level too, and then Find gives the answer for a row that does not
    // exist.
    return m_propLevelConfig.Find(level);
}

Row<MineConfig> GameConfigManager::GetMineConfig(int meter)
{
    const MineConfig* found = nullptr;
    for (const auto& [end, band] : m_mineConfig.All())
    {
        // Set before the test, so the last band remains when none ends deeper. With bands ending
        // at 100 and 200, meter 99 gives the first, while 100 and 500 give the second. This needs
        // the rows in ascending order of their keys.
        found = &band;
        if (end > meter)
            break;
    }
    return found ? found : Row<MineConfig>::Missing("no rows in mine");
}

Row<std::vector<MineMapConfig>> GameConfigManager::GetMineMapConfig(std::string_view mineMapName)
{
    const std::vector<MineMapConfig>* found = nullptr;
    for (MineMapTable& map : m_mineMapConfig)
    {
        // Every map is parsed on the way, so that a bad one shows before anyone has dug down to it.
        const std::vector<MineMapConfig>* cells = map.Cells();
        if (cells && map.Name() == mineMapName)
            found = cells;
    }
    return found ? found : Row<std::vector<MineMapConfig>>::Missing(Format("no mine map \"{0}\"", mineMapName));
}

}
