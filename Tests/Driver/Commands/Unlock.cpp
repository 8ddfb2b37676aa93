/*
 * Brings the player to the point where the features behind quests and levels are open. The guides
 * are finished first, then quests and the level record are raised to the highest gate of their
 * kind, and the change is broadcast. Last, the pop-ups that this brings are closed, and the shop
 * is asked for offers until none comes up.
 */
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Tests/Driver/Gates.h"
#include "Tests/Driver/Script.h"

#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/GameDataEvents.h"
#include "Tests/Driver/Popups.h"
#include <algorithm>

namespace Driver
{
namespace
{

using namespace Game;

/// The most that any gate of this kind asks for.
int HighestGate(UnlockType type)
{
    // Stays zero when no gate is of this kind, and SkipQuests then finishes nothing.
    int highest = 0;
    for (const LevelUnlockConfig& gate : Gates())
    {
        if (gate.UnlockType == static_cast<int>(type))
            highest = std::max(highest, gate.UnlockValue);
    }
    return highest;
}

void SkipQuests(int lastId)
{
    MainLineInfo& quests = *Player().MainLineInfo;
    // Finishing a quest moves the index on, so it is read anew each time. With a lastId of 12,
    // quest 12 is still finished; an index of zero or less also ends the loop.
    while (quests.GetMainLineUnLockIndex() > 0 && quests.GetMainLineUnLockIndex() <= lastId)
        quests.FinishMainLine(true);
}

/// Features greet the player as they open.
void DismissPopups(Session& session)
{
    const auto closeOne = [] {
        if (Screens().HaveProcessingView())
            return false;
        // Each poll closes at most one view, the last in the list, and then answers false, since
        // the list was not empty. The wait ends at a poll that finds the queue at rest and no
        // pop-up open.
        const auto popups = OpenPopups();
        if (!popups.empty())
            Screens().CloseView(popups.back());
        return popups.empty();
    };
    session.WaitUntil(closeOne, "the pop-ups to close");
    session.Step();
}

void Unlock(Session& session, const Arguments& /*arguments*/)
{
    Player().GuideInfo->FinishAllGuides();
    SkipQuests(HighestGate(UnlockType::MainLine));
    LevelInfo& progress = *Player().LevelInfo;
    // The larger value wins, so a player who is already further on is not set back.
    progress.SetRecordLevelId(std::max(progress.RecordLevelId(), HighestGate(UnlockType::Level)));
    Events().Broadcast(GameDataEvents::QUEST_CHANGED);

    // Offers come up one at a time, each at a save; none is left to surprise a later line.
    do
    {
        // Closing comes before asking for the next offer, so that the condition below sees the
        // offer and the next pass closes it.
        DismissPopups(session);
        Player().ShopDataInfo->PopPackage();
    } while (Screens().IsOpenOrAwaited("FightFaceShopView") || Screens().IsOpenOrAwaited("FirstChargeView"));
}

const bool Added = AddCommands({
    {"unlock", "finish the tutorials and open every feature that quests and levels open", Unlock},
    {"dismiss", "close the pop-ups", [](Session& session, const Arguments&) { DismissPopups(session); }},
});

}
}
