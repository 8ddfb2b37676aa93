// What hostile or broken clients do to the player beside them. The load itself (memory,
// how fast, how long a stop takes) is measured in Benchmarks/ServerLoad.cpp.
#include "Server/Database.h"
#include "Tests/Server/ServerTest.h"

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <future>
#include <thread>

#include <sys/socket.h>

namespace Server
{
namespace
{

/// What an account may keep, as the back end is made.
const AccountLimits Kept;

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

/// What the player may wait for any one of his requests; the sanitizers make every request several times slower.
#if defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
constexpr std::chrono::milliseconds Promptly = 3s;
#else
// PlayerWaits answers the longest single request, so this bounds each request and not their sum.
constexpr std::chrono::milliseconds Promptly = 1s;
#endif

/// An account as large as one may be, and clients that each ask for its full load and never read the answer.
std::vector<std::unique_ptr<RawClient>> FullLoadsNeverRead(const std::string& baseAddress, int clients)
{
    // The division gives the number of full stores that fit in an account, and each part is two
    // bytes short of the largest store.
    Player owner(baseAddress, "large");
    const std::string largest(Kept.StoreBytes - 2, 'f');
    for (size_t part = 0; part < Kept.Bytes / Kept.StoreBytes; ++part)
        EXPECT_EQ(owner.Save(fmt::format("Part{}", part), largest).Status, 200);
    // The connections last as long as this vector, so a caller must keep the result for as long as
    // the answers are to stay unread.
    std::vector<std::unique_ptr<RawClient>> readers;
    for (int count = 0; count < clients; ++count)
    {
        readers.push_back(std::make_unique<RawClient>(baseAddress));
        readers.back()->Send(RequestText("GET", "/v1/data/", owner.SessionId));
    }
    return readers;
}

/// Reads one answer at a steady pace, 256 KiB every 50 ms, so that it never stalls; answers its status and the length
/// of its body, or 0 when it did not come whole within the time.
std::pair<int, size_t> ReadSteadily(int socket, std::chrono::seconds within)
{
    // The body's length is not known until the head is complete. Until then the loop goes on
    // whatever the size; afterwards it runs until the head, its blank line of four bytes and the
    // whole body are there.
    std::string received;
    const auto until = Clock::now() + within;
    size_t headEnd = std::string::npos;
    size_t length = 0;
    while (Clock::now() < until && (headEnd == std::string::npos || received.size() < headEnd + 4 + length))
    {
        // Takes at most 256 KiB in each pass, which with the pause makes about 5 MiB a second.
        for (size_t taken = 0; taken < (256 << 10);)
        {
            std::array<char, 65536> chunk{};
            // Does not block, so an empty socket ends the pass and not the reader. The smaller of
            // the two sizes keeps the last piece from going beyond the pass's share.
            const ssize_t size = recv(socket, chunk.data(), std::min(chunk.size(), (256 << 10) - taken), MSG_DONTWAIT);
            // The server closed before the answer was whole.
            if (size == 0)
                return {0, 0};
            if (size < 0)
                break;
            taken += static_cast<size_t>(size);
            received.append(chunk.data(), static_cast<size_t>(size));
        }
        if (headEnd == std::string::npos)
        {
            // Looked for only until the head is complete. A length header counts only inside the
            // head, and its value begins 16 characters on, after the name, the colon and the
            // space. Without one the length is 0.
            headEnd = received.find("\r\n\r\n");
            const size_t at = received.find("Content-Length: ");
            length = at < headEnd && headEnd != std::string::npos ? std::stoul(received.substr(at + 16)) : 0;
        }
        std::this_thread::sleep_for(50ms);
    }
    if (headEnd == std::string::npos || received.size() < headEnd + 4 + length)
        return {0, 0};
    // The status follows the first space: "HTTP/1.1 200 OK" gives 200.
    return {std::stoi(received.substr(received.find(' ') + 1)), length};
}

// Ends without the blank line, so each test adds headers of its own and then closes the head. It
// carries no Session-Id.
const std::string SaveHead = "POST /apple/dorvo/v1/data/A HTTP/1.1\r\nHost: a\r\n";

/// The longest the player waits for one of his requests: a login, a full load, a save of 20 kB, its reading back, and
/// a save of 100 kB, which is a long body.
Clock::duration PlayerWaits(const std::string& baseAddress)
{
    // Timing each request apart and keeping the largest stops one slow request from hiding among
    // quick ones.
    Clock::duration longest{};
    const auto timed = [&](const auto& request) {
        const auto start = Clock::now();
        request();
        longest = std::max(longest, Clock::now() - start);
    };
    // The login happens while the Player is made, so it is put off to within the timed call.
    std::optional<Player> player;
    timed([&] { player.emplace(baseAddress, "the player"); });
    timed([&] { player->AllData(); });
    const std::string text(20'000, 's');
    timed([&] { EXPECT_EQ(player->Save("RoleInfo", text).Status, 200); });
    timed([&] { EXPECT_EQ(player->Get("/v1/data/RoleInfo").Body.value("Data", ""), text); });
    timed([&] { EXPECT_EQ(player->Save("Large", std::string(100'000, 'l')).Status, 200); });
    return longest;
}

}

TEST_F(ServerTest, BodyHeadsThatStallDoNotHoldUpThePlayer)
{
    // Holds the connections open until the player has been timed; each kind of stall is sent eight
    // times.
    std::vector<std::unique_ptr<RawClient>> stalled;
    for (const std::string& stall : Tests::StallingBodyHeads())
    {
        for (int count = 0; count < 8; ++count)
        {
            stalled.push_back(std::make_unique<RawClient>(m_server->BaseAddress()));
            stalled.back()->Send(stall);
        }
    }
    EXPECT_LT(PlayerWaits(m_server->BaseAddress()), Promptly);
}

TEST_F(ServerTest, ALongSaveIsTakenBesideACrowdOfShortRequests)
{
    std::atomic<bool> crowding = true;
    std::atomic<int> answered = 0;
    std::vector<std::jthread> crowd;
    for (int client = 0; client < 50; ++client)
    {
        crowd.emplace_back([&, client] {
            Player busy(m_server->BaseAddress(), fmt::format("busy {}", client));
            // Bounds the crowd's work even if it is never told to stop.
            const auto until = Clock::now() + 20s;
            while (crowding && Clock::now() < until && busy.Post("/v1/init/", {{"AppVersion", "1"}}).Status == 200)
                ++answered;
        });
    }
    // The player is timed only once the crowd is in full swing.
    while (answered < 500)
        std::this_thread::sleep_for(1ms);
    EXPECT_LT(PlayerWaits(m_server->BaseAddress()), Promptly);
    // Must come before the end of the test, where the threads are joined: they go on for as long
    // as it is true.
    crowding = false;
}

TEST_F(ServerTest, TheGamesRequestGoesBeforeACrowdOfCostlyOnesWithOrWithoutSessions)
{
    // Each of the crowd's requests works for 20 ms, holding the database, as a large load does.
    m_server->SetFaultHook([](const RequestInfo& request) {
        // These are the crowd's two kinds of request. The player's login and save are POSTs to
        // other paths and are not slowed, so what he waits is time spent in the queue. The loop
        // spins so that the worker is truly busy.
        if (request.Path == "/v1/init/" || request.Method == "GET")
        {
            for (const auto until = Clock::now() + 20ms; Clock::now() < until;)
                continue;
        }
        return Fault::None;
    });
    for (const bool sessions : {false, true})
    {
        std::atomic<bool> crowding = true;
        std::atomic<int> ready = 0;
        std::vector<std::jthread> crowd;
        for (int client = 0; client < 80; ++client)
        {
            crowd.emplace_back([&, client] {
                std::optional<Player> account;
                // Logged in before it reports ready, so that no login of the crowd competes with
                // the timed one.
                if (sessions)
                    account.emplace(m_server->BaseAddress(), fmt::format("crowd {}", client));
                RawClient raw(m_server->BaseAddress());
                // With sessions, each client loads its own account; without, all send the same
                // request, which names no account.
                const std::string request = sessions ? RequestText("GET", "/v1/data/", account->SessionId)
                                                     : RequestText("POST", "/v1/init/", "", R"({"AppVersion": "1"})");
                ++ready;
                while (crowding && raw.Send(request) && raw.Read(10s).Status == 200)
                    continue;
            });
        }
        while (ready < 80)
            std::this_thread::sleep_for(1ms);
        // Gives the crowd's first requests time to queue up, so that the player arrives behind
        // them.
        std::this_thread::sleep_for(200ms);
        // A login has no session, as the crowd without one; a save has its own, beside the crowd's.
        const auto start = Clock::now();
        Player player = LogIn("the player");
        if (sessions)
            EXPECT_EQ(player.Save("RoleInfo", "x").Status, 200);
        // Covers the login and, beside accounts, the save together.
        EXPECT_LT(Clock::now() - start, Promptly) << (sessions ? "beside accounts" : "beside connections");
        crowding = false;
    }
}

TEST_F(ServerTest, BodiesThatTrickleGiveTheirPlacesUpToThePlayersLongSave)
{
    const std::string sessionId = LogIn("trickler").SessionId;
    std::vector<std::unique_ptr<RawClient>> tricklers;
    for (int count = 0; count < 8; ++count)
    {
        // Each announces a million bytes and sends only the start of the JSON, so its body stays
        // unfinished throughout.
        tricklers.push_back(std::make_unique<RawClient>(m_server->BaseAddress()));
        tricklers.back()->Send(
            fmt::format("{}Session-Id: {}\r\nContent-Length: 1000000\r\n\r\n{{\"Data\": \"", SaveHead, sessionId));
    }
    // A byte every 150 ms, so that none ever stalls.
    std::atomic<bool> trickling = true;
    // Declared after the tricklers, so it is joined before they go. Once it runs, no other thread
    // sends on them.
    std::jthread trickle([&] {
        while (trickling)
        {
            for (const auto& trickler : tricklers)
                trickler->Send("t");
            std::this_thread::sleep_for(150ms);
        }
    });
    // Long enough for every body to be under way and to have sent a byte or two more.
    std::this_thread::sleep_for(300ms);
    // The last request that PlayerWaits times is the long save, which needs one of the places the
    // tricklers would hold.
    EXPECT_LT(PlayerWaits(m_server->BaseAddress()), Promptly);
    trickling = false;
}

TEST_F(ServerTest, ABodyThatWaitsForAPlaceBeyondItsTimeIsRefusedAsBusy)
{
    m_server.reset();
    // Short, so that the refusal comes well within the two seconds for which the test reads.
    m_options.Limits.Request = 500ms;
    m_server.emplace(m_options);
    // Four long saves that have come whole hold the places until they are answered, which waits until they are let go.
    const auto letGo = std::make_shared<std::promise<void>>();
    // A shared future, because several requests wait for the same promise at once, each through
    // the one copy that the hook keeps.
    m_server->SetFaultHook([held = letGo->get_future().share()](const RequestInfo& request) {
        if (request.Path == "/v1/data/Held")
            held.wait();
        return Fault::None;
    });
    const std::string sessionId = LogIn("holder").SessionId;
    const std::string save =
        RequestText("POST", "/v1/data/Held", sessionId, Json{{"Data", std::string(100'000, 'h')}}.dump());
    std::vector<std::unique_ptr<RawClient>> holders;
    for (int count = 0; count < 4; ++count)
    {
        holders.push_back(std::make_unique<RawClient>(m_server->BaseAddress()));
        holders.back()->Send(save);
    }
    // The four must have arrived and taken their places before the fifth is sent.
    std::this_thread::sleep_for(100ms);
    RawClient waiting(m_server->BaseAddress());
    waiting.Send(save);
    // The holders are let go only after this answer, so the fifth cannot have been given a place
    // that came free.
    const RawClient::Answer refused = waiting.Read(2s);
    EXPECT_EQ(refused.Status, 503);
    EXPECT_THAT(Json::parse(refused.Body, nullptr, false).value("Error", ""), HasSubstr("busy"));
    EXPECT_TRUE(waiting.ClosedWithin(2s));
    letGo->set_value();
    // The saves that held the places are not lost by the wait: each is still answered as made.
    for (const auto& holder : holders)
        EXPECT_EQ(holder->Read(2s).Status, 200);
}

TEST_F(ServerTest, LongSavesBeyondTheirPlacesAreAllTakenThoughTheyWaitForTheWorkers)
{
    // Each body has arrived long before its turn at a worker comes, which is no stall.
    m_server.reset();
    // Far shorter than the wait for a worker may be, so a server that counted this wait as a stall
    // would refuse some of the savers.
    m_options.Limits.Stalled = 10ms;
    m_server.emplace(m_options);
    std::atomic<int> saved = 0;
    {
        // The block joins all savers before saved is compared.
        std::vector<std::jthread> savers;
        for (int saver = 0; saver < 12; ++saver)
        {
            savers.emplace_back([&, saver] {
                Player player(m_server->BaseAddress(), fmt::format("saver {}", saver));
                saved += player.Save("Large", std::string(1'000'000, 'l')).Status == 200 ? 1 : 0;
            });
        }
    }
    EXPECT_EQ(saved, 12);
}

TEST_F(ServerTest, AStopEndsWhileClientsStreamRequests)
{
    const std::string sessionId = LogIn("streamer").SessionId;
    // Copied, as the threads still use it while the server is being taken down.
    const std::string address = m_server->BaseAddress();
    std::atomic<bool> streaming = true;
    std::vector<std::jthread> streams;
    for (int client = 0; client < 4; ++client)
    {
        streams.emplace_back([&] {
            RawClient stream(address);
            // Ten requests in one piece, sent again and again without reading an answer, so there
            // is always another request behind the one being served.
            const std::string ten = [&] {
                std::string requests;
                for (int count = 0; count < 10; ++count)
                    requests += RequestText("GET", "/v1/data/", sessionId);
                return requests;
            }();
            const auto until = Clock::now() + 20s;
            // A send fails once the server has closed the connection, which ends the stream
            // without the flag.
            while (streaming && Clock::now() < until && stream.Send(ten))
                continue;
        });
    }
    std::this_thread::sleep_for(200ms);
    const auto start = Clock::now();
    m_server.reset();
    // Before, the stop waited for them to end; a second for the answers under way, and some leeway.
    EXPECT_LT(Clock::now() - start, 5s);
    streaming = false;
}

TEST_F(ServerTest, ARangeIsNotServed)
{
    Player player = LogIn("device");
    const std::string text(100'000, 'r');
    player.Save("Large", text);
    RawClient client(m_server->BaseAddress());
    // Ends up with 301 ranges, each for the whole text. A server that served them would have to
    // send the 100 kB again for each.
    std::string ranges = "Range: bytes=0-";
    for (int count = 0; count < 300; ++count)
        ranges += ",0-";
    client.Send(RequestText("GET", "/v1/data/Large", player.SessionId, "", ranges + "\r\n"));
    const RawClient::Answer answer = client.Read();
    // The answer is the plain 200 with the text once, not a partial one.
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(Json::parse(answer.Body, nullptr, false).value("Data", ""), text);
}

TEST_F(ServerTest, AHeadThatNeverEndsIsRefusedAndClosed)
{
    RawClient client(m_server->BaseAddress());
    client.Send("GET /apple/dorvo/v1/data/ HTTP/1.1\r\n");
    size_t sent = 0;
    // Stops at 1 MiB, so a server that took headers without end would fail the test and not hang
    // it. A send that fails also ends the loop.
    while (sent < (1 << 20) && client.Send("X: 1\r\n"))
        sent += 6;
    const RawClient::Answer answer = client.Read();
    EXPECT_EQ(answer.Status, 431);
    EXPECT_TRUE(Json::parse(answer.Body, nullptr, false).contains("Error"));
    EXPECT_TRUE(client.ClosedWithin(2s));
}

TEST_F(ServerTest, AChunkHeadOrTrailersThatNeverEndAreRefusedAndClosed)
{
    // The first never ends the line that gives a chunk's size, because what follows the semicolon
    // goes on. The second sends the last chunk and then trailers without the blank line that would
    // finish them.
    const std::pair<std::string, std::string> cases[] = {
        {SaveHead + "Transfer-Encoding: chunked\r\n\r\n1;", std::string(4096, 'a')},
        {SaveHead + "Transfer-Encoding: chunked\r\n\r\n0\r\n", "X: 1\r\n"},
    };
    for (const auto& [head, endless] : cases)
    {
        RawClient client(m_server->BaseAddress());
        client.Send(head);
        size_t sent = 0;
        // Far beyond the head limit; what comes after the refusal is read and dropped until the close.
        while (sent < (1 << 20) && client.Send(endless))
            sent += endless.size();
        const RawClient::Answer answer = client.Read();
        EXPECT_EQ(answer.Status, 431) << head;
        EXPECT_TRUE(client.ClosedWithin(2s));
    }
    // Once both have been refused, the player must find the server as quick as ever.
    EXPECT_LT(PlayerWaits(m_server->BaseAddress()), Promptly);
}

TEST_F(ServerTest, AnAbsoluteTargetIsServed)
{
    RawClient client(m_server->BaseAddress());
    const std::string body = R"({"AuthType": "kesto", "Token": "device"})";
    // The target names scheme and host before the path. The scheme is in capitals because its case
    // does not matter in a URL.
    client.Send(fmt::format("POST HTTP://127.0.0.1/apple/dorvo/v1/auth/ HTTP/1.1\r\nHost: a\r\nContent-Length: "
                            "{}\r\n\r\n{}",
                            body.size(), body));
    const RawClient::Answer answer = client.Read();
    EXPECT_EQ(answer.Status, 200);
    EXPECT_TRUE(Json::parse(answer.Body, nullptr, false).contains("SessionId"));
}

TEST_F(ServerTest, AStopCutsAnAnswerThatIsNeverRead)
{
    m_server.reset();
    // With a minute for each request, no answer runs out of time by itself during the test; only
    // the stop can cut it.
    m_options.Limits.Request = 60s;
    m_server.emplace(m_options);
    const auto readers = FullLoadsNeverRead(m_server->BaseAddress(), 4);
    // Time for the answers to be begun and for the sockets, which no one reads, to fill up.
    std::this_thread::sleep_for(300ms);
    const auto start = Clock::now();
    m_server.reset();
    // A second for the answers under way, and some leeway; the writes' own deadline is a minute.
    EXPECT_LT(Clock::now() - start, 3s);
}

TEST_F(ServerTest, AStopEndsWithinASecondWhateverTheWorkersAreDoing)
{
    // One request holds the database until it is let go, and another waits for it.
    const auto letGo = std::make_shared<std::promise<void>>();
    // Only the path "Held" waits, so the two logins and the other save pass the hook freely.
    m_server->SetFaultHook([held = letGo->get_future().share()](const RequestInfo& request) {
        if (request.Path == "/v1/data/Held")
            held.wait();
        return Fault::None;
    });
    // Both log in before the database is held, as a login would otherwise have to wait for it too.
    Player holder = LogIn("holder");
    Player waiter = LogIn("waiter");
    std::jthread holding([&] { holder.Save("Held", "x"); });
    // The pauses put the requests in order: the first holds the database before the second asks
    // for it.
    std::this_thread::sleep_for(100ms);
    std::jthread waiting([&] { waiter.Save("A", "x"); });
    std::this_thread::sleep_for(100ms);
    // Before, the stop waited for both; this lets them go at last.
    std::jthread later([letGo] {
        // Well beyond the bound below, so a stop that waited for the held request would fail the
        // check and still come to an end.
        std::this_thread::sleep_for(5s);
        letGo->set_value();
    });
    const auto start = Clock::now();
    m_server.reset();
    // Comes to 1.25 s, or 1.75 s under the sanitizers.
    EXPECT_LT(Clock::now() - start, 1s + Promptly / 4) << "a second, and some leeway";

    // The database is the busy worker's until it ends; then a server starts on it again.
    later.join();
    const auto until = Clock::now() + 10s;
    std::string error = StartError(m_options);
    // The folder is refused while the old worker still has the database, so the start is tried
    // again until it succeeds or ten seconds are over.
    while (error != "it started" && Clock::now() < until)
    {
        std::this_thread::sleep_for(50ms);
        error = StartError(m_options);
    }
    EXPECT_EQ(error, "it started");
    // Starts on the same folder once more and gives the fixture a server again.
    m_server.emplace(m_options);
}

TEST_F(ServerTest, FullLoadsThatAreNeverReadDoNotHoldUpThePlayer)
{
    // Every client of the crowd asks for the same account's full load.
    const auto crowd = FullLoadsNeverRead(m_server->BaseAddress(), 16);
    // Lets the sixteen loads begin before the player is timed.
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(PlayerWaits(m_server->BaseAddress()), Promptly);
}

TEST_F(ServerTest, SteadyReadersOfTheLargestLoadsWaitTheirTurnAndEachHasItWhole)
{
    // A reader pauses 50 ms at most; a stall is made longer than a machine slowed by the sanitizers may take between
    // two writes, so that only the wait for room is tried.
    m_server.reset();
    m_options.Limits.Stalled = 1s;
    m_server.emplace(m_options);
    Player owner(m_server->BaseAddress(), "large");
    const std::string largest(Kept.StoreBytes - 2, 'f');
    for (size_t part = 0; part < Kept.Bytes / Kept.StoreBytes; ++part)
        ASSERT_EQ(owner.Save(fmt::format("Part{}", part), largest).Status, 200);
    // The size of the answer when written out again, which the test takes for the length the
    // server announces. It therefore relies on the server writing its JSON as dump does.
    const size_t whole = owner.Get("/v1/data/").Body.dump().size();
    // Made at its full size, as each thread keeps a reference to its own element, which growth
    // would move.
    std::vector<std::pair<int, size_t>> answers(20);
    {
        std::vector<std::jthread> readers;
        for (auto& answer : answers)
        {
            readers.emplace_back([&] {
                const int socket = Connect(m_server->BaseAddress());
                Tests::SendAll(socket, RequestText("GET", "/v1/data/", owner.SessionId));
                answer = ReadSteadily(socket, 30s);
                close(socket);
            });
        }
        // The player is timed while the readers are in the midst of their loads. The end of the
        // block then waits for all of them.
        std::this_thread::sleep_for(200ms);
        EXPECT_LT(PlayerWaits(m_server->BaseAddress()), Promptly);
    }
    for (const auto& [status, length] : answers)
    {
        EXPECT_EQ(status, 200);
        EXPECT_EQ(length, whole) << "none gave way, for none stalled";
    }
}

TEST_F(ServerTest, AnAnsweredConnectionKeepsItsPlaceOverOnesThatNeverSentAnything)
{
    m_server.reset();
    // Set far below what the crowd opens, so that the server must keep choosing which connection
    // to give up.
    m_options.Limits.Connections = 20;
    m_server.emplace(m_options);
    const std::string sessionId = LogIn("device").SessionId;
    RawClient player(m_server->BaseAddress());
    player.Send(RequestText("GET", "/v1/data/", sessionId));
    // The connection must have been answered once before the crowd comes, since this is what
    // should set it apart.
    ASSERT_EQ(player.Read().Status, 200);

    // Twice as many connections as the cap, reopened as soon as they are closed.
    std::atomic<bool> crowding = true;
    std::jthread crowd([&] {
        std::vector<std::unique_ptr<RawClient>> open;
        const auto until = Clock::now() + 20s;
        while (crowding && Clock::now() < until)
        {
            open.push_back(std::make_unique<RawClient>(m_server->BaseAddress()));
            // Closes the oldest after each opening beyond 40, which keeps 40 open against a cap of
            // 20.
            if (open.size() > 40)
                open.erase(open.begin());
        }
    });
    // The same client is used after each pause, so the connection has lain idle among the crowd
    // and must still be there.
    for (int pause = 0; pause < 3; ++pause)
    {
        std::this_thread::sleep_for(300ms);
        player.Send(RequestText("GET", "/v1/data/", sessionId));
        EXPECT_EQ(player.Read().Status, 200) << "after pause " << pause;
    }
    crowding = false;
}

TEST_F(ServerTest, WhatCannotBeFramedIsRefusedAndClosedAndNeverRun)
{
    Player player = LogIn("device");
    // A complete save with a valid session. If the server took the end of a body to be anywhere
    // before it, it would run as the next request and leave its mark in the account.
    const std::string smuggled = RequestText("POST", "/v1/data/Smuggled", player.SessionId, R"({"Data": "run"})");
    const std::string length = fmt::format("Content-Length: {}\r\n", smuggled.size());
    // The first is framed well and refused only because it names no session. The others leave the
    // end of the body in doubt: a chunk size that is no number, a space before the colon, lengths
    // that differ or are repeated, a sign in the length, a length beside chunked, and other
    // codings. The last has a header name with a space in it.
    const std::pair<std::string, int> cases[] = {
        // A GET's body is read as its body, and goes no further.
        {"GET /apple/dorvo/v1/purchase/purchase_items HTTP/1.1\r\nHost: a\r\n" + length + "\r\n" + smuggled, 401},
        {SaveHead + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + smuggled + "\r\n0\r\n\r\n", 400},
        {SaveHead + "Content-Length : " + std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled, 400},
        {SaveHead + "Content-Length: 0\r\n" + length + "\r\n" + smuggled, 400},
        {SaveHead + length + length + "\r\n" + smuggled, 400},
        {SaveHead + "Content-Length: +5\r\n\r\n" + smuggled, 400},
        {SaveHead + length + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + smuggled, 400},
        // Only chunked is spoken, so any other coding leaves the end of the body to a guess.
        {SaveHead + "Transfer-Encoding: chunked, identity\r\n\r\n" + smuggled, 400},
        {SaveHead + "Transfer-Encoding: identity\r\n\r\n" + smuggled, 400},
        {SaveHead + "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + smuggled, 400},
        {"GET /apple/dorvo/v1/ HTTP/1.1\r\nHost: a\r\nBad Name: x\r\n\r\n" + smuggled, 400},
    };
    for (const auto& [text, status] : cases)
    {
        RawClient client(m_server->BaseAddress());
        client.Send(text);
        const RawClient::Answer answer = client.Read();
        EXPECT_EQ(answer.Status, status) << text.substr(0, 90);
        EXPECT_TRUE(Json::parse(answer.Body, nullptr, false).contains("Error")) << text.substr(0, 90);
        // After a 400 the server cannot tell where the next request would begin, so the connection
        // must close. After the 401 it may stay open, but no second answer may come.
        if (status == 400)
        {
            EXPECT_THAT(answer.Head, HasSubstr("Connection: close"));
            EXPECT_TRUE(client.ClosedWithin(2s)) << text.substr(0, 90);
        }
        else
            EXPECT_EQ(client.Read(500ms).Status, 0) << "the body ran as a request: " << text.substr(0, 90);
    }
    // The account itself is the last word, as a request could have run without its answer being
    // seen.
    EXPECT_FALSE(player.AllData().contains("Smuggled"));
}

TEST_F(ServerTest, ABodyTooLargeIsRefusedBeforeItIsSentAndAContinueIsAnswered)
{
    Player player = LogIn("device");
    RawClient large(m_server->BaseAddress());
    // Only one byte of the nine million is sent, so the refusal can rest on nothing but the length
    // in the head.
    large.Send(SaveHead + "Content-Length: 9000000\r\n\r\n{");
    const RawClient::Answer refused = large.Read(Promptly);
    EXPECT_EQ(refused.Status, 413);
    EXPECT_TRUE(Json::parse(refused.Body, nullptr, false).contains("Error"));
    EXPECT_TRUE(large.ClosedWithin(2s));

    RawClient waiting(m_server->BaseAddress());
    waiting.Send(SaveHead + "Expect: 100-continue\r\nContent-Length: 9000000\r\n\r\n");
    // A 100 would invite the client to send a body that is then refused, so the first answer has
    // to be the refusal.
    EXPECT_EQ(waiting.Read(Promptly).Status, 413) << "and no 100 first";
    EXPECT_TRUE(waiting.ClosedWithin(2s));

    const std::string body = R"({"Data": "continued"})";
    RawClient continued(m_server->BaseAddress());
    continued.Send(fmt::format("POST /apple/dorvo/v1/data/A HTTP/1.1\r\nHost: a\r\nSession-Id: {}\r\nExpect: "
                               "100-continue\r\nContent-Length: {}\r\n\r\n",
                               player.SessionId, body.size()));
    // The body is held back until this arrives, as a client that asks first would do.
    EXPECT_EQ(continued.Read(Promptly).Status, 100);
    continued.Send(body);
    EXPECT_EQ(continued.Read(Promptly).Status, 200);
    EXPECT_EQ(player.AllData().value("A", ""), "continued");
}

TEST_F(ServerTest, AMalformedHeadClosesTheConnectionAndWhatFollowsIsNotRun)
{
    Player player = LogIn("device");
    RawClient client(m_server->BaseAddress());
    // The bad line has neither name nor colon. The save behind it is sound and comes in the same
    // send, so it is already waiting at the server when the head is refused.
    client.Send("GET /apple/dorvo/v1/ HTTP/1.1\r\nHost: a\r\n\x01\x02\r\n\r\n" +
                RequestText("POST", "/v1/data/After", player.SessionId, R"({"Data": "run"})"));
    const RawClient::Answer answer = client.Read();
    EXPECT_EQ(answer.Status, 400);
    EXPECT_THAT(answer.Head, HasSubstr("Connection: close"));
    EXPECT_TRUE(client.ClosedWithin(2s));
    EXPECT_FALSE(player.AllData().contains("After"));
}

TEST_F(ServerTest, PipelinedAnswersOfTwoHundredAccountsReachTheirOwnRequests)
{
    // Each thread has 200 / 20 = 10 accounts, and each connection has 16 requests under way in a
    // round: eight saves and eight loads.
    constexpr int Accounts = 200, Threads = 20, Rounds = 5, Depth = 8;
    std::vector<std::string> sessions;
    for (int account = 0; account < Accounts; ++account)
        sessions.push_back(LogIn(fmt::format("account {}", account)).SessionId);
    std::atomic<int> wrong = 0, answered = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < Threads; ++thread)
        {
            threads.emplace_back([&, thread] {
                std::vector<std::unique_ptr<RawClient>> clients;
                // Steps by the number of threads, so no account is shared: thread 3 has 3, 23, 43
                // and so on up to 183.
                for (int account = thread; account < Accounts; account += Threads)
                    clients.push_back(std::make_unique<RawClient>(m_server->BaseAddress()));
                for (int round = 0; round < Rounds; ++round)
                {
                    // Each account saves texts that name it and the request, and reads each back at once, all sent
                    // before any answer is read.
                    for (size_t index = 0; index < clients.size(); ++index)
                    {
                        // The reverse of the loop that made the clients: index 2 of thread 3 is
                        // account 43.
                        const int account = thread + static_cast<int>(index) * Threads;
                        std::string requests;
                        for (int step = 0; step < Depth; ++step)
                        {
                            const std::string name = fmt::format("R{}S{}", round, step);
                            const std::string text = fmt::format("{} of account {}", name, account);
                            requests +=
                                RequestText("POST", "/v1/data/" + name, sessions[account], Json{{"Data", text}}.dump());
                            requests += RequestText("GET", "/v1/data/" + name, sessions[account]);
                        }
                        clients[index]->Send(requests);
                    }
                    // A separate loop, so that all ten connections have their requests out before
                    // the first answer is read.
                    for (size_t index = 0; index < clients.size(); ++index)
                    {
                        const int account = thread + static_cast<int>(index) * Threads;
                        for (int step = 0; step < Depth; ++step)
                        {
                            const std::string name = fmt::format("R{}S{}", round, step);
                            // Answers on one connection come in the order of its requests, so each
                            // save's answer is read before its load's.
                            const Json saved = Json::parse(clients[index]->Read().Body, nullptr, false);
                            const Json loaded = Json::parse(clients[index]->Read().Body, nullptr, false);
                            // Both must match exactly. The text names round, step and account, so
                            // an answer that went to another request or another connection shows
                            // at once.
                            const bool right =
                                saved == Json{{"Saved", true}} &&
                                loaded == Json{{"Key", name}, {"Data", fmt::format("{} of account {}", name, account)}};
                            wrong += right ? 0 : 1;
                            answered += 2;
                        }
                    }
                }
            });
        }
    }
    EXPECT_EQ(wrong, 0);
    // 200 accounts, 5 rounds, 8 steps and two answers each make 16000.
    EXPECT_EQ(answered, Accounts * Rounds * Depth * 2);
}

}
