/*
 * Checks that startup builds no screen template and only reads layouts ahead, so a template is
 * made when its address is first loaded. The fixture offers one good layout, one with an unknown
 * element and a plain mask. The broken one must therefore pass startup unnoticed and throw at its
 * own load.
 */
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

TEST_F(AssetPreloadManagerTest, BuildsNoScreenAtStartAndLeavesABrokenOneToItsFirstOpening)
{
    Await(Preloaded().Startup());
    TakeErrors(); // of the shaders and materials, which this test has none of
    LayoutsAhead::Get().AwaitReading();
    Run(2);
    // Counted once the reading ahead is over, so the one extra asset below can only come from the
    // load itself.
    const size_t loaded = AssetSystem::Get().LoadedCount();

    // The screen's template is built at its first opening, from its layout as read ahead.
    AssetSystem::Get().LoadAddresses({Entry("ShopView").Address}, AssetType::Of<Template>());
    EXPECT_EQ(AssetSystem::Get().LoadedCount(), loaded + 1);
    // Nothing is left to take, because the load has used up the layout read ahead.
    EXPECT_FALSE(LayoutsAhead::Get().Take(Entry("ShopView")));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    EXPECT_THAT([] { AssetSystem::Get().LoadAddresses({Entry("MailView").Address}, AssetType::Of<Template>()); },
                testing::ThrowsMessage<Error>(HasSubstr("Nonsense")));
}

}
}
