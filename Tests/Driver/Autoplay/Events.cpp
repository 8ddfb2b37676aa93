/*
 * Claims rewards of the challenge, the pass and the funds. Each habit asks the player's data first
 * and leaves its tab only when something waits, then goes through OpenFromMain to the screen that
 * gives it.
 */
#include "Game/Data/Activities/SevenChallengeInfo.h"
#include "Game/Data/Offers/FundsInfo.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Views/Activities/ActivityTime.h"
#include "Tests/Driver/Autoplay/Habit.h"

namespace Driver
{
namespace
{

bool OpenFromMain(Hands& hands, const std::string& button)
{
    return hands.OpenTab(MainTab::Hero) && hands.Tap("DorvoMainView/" + button);
}

void ClaimChallenge(Hands& hands)
{
    if (ChallengeSecondsLeft() > 0 && Player().SevenChallengeInfo->GetIsRedPoint() &&
        OpenFromMain(hands, "ActivityBtn") && hands.Tap("ActivityView/EnterBtn"))
        hands.Tap("SevenChallengeView/OnekeyBtn");
}

void ClaimPass(Hands& hands)
{
    PassInfo& pass = *Player().PassInfo;
    int index = 0;
    if (!pass.HaveRed(index) || !OpenFromMain(hands, "PermitBtn"))
        return;
    // One kind of reward is claimed in a turn, and the others wait for later turns. With five
    // weekly tasks, which take entries 0 to 4, the last branch taps entry 5.
    if (pass.AllPermitHaveRed(index))
        hands.Tap(Format("PermitView/PermitGrid[{0}]/LeftRewardBtn", index));
    else if (pass.HasExtraChest())
        hands.Tap("PermitView/MoreBoxBtn");
    else if (hands.Tap("PermitView/NotTaskBtn")) // What can be claimed follows the weekly tasks, which are paid.
        hands.TapEntry("PermitView/TaskVScrollRect", static_cast<int>(PassInfo::GetWeekTaskList().size()), "GetBtn");
}

/// The screen opens on the first of these that has something to take.
void ClaimFund(Hands& hands)
{
    for (const FundType fund : {FundType::Level, FundType::Mine, FundType::Partner})
    {
        if (int slot = 0; Player().FundsInfo->FundsHaveRed(fund, slot))
        {
            // Slots count from 1 and the grid from 0, so slot 3 is PermitGrid[2].
            if (OpenFromMain(hands, "ActivityCenterBtn"))
                hands.Tap(Format("ActivityCenterView/PermitGrid[{0}]/LeftRewardBtn", slot - 1));
            // Leaves even when a tap failed: the screen would not be showing a later fund while
            // this one has something to take.
            return;
        }
    }
}

const bool Added = AddHabits({
    {"claim the challenge", 60, ClaimChallenge},
    {"claim the pass", 60, ClaimPass},
    {"claim a fund", 60, ClaimFund},
});

}
}
