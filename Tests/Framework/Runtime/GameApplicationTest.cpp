/*
 * Launches the whole application with two slow modules and follows them through a journal of
 * starts and shutdowns. The entry registers the modules, the application starts them one after
 * another, and each counts its own updates. Journal and failure switch are globals, because the
 * modules are singletons that the application makes, so each launch must reset them.
 */
#include "Framework/Runtime/GameApplication.h"

#include "Engine/Tasks/Waits.h"
#include "Framework/Runtime/EventBus.h"
#include "Framework/Runtime/GameEntries.h"
#include "Framework/Runtime/GameModuleManager.h"
#include "Framework/Runtime/ResourceManagement/AssetManager.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> journal;
// Number of the module whose startup throws. 0 matches none, as the registered ones are 1 and 2.
int failingModule = 0;

// Each Number makes a type of its own and so a singleton of its own.
template <int Number>
struct SlowModule : SingletonGameModule<SlowModule<Number>>
{
    int Updates = 0;

    Task<> Startup() override
    {
        journal.push_back(Format("start {0}", Number));
        // Module 1 waits two frames and module 2 only one. Started side by side, "up 1" could not
        // come before "start 2".
        co_await DelayFrames(3 - Number);
        if (failingModule == Number)
            throw Error("would not start");
        journal.push_back(Format("up {0}", Number));
    }

    Task<> Shutdown() override
    {
        journal.push_back(Format("down {0}", Number));
        co_return;
    }

    bool IsUpdatable() const override { return true; }
    void Update() override { ++Updates; }
};

struct Entry : IGameEntry
{
    void RegisterGameModules() override
    {
        GameModuleManager::Instance()->AddGameModule(SlowModule<1>::Instance());
        GameModuleManager::Instance()->AddGameModule(SlowModule<2>::Instance());
    }
};

struct GameApplicationTest : RuntimeTest
{
    GameApplication& Launch(const std::string& entryName, int failing = 0)
    {
        GameEntries::Register<Entry>("Tests.Entry");
        Settings.TextResources.Set("GameEntry", entryName);
        Restart();
        // Cleared after the restart, so that nothing written up to then counts for this launch.
        journal.clear();
        failingModule = failing;
        GameApplication& application = GameApplication::Launch();
        // A failed startup also counts as over, otherwise the launch with a failing module would
        // not return.
        RunUntil([&] { return application.IsStartupOver(); });
        return application;
    }
};

TEST_F(GameApplicationTest, ModulesStartTickAndShutDownInOrderInEveryRuntime)
{
    for (int run = 0; run < 2; ++run)
    {
        // The line break after the name must be ignored, as a text file may end with one.
        GameApplication& application = Launch("Tests.Entry\n");
        // Module 2 is updated from the first frame, even while module 1 is still starting.
        EXPECT_EQ(SlowModule<2>::Instance()->Updates, Clock::Get().FrameCount());

        Destroy(&application);
        EXPECT_THAT(journal, ElementsAre("start 1", "up 1", "start 2", "up 2", "down 1", "down 2"));
        EXPECT_TRUE(EventBus::Destoryed());
        EXPECT_FALSE(EventBus::Instance());
    }
}

TEST_F(GameApplicationTest, AModuleTornDownIsMadeAgainButADestroyedOneIsNot)
{
    const Ref<SlowModule<3>> first = SlowModule<3>::Instance().Get();
    // Destroying only the object lets Instance make a new one. The module's own Destroy below is
    // final, and Instance then stays empty.
    Destroy(first.Get());
    Step();
    ASSERT_FALSE(first);
    EXPECT_FALSE(SlowModule<3>::Destoryed());
    ASSERT_TRUE(SlowModule<3>::Instance());

    SlowModule<3>::Instance()->Destroy();
    EXPECT_TRUE(SlowModule<3>::Destoryed());
    EXPECT_FALSE(SlowModule<3>::Instance());
}

TEST_F(GameApplicationTest, AFailedStartEndsTheSequenceButNotTheTicks)
{
    Launch("Tests.Entry", 1);
    Step(5);
    EXPECT_THAT(journal, ElementsAre("start 1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("would not start")));
    // Module 2 was not started, since the failure ended the sequence, yet it is updated in every
    // frame.
    EXPECT_EQ(SlowModule<2>::Instance()->Updates, Clock::Get().FrameCount());
}

TEST_F(GameApplicationTest, AnUnknownEntryLeavesTheFrameworkAlone)
{
    Launch("Nobody");
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find game entry class: Nobody"));
    // The framework's own modules come up without any game entry.
    EXPECT_TRUE(Assets().Initialized);
}

}
}
