#pragma once

#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Types/ResourceType.h"

#include <string>

namespace Game::inline BattleLogic
{

/// What tells one dungeon from another, for its run and for its card on the dungeon screen.
struct Dungeon
{
    /// Of a dungeon whose difficulty the player picks.
    struct Levels
    {
        int (LevelInfo::*Saved)() const;
        void (LevelInfo::*Save)(int);
        int (*Count)();
        ResourceType RewardType;
        double (*Reward)(int level);

        /// The highest that may be picked, which has a row whatever the save says.
        int Reached() const;
    };

    static const Dungeon Boss;
    static const Dungeon Gold;
    static const Dungeon Cave;
    static const Dungeon Snow;

    std::string_view Stem;     ///< In the names of its controls, its ticker and its title's word.
    std::string_view WordStem; ///< In the keys of its other words.
    ResourceType Key;
    int Gate;
    int AdPlacement;
    int GainCode;
    int SpendCode;
    int KeyPackage; ///< The shop row that is offered when keys and ads have run out.
    int (LevelInfo::*AdsLeft)() const;
    void (LevelInfo::*SetAdsLeft)(int);
    std::optional<Levels> Difficulty;

    /// The pattern with the stem for "{0}".
    std::string Named(std::string_view pattern) const { return Format(pattern, Stem); }
    const std::string& Title() const;
};

}
