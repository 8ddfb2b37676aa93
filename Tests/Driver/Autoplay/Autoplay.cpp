/*
 * Plays the game by going round a table of habits, which other files fill through AddHabits while
 * the program starts, and doing those that are due until the time is up.
 */
#include "Tests/Driver/Autoplay/Autoplay.h"

#include "Engine/Core/Clock.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Tests/Driver/Autoplay/Habit.h"
#include "Tests/Driver/Script.h"

#include <map>

namespace Driver
{
namespace
{

/// By name, so that their order does not depend on the linker's.
std::map<std::string_view, Habit>& Habits()
{
    // Made on first use, because the files that add habits may be initialised before this one.
    static std::map<std::string_view, Habit> habits;
    return habits;
}

double Seconds()
{
    return Clock::Get().Time(TimeBase::Real);
}

const bool Added = AddCommands({
    {"autoplay SECONDS", "play by taps as a free player would, and end on the first page",
     [](Session& session, const Arguments& arguments) { Autoplay(session, ParseDouble(arguments[0])); }},
});

}

void Autoplay(Session& session, double seconds, const std::function<void()>& watch)
{
    Hands hands(session);
    std::map<std::string_view, double> nextTurns;
    for (const double end = Seconds() + seconds; Seconds() < end; hands.Wait(1))
    {
        for (const auto& [name, habit] : Habits())
        {
            // A name not met before starts at 0, so each habit is due in the first round. The end
            // is tested again here because a single habit can take minutes.
            if (Seconds() < nextTurns[name] || Seconds() >= end)
                continue;
            hands.ClearTheWay();
            habit.Do(hands);
            // Counted from the habit's end, so a slow one still gets its full pause.
            nextTurns[name] = Seconds() + habit.Pause;
            watch();
        }
    }
    hands.OpenHeroPage(1);
}

bool AddHabits(std::initializer_list<Habit> habits)
{
    for (const Habit& habit : habits)
        Habits().emplace(habit.Name, habit);
    return true;
}

bool QuestAsksFor(QuestActiveId kind)
{
    const MainLineInfo& quests = *Player().MainLineInfo;
    return !quests.MainLineIsFinsh() && Tables().GetQuest(quests.GetMainLineUnLockIndex())->ActiveId == kind;
}

}
