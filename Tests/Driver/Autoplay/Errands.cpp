/*
 * Collects what the main screen offers for the taking. Each habit begins with Visit, which looks
 * for the red dot before it changes tabs, so a habit with nothing to collect taps nothing, and the
 * steps after it run only if the screen's button could be tapped.
 */
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/Book/BookInfo.h"
#include "Game/Views/Blessings/BlessView.h"
#include "Tests/Driver/Autoplay/Habit.h"

namespace Driver
{
namespace
{

/// The hero tab leaves all of the main screen within reach.
bool Visit(Hands& hands, const std::string& redDot, const std::string& button)
{
    return Hands::Sees("DorvoMainView/" + redDot) && hands.OpenTab(MainTab::Hero) &&
           hands.Tap("DorvoMainView/" + button);
}

void ClaimIdleRewards(Hands& hands)
{
    if (Visit(hands, "LineGameObj", "LineBtn"))
        hands.Tap("OfflineRewardView/SureBtn");
}

void CatchBox(Hands& hands)
{
    if (Visit(hands, "FlyBoxBtn", "FlyBoxBtn"))
        hands.Tap("FlyBoxView/ADBtn");
}

// Those that can be claimed come first.
void ClaimDailyTask(Hands& hands)
{
    if (Visit(hands, "TaskRedGameObj", "TaskBtn"))
        hands.TapEntry("DailyTaskView/DailyVScrollRect", 0, "GetBtn");
}

void TakeMail(Hands& hands)
{
    if (Visit(hands, "RoleRedGameObj", "RoleInfoBtn") && hands.Tap("SettingView/MailBtn"))
        hands.Tap("MailView/GetAllBtn");
}

void StartBlessings(Hands& hands)
{
    if (!Visit(hands, "BuffBtn/_RedGameObj", "BuffBtn"))
        return;
    // The card is counted for running blessings too, since it is the place in the list: if the
    // first runs and the second does not, entry 1 is tapped.
    for (int card = 0; const BlessType type : BlessView::CardTypes())
    {
        if (Player().BlessInfo->BlessAlreadyTimeByType(type) == BlessInfo::NotRunning)
            hands.TapEntry("BlessView/BlessHScrollRect", card, "UpBtn");
        ++card;
    }
}

void FillBook(Hands& hands)
{
    if (!Visit(hands, "BookRedGameObj", "BookBtn"))
        return;
    for (int page = 0; page < 3; ++page)
    {
        // The tabs count from 0 and the book types from 1, so tab 0 shows type 1.
        const auto type = static_cast<BookType>(page + 1);
        if (!Player().BookInfo->RedFlagPage(type) || !hands.Tap(Format("BookView/TglGroup[{0}]", page)))
            continue;
        // Moves down one entry after each tap that succeeds, and stops when the page's red flag
        // goes out or an entry cannot be tapped.
        for (int entry = 0;
             Player().BookInfo->RedFlagPage(type) && hands.TapEntry("BookView/BookVScrollRect", entry, "UpBtn");)
            ++entry;
    }
}

const bool Added = AddHabits({
    {"claim idle rewards", 660, ClaimIdleRewards},
    {"catch the box", 10, CatchBox},
    {"claim a daily task", 30, ClaimDailyTask},
    {"take the mail", 600, TakeMail},
    {"start blessings", 60, StartBlessings},
    {"fill the book", 300, FillBook},
});

}
}
