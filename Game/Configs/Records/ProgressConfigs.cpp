/*
 * Reads feature gates and tutorial steps, keyed by the id in the row's name, and instantiates
 * their tables.
 */
#include "Game/Configs/Records/ProgressConfigs.h"

#include "Game/Configs/Table.Rows.h"

namespace Game::inline Configs
{

void LevelUnlockConfig::Read(RowFields& row)
{
    row.Key(Id);
    // The alternatives stay as two texts matched by position: kinds "1,2" with values "5,30" pair
    // kind 1 with 5 and kind 2 with 30.
    row("type", Type)("unlockType", UnlockType)("unlockValue", UnlockValue)("unlockTypeOR", UnlockTypeOR);
    row("unlockValueOR", UnlockValueOR);
}

void GuideConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("upload", Upload)("guideType", GuideType)("startTriggers", StartTriggers)("guideGroup", GuideGroup);
    row("keyStep", KeyStep)("skipTriggers", SkipTriggers)("param1", Param1)("param2", Param2)("arrowDir", ArrowDir);
    row("charText", CharText, Translated)("notContinueBattle", NotContinueBattle)("openedView", OpenedView);
}

template class Table<LevelUnlockConfig>;
template class Table<GuideConfig>;

}
