/*
 * Turns pass experience into levels, records the rewards taken on the free and paid tracks, and
 * finds what the red points should show. GetPassLevel is the base: its level decides which rewards
 * are within reach, and what remains beyond the last level pays for extra chests. The red point
 * checks go through IsShowPassBtn first, which may start a new season and so change the records
 * they then read.
 */
#include "Game/Data/Offers/PassInfo.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr int LevelsWithThePaidTrack = 10;

/// Of a level, and of an extra chest.
double ExpPerStep()
{
    return ConstInt("PASS_Chest_Exp");
}

}

void PassInfo::Deliver()
{
    StartPass(); // A season that opened afterwards would take back what was paid for.
    Player().OnGetResource(ResourceType::PassExp, LevelsWithThePaidTrack * ExpPerStep(), GainSource::Pass);
    Change(m_bought, true);
}

int PassInfo::GetPassLevel(int& remain) const
{
    const int exp = std::max(ToInt(Player().GetRes(ResourceType::PassExp)), 0);
    // The cap leaves the surplus in remain. With 100 per level, 50 levels and 5230 experience, the
    // level is 50 and remain is 230.
    const int level = std::min(ToInt(Ratio(exp, ExpPerStep())), ConstInt("PASS_MAX_Level"));
    remain = ToInt(exp - level * ExpPerStep());
    return level;
}

void PassInfo::IsPassGotReward(int id, bool& leftGot, bool& rightGot) const
{
    leftGot = m_passGotRecord.IsSet(id, Free);
    rightGot = m_passGotRecord.IsSet(id, Paid);
}

void PassInfo::PassGetReward(int id, int pos)
{
    // Any position other than Free counts as Paid. Neither the level nor the purchase is tested
    // here.
    m_passGotRecord.Set(id, pos == Free ? Free : Paid);
    Save();
}

bool PassInfo::HasExtraChest() const
{
    int remain = 0;
    // GetPassLevel must run first, as it fills remain. Taking a chest does not lower remain, so
    // the price adds up: at 100 a chest, a remain of 230 allows a second chest but not a third.
    return GetPassLevel(remain) == ConstInt("PASS_MAX_Level") && remain >= (m_gotMoreCount + 1.0) * ExpPerStep() &&
           m_gotMoreCount < ConstInt("PASS_Chest_MAX_COUNT");
}

bool PassInfo::TargetPermitHaveRed(int useIndex, int curLevel, bool leftGot, bool rightGot) const
{
    return curLevel >= useIndex && (!leftGot || (!rightGot && m_bought));
}

bool PassInfo::AllPermitHaveRed(int& permitIndex) const
{
    permitIndex = 1;
    int remain = 0;
    // An empty record means that no season has been set up, so no level counts as reached.
    const int reached = m_passGotRecord.IsEmpty() ? 0 : GetPassLevel(remain);
    for (int level = 1; level <= reached; ++level)
    {
        if (TargetPermitHaveRed(level, reached, m_passGotRecord.IsSet(level, Free), m_passGotRecord.IsSet(level, Paid)))
        {
            // Counted from 0, so a reward waiting at level 4 gives 3.
            permitIndex = level - 1;
            return true;
        }
    }
    return false;
}

bool PassInfo::PermitHaveRed(int& permitIndex)
{
    permitIndex = 1;
    return IsShowPassBtn() && (AllPermitHaveRed(permitIndex) || HasExtraChest());
}

bool PassInfo::HaveRed(int& permitIndex)
{
    permitIndex = 1;
    // If a task already has a reward waiting, the levels are not searched and permitIndex stays 1.
    return TaskHaveRed() || PermitHaveRed(permitIndex);
}

}
