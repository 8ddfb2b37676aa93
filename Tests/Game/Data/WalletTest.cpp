/*
 * Checks the player's assets through the calls that grant, spend and set them, and through the
 * text they are saved as. Amounts are compared both in the saved text and after a reload, so
 * writing and reading are held to the same numbers.
 */
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Wallet/AssetsInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Grants.h"
#include "Tests/Game/Support/PlayerTest.h"

namespace Tests
{
namespace
{

using namespace testing;
using enum ResourceType;
using Wallet = PlayerTest;

TEST_F(Wallet, SavesWholeAmountsAsRealNumbersInItsOwnOrder)
{
    Player().OnGetResource(Gold, 2.7, GainSource::None);
    Player().OnGetResource(HookCoin, 5, GainSource::None);
    // Spending from an empty balance is not stopped at zero: it is saved as -1.0.
    Player().UseRes(Gem, 1, SpendSource::None);
    EXPECT_EQ(SavedText("AssetsInfo"),
              R"({"Assets":{"1":7.0,"2":-1.0,"3":2.0,"10":0.0,"4":2.0,"6":2.0,"7":2.0,"5":2.0,"11":100.0,"12":20.0,)"
              R"("100":0.0,"101":40.0,"102":2.0,"103":2.0,"1000":0.0}})");

    for (const auto& [amount, text] :
         {std::pair(3e9, R"("1":3000000000.0)"), std::pair(-4e14, R"("1":-400000000000000.0)"),
          std::pair(1e15, R"("1":1.0e+15)"), std::pair(2.5e9 + 0.5, R"("1":2500000000.5)"),
          std::pair(1e300, R"("1":1.0e+300)")})
    {
        // Setting keeps a fraction, so 2500000000.5 survives the reload, whereas the grant of 2.7
        // above left a whole amount.
        Player().AssetsInfo->SetResourcesCount(1, amount, GainSource::None);
        EXPECT_THAT(SavedText("AssetsInfo"), HasSubstr(text));
        Reload();
        EXPECT_EQ(Player().GetRes(Gold), amount);
    }
}

TEST_F(Wallet, StaysFinite)
{
    const double largest = std::numeric_limits<double>::max();
    Player().OnGetResource(Gold, largest, GainSource::None);
    // The plain sum would overflow to infinity; the balance stays at the largest double instead.
    Player().OnGetResource(Gold, largest, GainSource::None);
    for (const double amount : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    {
        Player().OnGetResource(Gold, amount, GainSource::None);
        Player().UseRes(Gold, amount, SpendSource::None);
        Player().AssetsInfo->SetResourcesCount(1, amount, GainSource::None);
    }
    // Two amounts through three calls each.
    EXPECT_THAT(TakeErrors(), SizeIs(6));
    Reload();
    EXPECT_EQ(Player().GetRes(Gold), largest);
}

TEST_F(Wallet, IgnoresARelicAndRefusesAnUnknownAsset)
{
    Listen({GameDataEvents::GAME_RESOURCE_CHANGED, GameDataEvents::GAME_DATA_CHANGED});
    Player().OnGetAssets(201000, 1, GainSource::None);
    EXPECT_THROW(Player().OnGetAssets(987654, 1, GainSource::None), Error);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Wallet, TheCommonGrantOpensBundles)
{
    CommonUtils::GetAssets({{Gem, 10}, {static_cast<ResourceType>(301), 1}}, GainSource::Mail);
    EXPECT_EQ(Player().GetRes(Gem), 10);
    EXPECT_EQ(Player().GetRes(Pix), 60);
    EXPECT_EQ(Player().GetRes(Bomb), 4);
}

TEST_F(Wallet, NotesEachRareItemOnce)
{
    // 302 is added twice but listed once, and 301 is not listed at all.
    for (const int id : {302, 301, 302})
        Player().AddNewItems(id);
    EXPECT_THAT(Player().GetNewItems(), ElementsAre(302));
}

}
}
