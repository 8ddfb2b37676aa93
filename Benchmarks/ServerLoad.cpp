#include "Server/LocalServer.h"
#include "Tests/Support/ServerProcess.h"
#include "Tests/Support/TemporaryFolder.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Benchmarks
{
namespace
{

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The back end as the game runs it, but in a process of its own, so that its threads and memory are its own.
class BackEnd
{
public:
    BackEnd() : m_process(fmt::format("--data-dir '{}'", m_folder.Path()))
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

    std::string Origin;

private:
    const Tests::TemporaryFolder m_folder;
    const Tests::ServerProcess m_process;
};

int Connect(const BackEnd& backEnd)
{
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_port = htons(std::stoi(backEnd.Origin.substr(backEnd.Origin.rfind(':') + 1)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0 || connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect");
    return socket;
}

/// A client on one kept-alive connection, as the game's own.
class Client
{
public:
    Client(const BackEnd& backEnd, const std::string& token) : m_http(backEnd.Origin)
    {
        m_http.set_keep_alive(true);
        m_http.set_tcp_nodelay(true);
        m_http.set_read_timeout(60);
        m_http.set_write_timeout(60);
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

private:
    httplib::Client m_http;
    std::string m_session;
};

/// The milliseconds of each of the game's own requests: a login, a load, and saves of a store's usual size.
std::vector<double> GameRequests(const BackEnd& backEnd)
{
    std::vector<double> answers;
    const auto timed = [&](const auto& request) {
        const auto start = Clock::now();
        request();
        answers.push_back(Milliseconds(Clock::now() - start).count());
    };
    std::optional<Client> game;
    timed([&] { game.emplace(backEnd, "the game"); });
    timed([&] { game->LoadAll(); });
    const std::string save = nlohmann::json{{"Data", std::string(20'000, 's')}}.dump();
    for (int count = 0; count < 30; ++count)
        timed([&] { game->Post("/v1/data/RoleInfo", save); });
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
            idle.push_back(Connect(backEnd));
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
            slow.emplace_back(Connect(backEnd), head + "1000\r\n\r\n");
            slow.emplace_back(Connect(backEnd), head + "1000\r\n\r\n" + std::string(999, 'x'));
        }
        for (int count = 0; count < 4; ++count)
            slow.emplace_back(Connect(backEnd), head + "1000000\r\n\r\n" + std::string(999, 'x'));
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
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < Senders; ++sender)
        {
            senders.emplace_back([&, sender] {
                Client player(backEnd, "player " + std::to_string(sender));
                ++ready;
                ready.wait(Senders + 1);
                player.Post("/v1/data/RoleInfo", body);
            });
        }
        while (ready < Senders)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ready = Senders + 1;
        ready.notify_all();
        const auto answers = GameRequests(backEnd);
        senders.clear();
        Report(state, backEnd, answers);
    }
}

BENCHMARK(IdleHundreds)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdleThousands)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SlowClients)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ManyLargeSaves)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}
}
