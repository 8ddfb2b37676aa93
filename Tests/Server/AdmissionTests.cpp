/*
 * Checks the bookkeeping that decides which connection gives way, which long body may be read and
 * which answer may take memory. No sockets or sleeps are involved: the tests report events under
 * connection ids and pass in the time, so each stall is exact. Closing a connection gives back
 * whatever it held, be it a place, an answer or reserved room.
 */
#include "Server/Admission.h"

#include <gmock/gmock.h>

namespace Server
{
namespace
{

using namespace std::chrono_literals;
using testing::ElementsAre;
using Clock = Admission::Clock;

const Clock::time_point Start = Clock::now();

Admission::Bounds Small()
{
    // The bounds are small enough to reach by hand: a third long body has to wait, 1000 units of
    // answers fill the memory, and 200 ms without movement is a stall.
    return {.Connections = 3, .LongBodyPlaces = 2, .AnswerMemory = 1000, .Stalled = 200ms};
}

}

TEST(AdmissionTest, ANeverAnsweredConnectionGivesWayBeforeAnAnsweredOneAndTheLongestWaitingFirst)
{
    Admission admission(Small());
    for (const Admission::Id id : {1, 2, 3})
        admission.Open(id, Start);
    EXPECT_TRUE(admission.IsFull());
    admission.Waits(1, true, Start);
    admission.Waits(2, false, Start + 20ms);
    admission.Waits(3, false, Start + 10ms);
    // Connection 1 has waited longest but has been answered before, so it is spared. Of the other
    // two, 3 has waited since 10 ms and 2 since 20 ms.
    EXPECT_EQ(admission.GivesWay(), 3U);
    admission.Close(3);
    EXPECT_FALSE(admission.IsFull());
    EXPECT_EQ(admission.GivesWay(), 2U);
    admission.Serves(2);
    EXPECT_EQ(admission.GivesWay(), 1U) << "an answered connection goes only when no other can";
    admission.Serves(1);
    EXPECT_EQ(admission.GivesWay(), std::nullopt) << "one whose request is under way never gives way";
}

TEST(AdmissionTest, LongBodiesTakeFewPlacesAndAnArrivingOneIsLetInBeforeAStalledOne)
{
    Admission admission(Small());
    // Four are opened although the bound is three: Open refuses nothing, and acting on IsFull is
    // left to the caller.
    for (const Admission::Id id : {1, 2, 3, 4})
        admission.Open(id, Start);
    EXPECT_TRUE(admission.AskPlace(1));
    EXPECT_TRUE(admission.AskPlace(2));
    EXPECT_FALSE(admission.AskPlace(3));
    EXPECT_FALSE(admission.AskPlace(4));
    EXPECT_TRUE(admission.GrantPlaces([](Admission::Id) { return 100; }).empty()) << "no place is free";

    admission.BodyMoved(1, 0, Start);
    admission.BodyMoved(2, 0, Start);
    admission.BodyMoved(1, 64 << 10, Start + 150ms);
    EXPECT_TRUE(admission.SlowBodies(Start + 100ms).empty()) << "judged once a stall time has passed";
    // Body 1 last moved at 150 ms and is 50 ms idle, while body 2 has not moved for the full 200
    // ms.
    EXPECT_THAT(admission.SlowBodies(Start + 200ms), ElementsAre(2)) << "only while others wait";
    admission.BodyRead(2);
    admission.BodyMoved(1, 64 << 10, Start + 300ms);
    EXPECT_TRUE(admission.SlowBodies(Start + 400ms).empty()) << "a body read whole waits for its answer";
    admission.Close(2);
    // The callback tells how much of a waiting body has arrived. Connection 3 asked first, but
    // with 0 it ranks behind 4 with 100; it still gets the next place, when nobody else waits.
    EXPECT_THAT(admission.GrantPlaces([](Admission::Id id) { return id == 4 ? 100 : 0; }), ElementsAre(4));
    admission.ReleasePlace(1);
    EXPECT_THAT(admission.GrantPlaces([](Admission::Id) { return 0; }), ElementsAre(3));
    EXPECT_FALSE(admission.AnyWaitsForPlace());
    EXPECT_TRUE(admission.SlowBodies(Start + 10s).empty()) << "none waits";
}

TEST(AdmissionTest, ABodyThatTricklesGivesItsPlaceUpAndOneThatWaitsCanGiveUpItsWait)
{
    Admission admission(Small());
    for (const Admission::Id id : {1, 2, 3, 4})
        admission.Open(id, Start);
    admission.AskPlace(1);
    admission.AskPlace(2);
    admission.AskPlace(3);
    admission.AskPlace(4);
    admission.BodyMoved(1, 0, Start);
    admission.BodyMoved(2, 0, Start);
    // A byte every 150 ms never stalls, but falls far behind the pace.
    for (auto at = Start; at < Start + 1s; at += 150ms)
    {
        admission.BodyMoved(1, 1, at);
        admission.BodyMoved(2, 64 << 10, at);
    }
    // Both last moved at 900 ms, so neither has stalled. Body 1 has brought 7 bytes in the second
    // and body 2 has brought 448 KiB, so the pace alone decides.
    EXPECT_THAT(admission.SlowBodies(Start + 1s), ElementsAre(1));
    EXPECT_TRUE(admission.SlowBodies(Start + 1s + 100ms).empty()) << "each is judged afresh from then";

    // Connection 3 holds no place yet, so this ends its wait, and the place freed by 1 goes past
    // it to 4.
    admission.ReleasePlace(3);
    admission.Close(1);
    EXPECT_THAT(admission.GrantPlaces([](Admission::Id) { return 0; }), ElementsAre(4))
        << "one that gave up its wait is given no place";
}

TEST(AdmissionTest, StalledAnswersGiveWayOnlyWhileAnswersHoldTooMuch)
{
    Admission admission(Small());
    for (const Admission::Id id : {1, 2, 3, 4})
        admission.Open(id, Start);
    admission.Answers(1, 400, Start);
    admission.Answers(2, 400, Start + 50ms);
    admission.Answers(3, 100, Start + 100ms);
    EXPECT_TRUE(admission.AnswersThatGiveWay(4, Start + 1s).empty()) << "within the memory";

    admission.Answers(4, 500, Start + 1s);
    EXPECT_EQ(admission.AnswerMemory(), 1400U);
    // Of 1400 held, 400 must go. Dropping answer 1 leaves exactly 1000, which is within the bound,
    // so answer 2 may stay.
    EXPECT_THAT(admission.AnswersThatGiveWay(4, Start + 1s), ElementsAre(1)) << "the longest stalled, and enough";
    admission.AnswerMoved(1, Start + 1s);
    EXPECT_THAT(admission.AnswersThatGiveWay(4, Start + 1s), ElementsAre(2)) << "one that moves keeps its answer";
    EXPECT_TRUE(admission.AnswersThatGiveWay(4, Start + 100ms).empty()) << "none has stalled long enough";

    admission.Answered(2);
    admission.Close(1);
    EXPECT_EQ(admission.AnswerMemory(), 600U);
}

TEST(AdmissionTest, ALargeAnswerWaitsForRoomInTurnWhoeverReadsAndAStalledReaderGivesWayButNeverAShip)
{
    Admission admission(Small());
    for (const Admission::Id id : {1, 2, 3, 4, 5})
        admission.Open(id, Start);
    EXPECT_TRUE(admission.AskAnswerRoom(1, 600));
    admission.Answers(1, 500, Start);
    EXPECT_EQ(admission.AnswerMemory(), 500U) << "the answer made takes the place of the room held for it";
    EXPECT_FALSE(admission.AskAnswerRoom(2, 600)) << "beyond the memory";
    // 500 and 100 would fit in 1000, but letting small answers pass could keep the large one
    // waiting for ever.
    EXPECT_FALSE(admission.AskAnswerRoom(3, 100)) << "in line behind the first that waits, though it would fit";
    EXPECT_TRUE(admission.AnyWaitsForAnswerRoom());
    EXPECT_TRUE(admission.GrantAnswerRooms().empty());

    // A reader that goes on reading keeps its answer, however slowly; one that stalls gives way to those that wait.
    admission.AnswerMoved(1, Start + 150ms);
    EXPECT_TRUE(admission.AnswersThatGiveWay(0, Start + 300ms).empty());
    // Answer 1 last moved at 150 ms, so it is 150 ms idle in the check above and 250 ms here. It
    // must go although only 500 is held, because others wait for room.
    EXPECT_THAT(admission.AnswersThatGiveWay(0, Start + 400ms), ElementsAre(1));
    admission.Answers(4, 300, Start, true);
    EXPECT_THAT(admission.AnswersThatGiveWay(0, Start + 400ms), ElementsAre(1)) << "a ship's answer never gives way";

    admission.Answered(1);
    using Granted = std::pair<Admission::Id, size_t>;
    // The ship's 300 with 600 and 100 makes exactly 1000, so both requests are granted, in the
    // order they were asked.
    EXPECT_THAT(admission.GrantAnswerRooms(), ElementsAre(Granted(2, 600), Granted(3, 100)));
    EXPECT_EQ(admission.AnswerMemory(), 1000U) << "the ship's answer, and the room held";
    admission.Answered(4);
    admission.Close(2);
    admission.Close(3);
    EXPECT_EQ(admission.AnswerMemory(), 0U) << "a closed connection gives back the room held for it";

    // An answer larger than all the memory goes once nothing else is held.
    EXPECT_TRUE(admission.AskAnswerRoom(5, 5000));
    // The 5000 held for connection 5 is far over the bound, so even 10 more has to wait until that
    // connection closes.
    EXPECT_FALSE(admission.AskAnswerRoom(4, 10));
    admission.Close(5);
    EXPECT_THAT(admission.GrantAnswerRooms(), ElementsAre(Granted(4, 10)));
}

}
