#pragma once

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Tests/Driver/Autoplay/Hands.h"

namespace Driver
{

using namespace Game;

/// Something that a free player does now and then. It may read the stores, but changes them only by touches.
struct Habit
{
    std::string_view Name;

    /// The seconds from one turn to the next.
    double Pause;

    /// Begins with no pop-up open, on whichever tab the last habit left. It may leave its own pop-ups open.
    void (*Do)(Hands& hands);
};

/// Each file in Autoplay/ adds its own: `const bool Added = AddHabits({...});`.
bool AddHabits(std::initializer_list<Habit> habits);

/// Whether the main line's present quest counts this, and is not done yet.
bool QuestAsksFor(QuestActiveId kind);

}
