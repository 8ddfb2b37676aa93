/*
 * Uses up the back end's allowance of open orders, then buys through the shop and checks that the
 * refused order ends the purchase with no payment request and unchanged holdings.
 */
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/PurchaseManager.h"
#include "Server/Database.h"
#include "Tests/Game/Online/GemOrders.h"
#include "Tests/Game/Support/SessionTest.h"

#include <atomic>

namespace Tests
{

using OrderBoundsTest = SessionTest;

TEST_F(OrderBoundsTest, AnOrderThatTheBackEndRefusesFailsThePurchaseBeforeTheStoreIsAsked)
{
    Launch();
    const Holdings before = Holdings::Held();
    const PurchaseItem item = PurchaseManager::Instance()->GetPurchaseItem(ToText(SmallGems)).value();
    for (int order = 0; order < Server::Database::OrdersAtOnce; ++order)
        ASSERT_TRUE(Await(GameNetManager::Instance()->CreateOrder(item.Id))) << order;

    std::atomic<int> creations = 0;
    std::atomic<int> payments = 0;
    // Installed after the loop, so the orders made there are not counted and the first creation
    // seen is the purchase's own. It injects no fault: the refusal is the back end's answer.
    BackEnd.SetFaultHook([&](const Server::RequestInfo& request) {
        creations += request.Path == "/v1/order/" ? 1 : 0;
        payments += request.Path == "/v1/sandbox/pay" ? 1 : 0;
        return Server::Fault::None;
    });
    Player().ShopDataInfo->Order(SmallGems);
    RunUntil([&] { return creations > 0; });
    // Gives a wrongly sent payment time to show up; right after the creation request the count
    // would be zero anyway.
    Run(3);
    BackEnd.SetFaultHook({});
    EXPECT_EQ(payments, 0) << "the store is never asked to take the money";
    EXPECT_EQ(Holdings::Held(), before);
    TakeErrors(); // The refusal.
}

}
