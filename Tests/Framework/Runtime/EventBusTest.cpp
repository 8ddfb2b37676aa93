/*
 * Checks how the event bus treats handlers that fail, change the subscriptions or lose their
 * object during or between broadcasts. Listeners append to one shared string, so its text shows
 * both which handlers ran and in what order.
 */
#include "Framework/Runtime/EventBus.h"

#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using testing::ElementsAre;
using testing::HasSubstr;

struct Listener : Object
{
    std::string& Heard;
    char Name;

    Listener(std::string& heard, char name) : Heard(heard), Name(name) {}

    void Hear() { Heard += Name; }
    void HearNumber(int number) { Heard += ToText(number); }
    void Fail() { throw Error("deaf"); }
    // Replaces itself with Hear while the bus is still walking the handlers of the same event.
    void Swap()
    {
        Events().Unsubscribe("Bell", {this, &Listener::Swap});
        Events().Subscribe("Bell", {this, &Listener::Hear});
    }
};

struct EventBusTest : RuntimeTest
{
    std::string Heard;
    Listener* A = &New<Listener>(Heard, 'a');
    Listener* B = &New<Listener>(Heard, 'b');
    Listener* C = &New<Listener>(Heard, 'c');

    EventBusTest() { Events().Startup().Forget(); }
};

TEST_F(EventBusTest, AFailingHandlerIsLoggedAndTheOthersRun)
{
    EXPECT_TRUE(Events().Subscribe("Bell", {A, &Listener::Hear}));
    // The same object and method count as a duplicate, which is refused with false and would
    // otherwise write a second "a".
    EXPECT_FALSE(Events().Subscribe("Bell", {A, &Listener::Hear}));
    Events().Subscribe("Bell", {A, &Listener::Fail});
    Events().Subscribe("Bell", {A, &Listener::HearNumber});

    // Three handlers are subscribed, but the one that throws isn't counted. Hear takes no argument
    // and simply drops the 7.
    EXPECT_EQ(Events().Broadcast("Bell", 7), 2);
    EXPECT_EQ(Heard, "a7");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Call event handler Listener for event Bell failed: deaf")));
}

TEST_F(EventBusTest, ChangesDuringABroadcastCountFromTheNext)
{
    Events().Subscribe("Bell", {A, &Listener::Swap});
    Events().Subscribe("Bell", {B, &Listener::Hear});
    // The first broadcast writes "b" alone, since A's new Hear has to wait. The second writes "a"
    // and then "b".
    Events().Broadcast("Bell");
    Events().Broadcast("Bell");
    EXPECT_EQ(Heard, "bab"); // The newcomer took the place that was left.
}

TEST_F(EventBusTest, ASubscriptionEndsWithItsObject)
{
    Events().Subscribe("Bell", {A, &Listener::Hear});
    Events().Subscribe("Bell", {B, &Listener::Hear});
    Destroy(A);
    Step();
    EXPECT_EQ(Events().Broadcast("Bell"), 1);

    // C moves into the place A left, ahead of B, so this broadcast adds "cb" to the earlier "b".
    Events().Subscribe("Bell", {C, &Listener::Hear});
    Events().Broadcast("Bell");
    EXPECT_EQ(Heard, "bcb");
}

TEST_F(EventBusTest, ViewKeysCountFromOneAndOnlyAnUnknownOneIsAnError)
{
    EXPECT_EQ(Events().SubscribeView("Bell", {A, &Listener::Hear}), 1);
    EXPECT_EQ(Events().SubscribeView("Bell", {A, &Listener::Hear}), -1);
    EXPECT_EQ(Events().SubscribeView("Bell", {B, &Listener::Hear}), 2);
    // Removing key 1 a second time is silent, because it was once handed out. Key 0 never was, so
    // it is logged.
    for (const int key : {1, 1, 0})
        Events().UnsubscribeView("Bell", key);

    Events().Broadcast("Bell");
    EXPECT_EQ(Heard, "b");
    EXPECT_THAT(TakeErrors(), ElementsAre("_eventId Bell for _key 0 UnsubscribeView failed!!!"));
}

}
}
