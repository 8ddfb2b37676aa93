/*
 * Runs shop orders through the server from asking to shipping, over the same requests that a game
 * sends. An order starts in state 0, a payment moves it to 1 and shipping to 2, and shipping
 * answers with the items handed out, or an empty array if there are none. Payments name a product
 * and not an order, so the session and the product decide which order is paid.
 */
#include "Tests/Server/ServerTest.h"

namespace Server
{

TEST_F(ServerTest, PricedShopRowsAreListedOnceInCents)
{
    EXPECT_EQ(LogIn("device").Get("/v1/purchase/purchase_items").Body, Json::parse(R"({"PurchaseItems": [
        {"Id": "gems", "ProductId": "dorvo.gems", "Price": 1999},
        {"Id": "card", "ProductId": "dorvo.card", "Price": 500}]})"));
}

TEST_F(ServerTest, AnOrderShipsOnceAndOnlyWhenPaid)
{
    Player player = LogIn("device");
    const std::string cancelled = player.Order("gems");
    // Both orders are for the same product, and the payment below must reach this later one and
    // leave the first unpaid.
    const std::string order = player.Order("gems");
    const auto state = [&] { return player.Post("/v1/purchase/", {{"OrderId", order}}).Body.at("State"); };
    const auto pay = [&](const char* product) {
        return player.Post("/v1/sandbox/pay", {{"ProductId", product}}).Status;
    };

    // Only the owner's session pays, whatever user the body names.
    Player other = LogIn("other");
    const Json othersPayment = {{"UserId", player.UserId}, {"ProductId", "dorvo.gems"}};
    // The other account has no open order, so 404 shows that the user named in the body is
    // ignored.
    EXPECT_EQ(other.Post("/v1/sandbox/pay", othersPayment).Status, 404);
    other.SessionId.clear();
    EXPECT_EQ(other.Post("/v1/sandbox/pay", othersPayment).Status, 401);
    EXPECT_EQ(pay("dorvo.card"), 404);
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(player.Ship(order), Json::array());

    EXPECT_EQ(pay("dorvo.gems"), 200);
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(player.Ship(cancelled), Json::array());
    EXPECT_EQ(player.Ship(order), Json({"gems"}));

    EXPECT_EQ(player.Ship(order), Json::array());
    EXPECT_EQ(player.ShipAll(), Json::array());
    EXPECT_EQ(
        player.Get("/v1/order/" + order).Body,
        Json({{"Id", order}, {"PurchaseItemId", "gems"}, {"Price", 1999}, {"State", 2}, {"UserId", player.UserId}}));
}

TEST_F(ServerTest, PaidOrdersWaitForTheNextStart)
{
    Player player = LogIn("device");
    for (const std::string item : {"gems", "card", "gems"})
    {
        player.Order(item);
        m_server->MarkPaid(player.UserId, "dorvo." + item);
    }
    // This card stays unpaid, so only one of the two cards may ship.
    player.Order("card");

    // The old server is destroyed before the new one is made, so the paid orders must come from
    // the data directory.
    m_server.emplace(m_options);
    Player again = LogIn("device");
    EXPECT_THAT(again.ShipAll().get<std::vector<std::string>>(), testing::UnorderedElementsAre("gems", "gems", "card"));
    EXPECT_EQ(again.ShipAll(), Json::array());
}

}
