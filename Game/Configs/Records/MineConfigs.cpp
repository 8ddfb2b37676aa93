/*
 * Fills the mine's depth bands, map cells, rewards and researches. Most list columns become
 * vectors whose entries are matched by index.
 */
#include "Game/Configs/Records/MineConfigs.h"

#include "Game/Configs/Table.Rows.h"

namespace Game::inline Configs
{

void MineConfig::Read(RowFields& row)
{
    row.Key(Meter);
    row("enter", Enter)("ty", Ty);
    row.Numbered("cfg", 6, Cfgs);
}

void MineMapConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("type", Type)("brick", Brick);
}

void MineRewardConfig::Read(RowFields& row)
{
    row.Key(Id);
    // Entry i of the ids, counts and weights describes one reward. Weights of 1 and 3 make a chest
    // give the second entry three times in four.
    row("rewardIds", RewardIdList, NumberList)("counts", RewardCountList, NumberList);
    row("widgets", WidgetList, NumberList)("icon", Icon)("icon2", Icon2)("autowidgets", Autowidgets, ParseDouble);
}

void MineResearchConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("pre", Pre, NumberList)("Taskid", TaskId)("icon", Icon)("name", Name, Translated)("desc", Desc);
    row("propType", PropType)("value", Values, NumberList)("expend", Expends, NumberList);
    row("researchTime", ResearchTimes, NumberList)("minFastComplete", MinFastComplete);
    row("minuteFastComplete", MinuteFastComplete);
    // The maximum level has no column: five values make it 5, an empty list 0. The line must
    // follow the reading of Values.
    MaxLevel = static_cast<int>(Values.size());
}

template class Table<MineConfig>;
template class Table<MineRewardConfig>;
template class Table<MineResearchConfig>;

}
