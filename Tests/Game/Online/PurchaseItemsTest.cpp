/*
 * Serves a purchase item list from a loopback HTTP server on its own thread and has
 * PurchaseManager fetch it. Each case puts one bad item between two good ones, and checks that the
 * good ones can still be looked up and that one error is logged.
 */
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/PurchaseManager.h"
#include "Tests/Support/RuntimeTest.h"

#include <httplib.h>
#include <thread>

namespace Tests
{
namespace
{

using namespace Game;
using testing::ElementsAre;
using testing::HasSubstr;

/// A back end that answers the list of purchase items with a text of the test's.
struct PurchaseItemsTest : RuntimeTest
{
    httplib::Server Server;
    // Binding happens in this initializer, so Server must be declared first.
    std::string Port = ToText(Server.bind_to_any_port("127.0.0.1"));
    std::thread Serving;
    std::string Listed;

    PurchaseItemsTest()
    {
        // The handler reads Listed at each request, so a test changes the answer by assigning it
        // before the next fetch.
        Server.Get("/v1/purchase/purchase_items",
                   [this](const auto&, auto& response) { response.set_content(Listed, "application/json"); });
        Serving = std::thread([this] { Server.listen_after_bind(); });
        while (!Server.is_running())
            std::this_thread::yield();
        GameNetManager::Instance()->SetServerUrl("http://127.0.0.1:" + Port);
    }

    ~PurchaseItemsTest() override
    {
        Restart(); // Closes the connections, which the server would wait for.
        // Ends listen_after_bind, without which the join below would never return.
        Server.stop();
        Serving.join();
    }
};

TEST_F(PurchaseItemsTest, AnItemThatCannotBeReadIsLoggedAndTheRestAreSold)
{
    const std::string good = R"({"Id": "4001", "ProductId": "dorvo.4001", "Price": 499})";
    struct Case
    {
        std::string Item, Logged;
    };
    // In turn: a number, a bare string, an Id that is a number, no Id, and an Id already listed.
    for (const Case& bad : {Case{R"(5)", "cannot be read"},
                            {R"("4002")", "cannot be read"},
                            {R"({"Id": 4002, "ProductId": "dorvo.4002", "Price": 999})", "cannot be read"},
                            {R"({"ProductId": "dorvo.4002", "Price": 999})", "cannot be read"},
                            {R"({"Id": "4001", "ProductId": "again", "Price": 1})", "\"4001\" twice"}})
    {
        Listed = R"({"PurchaseItems": [)" + good + ", " + bad.Item +
                 R"(, {"Id": "4003", "ProductId": "dorvo.4003", "Price": 99}]})";
        PurchaseManager& purchases = *PurchaseManager::Instance();
        Await(purchases.FetchPurchaseItems());
        EXPECT_TRUE(purchases.HasPurchaseItems()) << bad.Item;
        // In the last case this also shows that the first of two entries with one Id wins, as the
        // second has the product "again".
        EXPECT_EQ(purchases.GetPurchaseItem("4001").value().ProductId, "dorvo.4001") << bad.Item;
        EXPECT_EQ(purchases.GetPurchaseItem("4003").value().ProductId, "dorvo.4003") << bad.Item;
        EXPECT_FALSE(purchases.GetPurchaseItem("4002")) << bad.Item;
        // Exactly one error per case: 4001 and 4003 come again in every list, and only a repeat
        // within one list is reported.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(bad.Logged))) << bad.Item;
    }
}

}
}
