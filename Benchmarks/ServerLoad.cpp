#include "Server/Database.h"
#include "Server/LocalServer.h"
#include "Tests/Support/RawHttp.h"
#include "Tests/Support/ServerProcess.h"
#include "Tests/Support/TemporaryFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

namespace Benchmarks
{
namespace
{

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Tests::Connect;
using Tests::RequestText;
using Tests::SendAll;

/// The back end as the game runs it, but in a process of its own, so that its threads and memory are its own.
class BackEnd
{
public:
    /// `prepare` is given the data directory before the back end starts on it.
    explicit BackEnd(const std::function<void(const std::string&)>& prepare = {})
        : m_process(((prepare ? prepare(m_folder.Path()) : void()), fmt::format("--data-dir '{}'", m_folder.Path())))
    {
        Origin = m_process.BaseAddress.substr(0, m_process.BaseAddress.find("/apple"));
        if (Origin.empty())
            throw std::runtime_error("the back end did not start");
    }

    double Threads() const
    {
        const auto tasks = std::filesystem::directory_iterator(fmt::format("/proc/{}/task", m_process.Id()));
        return static_cast<double>(std::ranges::distance(tasks));
    }

    /// A figure of /proc/ID/status in MiB, as "VmRSS".
    double MiB(const std::string& key) const
    {
        std::ifstream status(fmt::format("/proc/{}/status", m_process.Id()));
        for (std::string line; std::getline(status, line);)
        {
            if (line.starts_with(key + ":"))
                return std::stod(line.substr(key.size() + 1)) / 1024;
        }
        return 0;
    }

    /// The milliseconds from SIGTERM until the process has ended.
    double StopMs()
    {
        const auto start = Clock::now();
        m_process.Terminate();
        return Milliseconds(Clock::now() - start).count();
    }

    std::string Origin;

private:
    const Tests::TemporaryFolder m_folder;
    Tests::ServerProcess m_process;
};

/// Reads one answer's status line and what follows up to its end, as far as Content-Length says; 0 when the
/// connection closed first or 10 s passed.
int ReadAnswer(int socket)
{
    std::string received;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    size_t headEnd = std::string::npos;
    size_t length = 0;
    while (headEnd == std::string::npos || received.size() < headEnd + 4 + length)
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait = {socket, POLLIN, 0};
        std::array<char, 65536> chunk{};
        if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) != 1)
            return 0;
        const ssize_t size = recv(socket, chunk.data(), chunk.size(), 0);
        if (size <= 0)
            return 0;
        received.append(chunk.data(), static_cast<size_t>(size));
        if (headEnd != std::string::npos)
            continue;
        headEnd = received.find("\r\n\r\n");
        if (headEnd != std::string::npos)
        {
            const size_t at = received.find("Content-Length: ");
            length = at < headEnd ? std::stoul(received.substr(at + 16)) : 0;
        }
    }
    return std::stoi(received.substr(received.find(' ') + 1));
}

/// A client on one kept-alive connection, as the game's own.
class Client
{
public:
    Client(const BackEnd& backEnd, const std::string& token) : m_http(backEnd.Origin)
    {
        m_http.set_keep_alive(true);
        m_http.set_tcp_nodelay(true);
        // The listener before kept the game waiting for 80 s behind 64 full loads that nobody read.
        m_http.set_read_timeout(120);
        m_http.set_write_timeout(120);
        const auto login = Post("/v1/auth/", nlohmann::json{{"AuthType", "kesto"}, {"Token", token}}.dump());
        m_session = nlohmann::json::parse(login).at("SessionId");
    }

    std::string Post(const std::string& path, const std::string& body)
    {
        const auto result = m_http.Post("/apple/dorvo" + path, {{"Session-Id", m_session}}, body, "application/json");
        if (!result || result->status != 200)
            throw std::runtime_error(
                fmt::format("the back end answered {} with {}", path,
                            result ? std::to_string(result->status) : httplib::to_string(result.error())));
        return result->body;
    }

    void LoadAll()
    {
        if (const auto result = m_http.Get("/apple/dorvo/v1/data/", {{"Session-Id", m_session}}); !result)
            throw std::runtime_error("the back end did not answer the load");
    }

    const std::string& Session() const { return m_session; }

private:
    httplib::Client m_http;
    std::string m_session;
};

/// Threads that each run a client's loop until the crowd is dropped; each has set itself up before it returns.
class Crowd
{
public:
    /// `setUp` runs once in each thread and answers the step that it then repeats.
    Crowd(int size, const std::function<std::function<void()>(int)>& setUp)
    {
        for (int member = 0; member < size; ++member)
        {
            m_threads.emplace_back([this, member, setUp] {
                std::function<void()> step;
                try
                {
                    step = setUp(member);
                }
                catch (const std::exception&)
                {
                    // A member that cannot set itself up takes no part.
                    step = nullptr;
                }
                ++m_ready;
                const auto until = Clock::now() + std::chrono::seconds(60);
                while (step && m_running && Clock::now() < until)
                {
                    try
                    {
                        step();
                    }
                    catch (const std::exception&)
                    {
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    }
                }
            });
        }
        while (m_ready < size)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~Crowd()
    {
        m_running = false;
        m_threads.clear();
    }

private:
    std::atomic<bool> m_running = true;
    std::atomic<int> m_ready = 0;
    std::vector<std::jthread> m_threads;
};

/// What the player does beside an attack: a login, a load, and saves of a store.
struct Play
{
    bool Loads = true;
    std::string Store = "RoleInfo";
    size_t Bytes = 20'000; // a store's usual size
    int Saves = 30;
};

/// The milliseconds of each of the player's requests.
std::vector<double> GameRequests(const BackEnd& backEnd, const Play& play = {})
{
    std::vector<double> answers;
    const auto timed = [&](const auto& request) {
        const auto start = Clock::now();
        request();
        answers.push_back(Milliseconds(Clock::now() - start).count());
    };
    std::optional<Client> game;
    timed([&] { game.emplace(backEnd, "the game"); });
    if (play.Loads)
        timed([&] { game->LoadAll(); });
    const std::string save = nlohmann::json{{"Data", std::string(play.Bytes, 's')}}.dump();
    for (int count = 0; count < play.Saves; ++count)
        timed([&] { game->Post("/v1/data/" + play.Store, save); });
    return answers;
}

void Report(benchmark::State& state, const BackEnd& backEnd, std::vector<double> answers)
{
    std::ranges::sort(answers);
    state.counters["threads"] = backEnd.Threads();
    state.counters["residentMiB"] = backEnd.MiB("VmRSS");
    state.counters["peakMiB"] = backEnd.MiB("VmHWM");
    state.counters["answerMs"] = answers.at(answers.size() / 2);
    state.counters["slowestMs"] = answers.back();
}

void IdleCrowd(benchmark::State& state, int connections)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        std::vector<int> idle;
        for (int count = 0; count < connections; ++count)
            idle.push_back(Connect(backEnd.Origin));
        Report(state, backEnd, GameRequests(backEnd));
        std::ranges::for_each(idle, close);
    }
}

/// Hundreds of connections that send nothing.
void IdleHundreds(benchmark::State& state)
{
    IdleCrowd(state, 400);
}

/// More connections than the back end keeps open: the longest idle make room.
void IdleThousands(benchmark::State& state)
{
    IdleCrowd(state, 3000);
}

/// Clients that send a byte every 50 ms: of a head, of a short body, and of a long body, which holds a worker until
/// the request's time is up.
void SlowClients(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        const std::string head = "POST /apple/dorvo/v1/data/A HTTP/1.1\r\nHost: a\r\nContent-Length: ";
        std::vector<std::pair<int, std::string>> slow;
        for (int count = 0; count < 16; ++count)
        {
            slow.emplace_back(Connect(backEnd.Origin), head + "1000\r\n\r\n");
            slow.emplace_back(Connect(backEnd.Origin), head + "1000\r\n\r\n" + std::string(999, 'x'));
        }
        for (int count = 0; count < 4; ++count)
            slow.emplace_back(Connect(backEnd.Origin), head + "1000000\r\n\r\n" + std::string(999, 'x'));
        std::atomic<bool> sending = true;
        std::jthread sender([&] {
            for (size_t at = 0; sending; ++at, std::this_thread::sleep_for(std::chrono::milliseconds(50)))
            {
                for (const auto& [socket, text] : slow)
                    send(socket, text.data() + at % text.size(), 1, MSG_NOSIGNAL);
            }
        });
        Report(state, backEnd, GameRequests(backEnd));
        sending = false;
        sender.join();
        for (const auto& [socket, text] : slow)
            close(socket);
    }
}

/// Many players who each save the largest body at once, while the game saves its own. The memory is what is left
/// after, and the most that was taken.
void ManyLargeSaves(benchmark::State& state)
{
    constexpr int Senders = 100;
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        const std::string body = nlohmann::json{{"Data", std::string((8 << 20) - 20, 'b')}}.dump();
        std::atomic<int> ready = 0;
        std::atomic<int> refused = 0;
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < Senders; ++sender)
        {
            senders.emplace_back([&, sender] {
                Client player(backEnd, "player " + std::to_string(sender));
                ++ready;
                ready.wait(Senders + 1);
                // Read and parsed whole, then refused as more than a store may keep.
                try
                {
                    player.Post("/v1/data/RoleInfo", body);
                }
                catch (const std::exception&)
                {
                    ++refused;
                }
            });
        }
        while (ready < Senders)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ready = Senders + 1;
        ready.notify_all();
        const auto answers = GameRequests(backEnd);
        senders.clear();
        state.counters["refused"] = refused.load();
        Report(state, backEnd, answers);
    }
}

/// Hostile clients: each is what one did to the player beside it on the listener that came before.

/// 8 connections each send a body's head and stall: a chunked one, a Content-Length in escapes, a long head after a
/// short request, a Content-Length after a bare line feed, and a plain long one.
void StalledBodyHeads(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        std::vector<int> stalled;
        for (const std::string& stall : Tests::StallingBodyHeads())
        {
            for (int count = 0; count < 8; ++count)
            {
                stalled.push_back(Connect(backEnd.Origin));
                SendAll(stalled.back(), stall);
            }
        }
        Report(state, backEnd, GameRequests(backEnd));
        std::ranges::for_each(stalled, close);
    }
}

/// A save over 64 KiB, while 50 clients send short requests back to back.
void LongSaveBesideCrowd(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        const Crowd crowd(50, [&](int member) {
            auto busy = std::make_shared<Client>(backEnd, "busy " + std::to_string(member));
            return [busy] { busy->Post("/v1/init/", R"({"AppVersion": "1"})"); };
        });
        Client game(backEnd, "the game");
        const std::string save = nlohmann::json{{"Data", std::string(100'000, 'l')}}.dump();
        std::vector<double> answers;
        for (int count = 0; count < 10; ++count)
        {
            const auto start = Clock::now();
            game.Post("/v1/data/Large", save);
            answers.push_back(Milliseconds(Clock::now() - start).count());
        }
        Report(state, backEnd, answers);
    }
}

/// 100 kept-alive clients that each load and then pause 3 ms, for two seconds.
void PausingClients(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        std::mutex mutex;
        std::vector<double> answers;
        std::atomic<int> ready = 0;
        {
            std::vector<std::jthread> clients;
            for (int client = 0; client < 100; ++client)
            {
                clients.emplace_back([&, client] {
                    Client player(backEnd, "player " + std::to_string(client));
                    ++ready;
                    while (ready < 100)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    std::vector<double> own;
                    for (const auto until = Clock::now() + std::chrono::seconds(2); Clock::now() < until;)
                    {
                        const auto start = Clock::now();
                        player.LoadAll();
                        own.push_back(Milliseconds(Clock::now() - start).count());
                        std::this_thread::sleep_for(std::chrono::milliseconds(3));
                    }
                    const std::scoped_lock lock(mutex);
                    answers.insert(answers.end(), own.begin(), own.end());
                });
            }
        }
        state.counters["requestsPerSecond"] = static_cast<double>(answers.size()) / 2;
        Report(state, backEnd, answers);
    }
}

/// SIGTERM while 1 or 8 clients stream pipelined requests, so that the next head is always whole in the buffer.
void StopWhileStreaming(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        BackEnd backEnd;
        const std::string session = Client(backEnd, "streamer").Session();
        std::string ten;
        for (int count = 0; count < 10; ++count)
            ten += RequestText("GET", "/v1/data/", session);
        std::atomic<bool> streaming = true;
        std::vector<int> sockets;
        std::vector<std::jthread> streams;
        for (int64_t client = 0; client < state.range(0); ++client)
        {
            const int socket = sockets.emplace_back(Connect(backEnd.Origin));
            // One thread sends while another reads, so that the back end always has a whole request waiting.
            streams.emplace_back([&, socket] {
                const auto until = Clock::now() + std::chrono::seconds(20);
                while (streaming && Clock::now() < until && SendAll(socket, ten))
                    continue;
                shutdown(socket, SHUT_RDWR);
            });
            streams.emplace_back([socket] {
                std::array<char, 65536> drain{};
                while (recv(socket, drain.data(), drain.size(), 0) > 0)
                    continue;
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        state.counters["stopMs"] = backEnd.StopMs();
        streaming = false;
        streams.clear();
        std::ranges::for_each(sockets, close);
    }
}

/// One request that asks for 300 or 2,700 ranges (8 kB of them) of a 1 MiB save. The listener before took 320 to
/// 459 MiB for 300, and ran out of memory with 2,700: run the larger case against the back end of today only.
void ManyRanges(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        Client owner(backEnd, "owner");
        owner.Post("/v1/data/Large", nlohmann::json{{"Data", std::string((1 << 20) - 2, 'r')}}.dump());
        std::string ranges = "Range: bytes=0-";
        for (int64_t count = 1; count < state.range(0); ++count)
            ranges += ",0-";
        const int socket = Connect(backEnd.Origin);
        SendAll(socket, RequestText("GET", "/v1/data/Large", owner.Session(), "", ranges + "\r\n"));
        state.counters["status"] = ReadAnswer(socket);
        Report(state, backEnd, GameRequests(backEnd));
        close(socket);
    }
}

/// Two clients that send a head of "X: 1" lines for three seconds, and never end it; the memory is taken after they
/// have gone.
void EndlessHeads(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        std::vector<std::jthread> senders;
        for (int client = 0; client < 2; ++client)
        {
            senders.emplace_back([&] {
                const int socket = Connect(backEnd.Origin);
                SendAll(socket, "GET /apple/dorvo/v1/data/ HTTP/1.1\r\n");
                std::string lines;
                for (int count = 0; count < 1000; ++count)
                    lines += "X: 1\r\n";
                for (const auto until = Clock::now() + std::chrono::seconds(3); Clock::now() < until;)
                {
                    if (!SendAll(socket, lines))
                        break;
                }
                close(socket);
            });
        }
        const auto answers = GameRequests(backEnd);
        senders.clear();
        Report(state, backEnd, answers);
    }
}

/// One client that sends a chunk's head with an extension that never ends (0), or trailers that never end (1), for
/// three seconds, while the game makes its requests.
void EndlessChunkHeads(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        const Client owner(backEnd, "owner");
        std::jthread sender([&] {
            const int socket = Connect(backEnd.Origin);
            const bool trailers = state.range(0) == 1;
            SendAll(socket, fmt::format("POST /apple/dorvo/v1/data/A HTTP/1.1\r\nHost: a\r\nSession-Id: {}\r\n"
                                        "Transfer-Encoding: chunked\r\n\r\n{}",
                                        owner.Session(), trailers ? "0\r\n" : "1;"));
            std::string endless;
            for (int count = 0; count < 1000; ++count)
                endless += trailers ? "X: 1\r\n" : "aaaaaa";
            for (const auto until = Clock::now() + std::chrono::seconds(3); Clock::now() < until;)
            {
                if (!SendAll(socket, endless))
                    break;
            }
            close(socket);
        });
        const auto answers = GameRequests(backEnd);
        sender = {};
        Report(state, backEnd, answers);
    }
}

/// One client that saves 8 MB of nested arrays, again and again, while the game makes its requests.
void NestedBodies(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        std::atomic<bool> sending = true;
        std::jthread sender([&] {
            Client client(backEnd, "nested");
            const std::string body = std::string(4'000'000, '[') + std::string(4'000'000, ']');
            while (sending)
            {
                try
                {
                    client.Post("/v1/data/A", body);
                }
                catch (const std::exception&)
                {
                    continue;
                }
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto answers = GameRequests(backEnd);
        sending = false;
        sender = {};
        Report(state, backEnd, answers);
    }
}

/// 16 or 64 clients that ask for a full load of 4 MB, as large as an account may be, and never read it.
void FullLoadsNeverRead(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        Client owner(backEnd, "owner");
        for (int part = 0; part < 4; ++part)
            owner.Post(fmt::format("/v1/data/Part{}", part),
                       nlohmann::json{{"Data", std::string(1'000'000, 'f')}}.dump());
        std::vector<int> crowd;
        for (int64_t count = 0; count < state.range(0); ++count)
        {
            crowd.push_back(Connect(backEnd.Origin));
            SendAll(crowd.back(), RequestText("GET", "/v1/data/", owner.Session()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Report(state, backEnd, GameRequests(backEnd));
        std::ranges::for_each(crowd, close);
    }
}

/// 600 idle connections, each opened again as soon as the back end closes it, while the player pauses half a second
/// between requests on his kept-alive connection. `closedUnread` counts those of his 6 requests that got no answer
/// (after each, he opens a connection again and is answered on it at once).
void IdleChurn(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        const std::string session = Client(backEnd, "the game").Session();
        std::atomic<bool> churning = true;
        std::jthread churn([&] {
            std::vector<pollfd> open;
            for (int count = 0; count < 600; ++count)
                open.push_back({Connect(backEnd.Origin), POLLIN, 0});
            for (const auto until = Clock::now() + std::chrono::seconds(30); churning && Clock::now() < until;)
            {
                if (poll(open.data(), open.size(), 10) <= 0)
                    continue;
                for (pollfd& socket : open)
                {
                    if (socket.revents == 0)
                        continue;
                    close(socket.fd);
                    socket = {Connect(backEnd.Origin), POLLIN, 0};
                }
            }
            for (const pollfd& socket : open)
                close(socket.fd);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        int player = Connect(backEnd.Origin);
        std::vector<double> answers;
        int closedUnread = 0;
        for (int count = 0; count < 6; ++count)
        {
            // The first request comes as soon as the connection is open, as the game's login does.
            if (count > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const auto start = Clock::now();
            const bool answered =
                SendAll(player, RequestText("GET", "/v1/data/", session)) && ReadAnswer(player) == 200;
            answers.push_back(Milliseconds(Clock::now() - start).count());
            if (!answered)
            {
                ++closedUnread;
                close(player);
                player = Connect(backEnd.Origin);
                SendAll(player, RequestText("GET", "/v1/data/", session));
                ReadAnswer(player);
            }
        }
        close(player);
        churning = false;
        churn.join();
        state.counters["closedUnread"] = closedUnread;
        Report(state, backEnd, answers);
    }
}

/// Saves stores of `text`'s kind under the token until the back end keeps no more, halving a store's size at each
/// refusal: so an account is as large as the back end lets it be, whatever its limits.
std::string FillAccount(const BackEnd& backEnd, const std::string& token, char kind)
{
    Client owner(backEnd, token);
    int store = 0;
    for (size_t size = 7 << 20; size >= 4096;)
    {
        try
        {
            owner.Post(fmt::format("/v1/data/Part{}", store), nlohmann::json{{"Data", std::string(size, kind)}}.dump());
            ++store;
        }
        catch (const std::exception&)
        {
            size /= 2;
        }
    }
    return owner.Session();
}

/// An account as large as the back end lets it be, of U+0001, which is stored as 1 byte and answered as 6; then one
/// full load read at once, or with four more (1) that are never read.
void ControlCharacters(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        const std::string session = FillAccount(backEnd, "controls", '\x01');
        std::vector<int> unread;
        for (int64_t count = 0; count < 4 * state.range(0); ++count)
        {
            unread.push_back(Connect(backEnd.Origin));
            SendAll(unread.back(), RequestText("GET", "/v1/data/", session));
        }
        const int reader = Connect(backEnd.Origin);
        const auto start = Clock::now();
        SendAll(reader, RequestText("GET", "/v1/data/", session));
        state.counters["status"] = ReadAnswer(reader);
        state.counters["loadMs"] = Milliseconds(Clock::now() - start).count();
        close(reader);
        Report(state, backEnd, GameRequests(backEnd));
        std::ranges::for_each(unread, close);
    }
}

/// 20 readers that each read 256 KiB every 50 ms, so never stall, in a loop of full loads of an account as large as
/// the back end lets it be.
void SteadyReaders(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        const std::string session = FillAccount(backEnd, "plain", 'p');
        state.counters["filledPeakMiB"] = backEnd.MiB("VmHWM");
        const Crowd readers(20, [&](int) {
            const std::shared_ptr<int> socket(new int(Connect(backEnd.Origin)), [](const int* open) {
                close(*open);
                delete open;
            });
            const std::string ask = RequestText("GET", "/v1/data/", session);
            return [socket, ask] {
                if (!SendAll(*socket, ask))
                    throw std::runtime_error("the load was not sent");
                // The answer's end is not looked for: the next request waits in the buffer, read in its turn.
                std::array<char, 65536> chunk{};
                for (const auto until = Clock::now() + std::chrono::seconds(1); Clock::now() < until;)
                {
                    for (size_t taken = 0; taken < (256 << 10);)
                    {
                        const ssize_t size = recv(*socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
                        if (size <= 0)
                            break;
                        taken += static_cast<size_t>(size);
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            };
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Report(state, backEnd, GameRequests(backEnd));
    }
}

/// 100 new accounts, each saving a store of 1 MiB and loading it in a loop, fast, while the game makes its requests.
void NewAccountsLoading(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        const std::string store = nlohmann::json{{"Data", std::string((1 << 20) - 100, 'n')}}.dump();
        const Crowd accounts(100, [&](int member) {
            auto client = std::make_shared<Client>(backEnd, fmt::format("new {}", member));
            client->Post("/v1/data/Store", store);
            return [client] { client->LoadAll(); };
        });
        state.counters["savedPeakMiB"] = backEnd.MiB("VmHWM");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Report(state, backEnd, GameRequests(backEnd));
    }
}

/// A GET on a connection of its own: its status, and the milliseconds until it was read whole.
std::pair<int, double> TimedGet(const BackEnd& backEnd, const std::string& path, const std::string& session,
                                const std::string& method = "GET")
{
    const int socket = Connect(backEnd.Origin);
    const auto start = Clock::now();
    SendAll(socket, RequestText(method, path, session));
    const int status = ReadAnswer(socket);
    const double ms = Milliseconds(Clock::now() - start).count();
    close(socket);
    return {status, ms};
}

/// 1,000,000 orders of one account, as a database kept from before their bounds may hold them: 500,000 paid, then
/// 500,000 shipped that no save has settled, or that saves have settled (1). Then its list of unsettled orders and a
/// ship of all, each timed, and the game's requests.
void MillionOrders(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd([&](const std::string& folder) {
            const std::string file = folder + "/server.db";
            const std::string userId = Server::Database(file, false).LogIn("kesto", "orders", true).UserId;
            SQLite::Database sql(file, SQLite::OPEN_READWRITE);
            sql.exec(
                fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
                            "INSERT INTO orders (id, user_id, item_id, product_id, price, state, settled) "
                            "SELECT 'order-' || i, '{}', 'gems', 'dorvo.gems', 1, iif(i <= 500000, 1, 2), {} FROM n",
                            userId, state.range(0)));
        });
        const std::string session = Client(backEnd, "orders").Session();
        const auto [listed, listMs] = TimedGet(backEnd, "/v1/order/unsettled", session);
        const auto [shipped, shipMs] = TimedGet(backEnd, "/v1/order/ship_all", session, "POST");
        state.counters["unsettledStatus"] = listed;
        state.counters["unsettledMs"] = listMs;
        state.counters["shipAllStatus"] = shipped;
        state.counters["shipAllMs"] = shipMs;
        Report(state, backEnd, GameRequests(backEnd));
    }
}

/// One client that sends a body of 8 MiB that is a flat list of 2.8 million empty objects, as an init, again and
/// again, while the game makes its requests.
void FlatBodies(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        std::atomic<bool> sending = true;
        std::jthread sender([&] {
            std::string flat = "[";
            for (size_t value = 0; value < ((8 << 20) - 2) / 3; ++value)
                flat += "{},";
            flat.back() = ']';
            httplib::Client client(backEnd.Origin);
            client.set_keep_alive(true);
            while (sending)
                client.Post("/apple/dorvo/v1/init/", flat, "application/json");
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto answers = GameRequests(backEnd);
        sending = false;
        sender = {};
        Report(state, backEnd, answers);
    }
}

void ReportPlayer(benchmark::State& state, const BackEnd& backEnd, const std::vector<double>& answers)
{
    state.counters["loginMs"] = answers.at(0);
    Report(state, backEnd, answers);
}

/// 100 connections that send `POST /v1/init/` back to back, which has no session, beside two clients that load an
/// account as full as the back end lets it be of U+0001 again and again: the player's login has no
/// session either.
void SessionlessCrowd(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        FillAccount(backEnd, "large", '\x01');
        const Crowd loads(2, [&](int) {
            auto client = std::make_shared<Client>(backEnd, "large");
            return [client] { client->LoadAll(); };
        });
        const Crowd inits(100, [&](int) {
            auto socket = std::make_shared<int>(Connect(backEnd.Origin));
            const std::string init = RequestText("POST", "/v1/init/", "", R"({"AppVersion": "1"})");
            return [socket, init] {
                if (!SendAll(*socket, init) || ReadAnswer(*socket) != 200)
                    throw std::runtime_error("the init was not answered");
            };
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ReportPlayer(state, backEnd, GameRequests(backEnd));
    }
}

/// 200 clients that each save 65,000 bytes again and again, as honest clients with a large store might.
void HonestSavers(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        const std::string save = nlohmann::json{{"Data", std::string(65'000, 'h')}}.dump();
        const Crowd savers(200, [&](int member) {
            auto client = std::make_shared<Client>(backEnd, fmt::format("saver {}", member));
            return [client, &save] { client->Post("/v1/data/Store", save); };
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ReportPlayer(state, backEnd, GameRequests(backEnd));
    }
}

/// 8 connections that each declare a body of 1 MB and send a byte of it every 150 ms, while the player saves
/// 100 kB five times: a long body, which needs a place as theirs do.
void TricklingBodies(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        const BackEnd backEnd;
        const Client owner(backEnd, "trickler");
        std::vector<int> tricklers;
        for (int count = 0; count < 8; ++count)
        {
            tricklers.push_back(Connect(backEnd.Origin));
            SendAll(tricklers.back(),
                    fmt::format("POST /apple/dorvo/v1/data/A HTTP/1.1\r\nHost: a\r\nSession-Id: {}\r\n"
                                "Content-Length: 1000000\r\n\r\n{{\"Data\": \"",
                                owner.Session()));
        }
        std::atomic<bool> sending = true;
        std::jthread sender([&] {
            while (sending)
            {
                for (const int socket : tricklers)
                    send(socket, "t", 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto answers = GameRequests(backEnd, {.Loads = false, .Store = "Large", .Bytes = 100'000, .Saves = 5});
        sending = false;
        sender.join();
        ReportPlayer(state, backEnd, answers);
        std::ranges::for_each(tricklers, close);
    }
}

/// SIGTERM while 8 clients load an account as full as the back end lets it be of U+0001 again and again.
void StopWhileLoading(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        BackEnd backEnd;
        FillAccount(backEnd, "large", '\x01');
        std::optional<Crowd> loads(std::in_place, 8, [&](int) {
            auto client = std::make_shared<Client>(backEnd, "large");
            return [client] { client->LoadAll(); };
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        state.counters["stopMs"] = backEnd.StopMs();
        loads.reset();
    }
}

BENCHMARK(IdleHundreds)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdleThousands)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SlowClients)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManyLargeSaves)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StalledBodyHeads)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LongSaveBesideCrowd)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PausingClients)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StopWhileStreaming)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManyRanges)->Arg(300)->Arg(2700)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EndlessHeads)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FullLoadsNeverRead)->Arg(16)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EndlessChunkHeads)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NestedBodies)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdleChurn)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ControlCharacters)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SteadyReaders)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NewAccountsLoading)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MillionOrders)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FlatBodies)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SessionlessCrowd)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HonestSavers)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TricklingBodies)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StopWhileLoading)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}
}
