#pragma once

#include "Game/Configs/Record.h"

namespace Game::inline Configs
{

/// The gates that code names.
enum class LevelUnlockId
{
    SkillSlotOne = 1,
    SkillSlotTwo = 2,
    SkillSlotThree = 3,
    SkillSlotFour = 4,
    SkillSlotFive = 5,
    SkillSlotSix = 6,
    PartnerSlotOne = 10,
    PartnerSlotTwo = 11,
    PartnerSlotThree = 12,
    PartnerSlotFour = 13,
    PartnerSlotFive = 14,
    BossDungeon = 25,
    GoldDungeon = 26,
    CaveDungeon = 27,
    SnowDungeon = 28
};

/// A feature's gate, which opens when its main condition or any alternative holds.
struct LevelUnlockConfig
{
    int Id = 0;
    int Type = 0;
    int UnlockType = 0; ///< Below 0: always open.
    int UnlockValue = 0;
    std::string UnlockTypeOR;  ///< The alternatives' kinds, separated by commas.
    std::string UnlockValueOR; ///< Their values, likewise.

    void Read(RowFields& row);
};

/// A step of a tutorial.
struct GuideConfig
{
    int Id = 0;
    int Upload = 0;
    int GuideType = 0;
    int StartTriggers = 0; ///< A gate, 99999999 for at once, or below -1 for on request.
    int GuideGroup = 0;
    int KeyStep = 0; ///< 1 for the key step of its group.
    std::string SkipTriggers;
    std::string Param1; ///< The view that it points into.
    std::string Param2; ///< The controls to tap there, separated by commas.
    int ArrowDir = 0;   ///< 1 points up, 2 down.
    std::string CharText;
    int NotContinueBattle = 0; ///< 1: the battle does not go on when the step ends.
    std::string OpenedView;    ///< A view that must be open.

    void Read(RowFields& row);
};

}
