#include "Framework/Runtime/ResourceManagement/AssetPreloadManager.h"
#include "Engine/Layouts/LayoutsAhead.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using testing::HasSubstr;
using testing::IsEmpty;

struct AssetPreloadManagerTest : RuntimeTest
{
    AssetPreloadManagerTest()
    {
        UseAssets({{"ShopView.xml", "template", "<Node name='ShopView'><Node name='BuyBtn'/></Node>"},
                   {"MailView.xml", "template", "<Nonsense/>"},
                   {"UIMask.xml", "template", "<Node/>"}});
        Await(Assets().Startup());
    }

    static const AssetEntry& Entry(std::string_view name) { return *AssetSystem::Get().FindByName(name); }
};

TEST_F(AssetPreloadManagerTest, BuildsTheScreensWhileTheGameStartsAndLeavesABrokenOneToItsFirstOpening)
{
    Await(Preloaded().Startup());
    TakeErrors(); // of the shaders and materials, which this test has none of
    LayoutsAhead::Get().AwaitReading();
    Step(2);
    const size_t loaded = AssetSystem::Get().LoadedCount();

    // The screen is built and its read layout let go; nothing is said of the broken one yet.
    EXPECT_FALSE(LayoutsAhead::Get().Take(Entry("ShopView")));
    AssetSystem::Get().LoadAddresses({Entry("ShopView").Address}, AssetType::Of<Template>());
    EXPECT_EQ(AssetSystem::Get().LoadedCount(), loaded);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    EXPECT_FALSE(LayoutsAhead::Get().Take(Entry("MailView")));
    EXPECT_THAT([] { AssetSystem::Get().LoadAddresses({Entry("MailView").Address}, AssetType::Of<Template>()); },
                testing::ThrowsMessage<Error>(HasSubstr("Nonsense")));
}

}
}
