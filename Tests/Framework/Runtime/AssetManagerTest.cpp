/*
 * Checks how assets are loaded by name or label, how failures are reported, and who keeps an asset
 * or instance alive. The first fixture works on a few made-up assets and collects in Seen what its
 * callbacks receive, so that the order of answers can be compared. Loads are answered in later
 * frames, so tests step or await before they look. The last test uses the game's own pictures to
 * check that they are decoded off the main path while a window draws.
 */
#include "Engine/Assets/TextAsset.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Runtime/ResourceManagement/AssetHolder.h"
#include "Tests/Support/RuntimeTest.h"

#include <chrono>
#include <thread>

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using testing::ElementsAre;
using testing::IsEmpty;

struct AssetManagerTest : RuntimeTest
{
    std::vector<std::string> Seen;

    AssetManagerTest()
    {
        UseAssets({{"a.txt", "text", "A", "Letters"},
                   {"b.txt", "text", "B", "Letters"},
                   {"Box.xml", "template", "<Node name='Box'/>"}});
        // The names and labels are known only after this, so no test may load before it.
        Await(Assets().Startup());
    }

    AssetCallback<TextAsset> Show()
    {
        return Unowned{[this](const std::string&, const auto& asset) { Seen.push_back(asset->Text()); }};
    }

    ErrorCallback ShowFailure()
    {
        return Unowned{[this](const std::exception_ptr&) { Seen.emplace_back("failed"); }};
    }
};

TEST_F(AssetManagerTest, LoadsArriveLaterByNameOrLabel)
{
    const auto named = Assets().LoadAssetsAsync<TextAsset>({"b", "unmapped"});
    EXPECT_FALSE(named.IsDone());
    // A list leaves out the name it does not know instead of failing as a whole.
    EXPECT_THAT(Await(named).Keys(), ElementsAre("b"));
    EXPECT_THAT(Await(Assets().LoadAssetsByLabelAsync<TextAsset>("Letters")).Keys(), ElementsAre("a", "b"));
}

TEST_F(AssetManagerTest, WhatCannotBeLoadedFailsInsteadOfNeverAnswering)
{
    // An unknown name fails inside the call: the answer is -1, and the error callback has run
    // without a frame in between.
    EXPECT_EQ(Assets().LoadAsset<TextAsset>("c", Show(), ShowFailure()), -1);
    EXPECT_THAT(Seen, ElementsAre("failed"));
    // The asset exists but is a text, so asking for it as another type fails like a missing name.
    EXPECT_THROW(Await(Assets().LoadAssetAsync<AudioClip>("a")), InvalidKey);
    EXPECT_THROW(Await(Assets().LoadAssetsByLabelAsync<TextAsset>("Numbers")), InvalidKey);

    Await(Assets().Shutdown()); // Without a map, names are addresses.
    EXPECT_THROW(Await(Assets().LoadAssetAsync<TextAsset>("/etc/passwd")), InvalidKey);
    EXPECT_THAT(TakeErrors(), ElementsAre("Loading c Failed!", "Loading a Failed!", "Loading /etc/passwd Failed!"));
    EXPECT_EQ(Assets().HoldCount(), 0U);
}

TEST_F(AssetManagerTest, ReleasingCancelsAPendingLoadAndDestroysAnInstance)
{
    // Released before any frame has passed, so the load is answered with a failure and its text
    // never arrives.
    Assets().UnloadAssetsByTaskId(Assets().LoadAsset<TextAsset>("a", Show(), ShowFailure()));
    const int instance = Assets().InstantiateGameObject("Box", {});
    Step();
    EXPECT_THAT(Seen, ElementsAre("failed"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Loading a Failed!"));

    EXPECT_TRUE(Scene::Get().Find("Box(Clone)"));
    Assets().DestroyGameObjectByTaskId(instance);
    EXPECT_FALSE(Scene::Get().Find("Box(Clone)"));
}

TEST_F(AssetManagerTest, AHolderEndsOnWhatWasAskedLast)
{
    // Counted beforehand, because the manager may already hold something of its own after its
    // startup.
    const size_t holds = Assets().HoldCount();
    auto& holder = Scene::Get().Create("Sign").AddComponent<AssetHolder>();
    EXPECT_TRUE(holder.LoadAsset("a", Show()));
    Step();
    EXPECT_TRUE(holder.LoadAsset("b", Show()));
    // The holder still has "a" from before, so there is nothing to load. This drops the pending
    // "b", whose text must not show up in Seen.
    EXPECT_FALSE(holder.LoadAsset("a", Show()));
    Step();
    EXPECT_THAT(Seen, ElementsAre("A", "A"));

    // The owner goes while "b" is still loading; both that load and the asset already held must be
    // given up.
    holder.LoadAsset("b", Show());
    Destroy(&holder.Node());
    EXPECT_EQ(Assets().HoldCount(), holds);
}

TEST_F(AssetManagerTest, APrefabHolderLeavesNoInstanceBehind)
{
    SceneObject& shelf = Scene::Get().Create("Shelf");
    auto& holder = Scene::Get().Create("Owner").AddComponent<PrefabHolder>();
    // Covers a first request, two in one frame, a failure after a success, and a failure right
    // after a request. One instance is on the shelf after each of them, so a failed request does
    // not clear it.
    for (const auto& requests : {std::vector{"Box"}, {"Box", "Box"}, {"Missing"}, {"Box"}, {"Box", "Missing"}})
    {
        for (const char* name : requests)
            holder.InstantiateGameObject(name, {}, shelf);
        Step();
        EXPECT_EQ(shelf.ChildCount(), 1);
    }
    // The instance hangs under the shelf, not under its holder, so it is the holder that has to
    // remove it.
    Destroy(&holder);
    EXPECT_THAT(shelf.Children(), IsEmpty());
}

/// On the game's own assets.
struct PictureLoadTest : RuntimeTest
{
    PictureLoadTest() { Await(Assets().Startup()); }
};

TEST_F(PictureLoadTest, WhileAWindowDrawsAPictureArrivesDecoded)
{
    std::shared_ptr<Sprite> shown;
    const auto load = [&](const std::string& name) {
        shown = nullptr;
        Assets().LoadAsset<Sprite>(
            name, Unowned{[&](const std::string&, std::shared_ptr<Sprite> sprite) { shown = std::move(sprite); }});
    };
    load("icon_gold"); // Nothing draws yet, so nothing waits.
    Step();
    EXPECT_TRUE(shown);

    RenderDevice device;
    // As long as this cache exists a window counts as drawing, which is what makes the next load
    // wait for its picture to be decoded.
    TextureCache window(device, TextureCache::Missing::LeaveOut);
    load("scene_meadow_0");
    int frames = 0;
    // Gives up after 10000 frames, so that a picture that never arrives fails the test instead of
    // hanging it.
    for (; !shown && frames < 10000; ++frames)
    {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(frames, 1);
    ASSERT_TRUE(shown);
    // LeaveOut would answer 0 for a picture that is not decoded yet, so a texture at the first use
    // shows that it arrived ready.
    EXPECT_NE(window.Use(shown.get()).Texture, 0U);
}

}
}
