/*
 * Checks what connections cost the server and how it turns requests away, with raw sockets for
 * clients that idle or stall and a real player beside them. The limits are set in the options
 * before the server is made anew, and each test then asks whether the player is still served. The
 * last test sends wrong paths and methods through an HTTP client and expects an error in JSON each
 * time.
 */
#include "Tests/Server/ServerTest.h"

#include <httplib.h>
#include <poll.h>

#include <filesystem>

namespace Server
{
namespace
{

// Linux lists one entry here for each thread of the process, and the fixture's server runs inside
// this process.
long Threads()
{
    return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"));
}

/// Whether the server closes the connection before the deadline.
bool ClosedBy(int socket, std::chrono::steady_clock::time_point deadline)
{
    // A deadline that has passed becomes a wait of 0, since poll takes a negative time as no limit
    // at all. Rounding up keeps the last part of a millisecond.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd wait = {socket, POLLIN, 0};
    char byte = 0;
    // Readable with nothing to read is the end of the stream. A byte that arrives, or an error
    // from recv, does not count as a close.
    return poll(&wait, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) == 1 && recv(socket, &byte, 1, 0) == 0;
}

}

TEST_F(ServerTest, IdleConnectionsHoldNoThreadAndAreClosedInTime)
{
    m_server.reset();
    m_options.Limits.Idle = std::chrono::milliseconds(300);
    m_server.emplace(m_options);
    // Counted once the server runs, so that its own threads are in both counts and only those
    // added for connections would show.
    const long threads = Threads();
    std::vector<int> idle;
    for (int count = 0; count < 300; ++count)
        idle.push_back(Connect(m_server->BaseAddress()));

    Player player = LogIn("device");
    EXPECT_EQ(player.Save("A", "kept").Status, 200);
    EXPECT_EQ(Threads(), threads);
    // One deadline for all 300 sockets, so the whole check waits five seconds at most and not five
    // for each.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    EXPECT_EQ(std::ranges::count_if(idle, [&](int socket) { return ClosedBy(socket, deadline); }), 300);
    for (const int socket : idle)
        close(socket);
    EXPECT_EQ(player.AllData(), Json({{"A", "kept"}})) << "the player's own connection opens again";
}

TEST_F(ServerTest, ClientsThatStallDoNotHoldUpThePlayer)
{
    // A request that stalls holds no worker until it has arrived, or, with a long body, until its time is up.
    const std::string head = "POST /apple/dorvo/v1/data/A HTTP/1.1\r\nHost: a\r\nContent-Length: ";
    // The first stops within the length header, the others after one byte of their body. With a
    // minute allowed, the player gets through only if no worker waits for the rest; the long body
    // has 200 ms instead.
    const std::pair<std::chrono::milliseconds, std::string> cases[] = {
        {std::chrono::minutes(1), head},
        {std::chrono::minutes(1), head + "100\r\n\r\n{"},
        {std::chrono::milliseconds(200), head + "100000\r\n\r\n{"},
    };
    for (const auto& [time, part] : cases)
    {
        m_server.reset();
        // With a single worker, one stalled request that held it would be enough to stop the
        // login.
        m_options.Limits.Workers = 1;
        m_options.Limits.Request = time;
        m_server.emplace(m_options);
        std::vector<int> stalled;
        for (int count = 0; count < 3; ++count)
        {
            stalled.push_back(Connect(m_server->BaseAddress()));
            send(stalled.back(), part.data(), part.size(), MSG_NOSIGNAL);
        }
        EXPECT_EQ(LogIn("device").Save("A", "kept").Status, 200) << part;
        for (const int socket : stalled)
            close(socket);
    }
}

TEST_F(ServerTest, EveryRefusalSaysWhy)
{
    const std::string origin = m_server->BaseAddress().substr(0, m_server->BaseAddress().find("/apple"));
    httplib::Client client(origin);
    // The paths are already escaped; encoding them again would turn %0a into something else.
    client.set_url_encode(false);
    const httplib::Headers session = {{"Session-Id", LogIn("device").SessionId}};
    // The session is valid, so each refusal comes from the path or the method and not from a
    // missing login.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"GET", "/apple/dorvo/v1/data/A%0aB", 404},
        {"POST", "/apple/dorvo/v1/data/A%0aB", 400},
        {"GET", "/apple/dorvo/v1/%0a", 404},
        {"GET", "/elsewhere", 404},
        {"PUT", "/apple/dorvo/v1/data/A", 404},
        {"DELETE", "/apple/dorvo/v1/data/A", 404},
        {"GET", "/apple/dorvo/v1/data/" + std::string(10'000, 'n'), 414},
    };
    for (const auto& [method, path, status] : cases)
    {
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.headers = session;
        request.body = R"({"Data": "x"})";
        const auto result = client.send(request);
        ASSERT_TRUE(result) << method << ' ' << path.substr(0, 40);
        EXPECT_EQ(result->status, status) << method << ' ' << path.substr(0, 40);
        // Parsing without exceptions turns a body that is no JSON into a value that contains
        // nothing, so the check fails instead of throwing.
        EXPECT_TRUE(Json::parse(result->body, nullptr, false).contains("Error")) << method << ' ' << path.substr(0, 40);
    }
}

}
