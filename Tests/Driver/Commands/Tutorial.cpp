/*
 * Plays the tutorial by tapping the button that the guide shows, and finishes quests until a
 * tutorial starts. The current step's id steers all three commands: zero means that no tutorial is
 * running, and a changed id proves that a touch was accepted. Before a step is read or taken, the
 * session runs until the view queue is at rest and one of the guide's buttons can be reached.
 */
#include "Framework/Runtime/UI/UIManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Tests/Driver/Autoplay/Hands.h"
#include "Tests/Driver/Script.h"

#include <set>

namespace Driver
{
namespace
{

using namespace Game;

int StepId()
{
    return Player().GuideInfo->GetGuideId();
}

/// Answers the button that finishes it.
const char* AwaitStep(Session& session)
{
    constexpr const char* Hole = "GuideView/CircleBtn";
    constexpr const char* Anywhere = "GuideView/FullBtn";
    session.WaitUntil([] { return !Screens().HaveProcessingView() && (Hands::Sees(Hole) || Hands::Sees(Anywhere)); },
                      "a step of the tutorial");
    return Hands::Sees(Hole) ? Hole : Anywhere;
}

void TakeStep(Session& session)
{
    const char* button = AwaitStep(session);
    // Read before the tap, because success is judged by the id having changed afterwards.
    const int id = StepId();
    if (!Hands(session).Tap(button) || StepId() == id)
        throw Error(Format("no touch finishes step {0}", id));
}

void Follow(Session& session, const Arguments& arguments)
{
    AwaitStep(session);
    const std::string& view = Tables().GetGuide(StepId())->Param1;
    // A step with an empty Param1 points into no view, and a script names it "text".
    if ((view.empty() ? "text" : view) != arguments[0])
        throw Error(Format("step {0} points into \"{1}\"", StepId(), view));
    TakeStep(session);
}

void Interrupt(Session& session, const Arguments& /*arguments*/)
{
    AwaitStep(session);
    for (std::set<int> interrupted; StepId() != 0;)
    {
        AwaitStep(session);
        // The insertion succeeds the first time that an id is met, which restarts the game; when
        // the same id is met again, the step is taken. So no id causes a second restart, even if a
        // restart falls back to an earlier step.
        if (interrupted.insert(StepId()).second)
            session.Restart(60);
        else
            TakeStep(session);
    }
}

void Advance(Session& session, const Arguments& /*arguments*/)
{
    // Does nothing when a tutorial is already running.
    for (MainLineInfo& quests = *Player().MainLineInfo; StepId() == 0;)
    {
        // An index of zero or less means that no quest is left to finish, so nothing here could
        // start another tutorial and the loop would not end.
        if (quests.GetMainLineUnLockIndex() <= 0)
            throw Error("no tutorial is left");
        quests.FinishMainLine(false);
        session.Step();
        session.WaitUntil([] { return !Screens().HaveProcessingView(); }, "the views to come to rest");
    }
}

const bool Added = AddCommands({
    {"follow VIEW", "take the tutorial's next step, which must point into VIEW or be \"text\"", Follow},
    {"interrupt", "follow the next tutorial to its end, with a restart at each new step", Interrupt},
    {"advance", "finish main-line quests, with their rewards, until a tutorial starts", Advance},
});

}
}
