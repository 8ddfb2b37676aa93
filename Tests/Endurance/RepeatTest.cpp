/*
 * Plays one script in fresh sessions and compares the JSON of every store, so anything random that
 * does not come from the seed shows up as a difference.
 */
#include "Game/Data/GameData.h"
#include "Game/Data/GameDataManager.h"
#include "Tests/Driver/Script.h"

#include <gmock/gmock.h>

namespace Tests
{
namespace
{

using namespace Driver;

std::vector<std::string> SavesAfterPlaying(uint64_t seed)
{
    Session session({.Seed = seed, .Now = DateTime::Local(2027, 1, 4, 10)});
    for (const char* line : {"autoplay 120", "restart 3600", "unlock", "monkey 150"})
        RunLine(session, line);
    EXPECT_EQ(session.ErrorCount(), 0);

    std::vector<std::string> saves;
    for (const auto& store : Game::Player().AllStores())
        saves.push_back(store->Serialize().ToJson());
    return saves;
}

TEST(Repeat, TheSameSeedAndScriptGiveTheSameSave)
{
    const auto first = SavesAfterPlaying(7);
    EXPECT_THAT(SavesAfterPlaying(7), testing::ElementsAreArray(first));
    // Guards against a script that the seed does not influence, which would pass the line above.
    EXPECT_NE(SavesAfterPlaying(8), first);
}

}
}
