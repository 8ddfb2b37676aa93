#pragma once

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Tests/Game/Support/PlayerTest.h"

namespace Tests
{

using namespace Game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A new player for whom every feature is open, and a record of the events of growth.
class GrowthTest : public PlayerTest
{
protected:
    /// Loads the player at once, so that a derived fixture can name its stores.
    GrowthTest();
    void SetUp() override {}

    /// Lets a test pin the numbers that it depends on, so that balancing the game does not break it.
    template <class Row>
    static Row& Edit(const Checked<const Row>& row)
    {
        return const_cast<Row&>(*row);
    }

    static void SetGate(int id, bool open) { Edit(Tables().GetLevelUnlock(id)).UnlockType = open ? -1 : 0; }

    /// Reads a saved text into the store, and recomputes the stats.
    static void Load(GameData& store, std::string_view text);
    static void SetRes(ResourceType type, double amount);
    static double Stat(PropType type) { return Player().HeroInfo->GetPropByType(type); }
};

}
