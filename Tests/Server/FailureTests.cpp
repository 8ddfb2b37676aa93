#include "Tests/Server/ServerTest.h"

#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

namespace Server
{
namespace
{

using testing::HasSubstr;

/// The program dorvo-server, which is killed without warning when this ends.
class ServerProcess
{
public:
    explicit ServerProcess(const Options& options)
    {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dorvo-server");
        const std::string command = fmt::format("echo $$; exec '{}' --data-dir '{}' --shop-table '{}'",
                                                program.string(), options.DataDir.string(), options.ShopTable.string());
        m_output = popen(command.c_str(), "r");
        m_id = std::stoi(ReadLine());
        BaseAddress = ReadLine();
    }

    ~ServerProcess()
    {
        kill(m_id, SIGKILL);
        pclose(m_output);
    }

    std::string BaseAddress;

private:
    std::string ReadLine()
    {
        std::string line;
        for (int c = 0; (c = fgetc(m_output)) != EOF && c != '\n';)
            line += static_cast<char>(c);
        return line;
    }

    FILE* m_output = nullptr;
    pid_t m_id = 0;
};

}

TEST_F(ServerTest, EveryConfirmedSaveSurvivesSigkill)
{
    m_server.reset();
    const auto textOf = [](int number) { return std::string(20'000, static_cast<char>('a' + number % 26)); };
    std::atomic<int> confirmed = 0;
    for (int round = 0; round < 3; ++round)
    {
        std::optional<ServerProcess> process(m_options);
        Player player(process->BaseAddress, "device");
        const int enough = confirmed + 20;
        std::atomic<bool> saving = true;
        const std::jthread saver([&] {
            while (player.Save(std::to_string(confirmed), textOf(confirmed)).Status == 200)
                ++confirmed;
            saving = false;
        });
        while (saving && confirmed < enough)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        process.reset();
        ASSERT_GE(confirmed, enough);
    }

    const ServerProcess process(m_options);
    const Json saved = Player(process.BaseAddress, "device").AllData();
    for (int number = 0; number < confirmed; ++number)
        EXPECT_TRUE(saved.value(std::to_string(number), "") == textOf(number)) << number;
}

TEST_F(ServerTest, WhatAnotherServerHoldsIsLeftToIt)
{
    EXPECT_THAT(StartError(m_options), HasSubstr("another running game"));
    EXPECT_EQ(ServerProcess(m_options).BaseAddress, "");

    const std::string address = m_server->BaseAddress();
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    EXPECT_THAT(StartError({m_options.DataDir / "other", m_options.ShopTable, false, port}),
                HasSubstr("Cannot listen"));

    EXPECT_EQ(LogIn("device").Save("A", "x").Status, 200);
}

TEST_F(ServerTest, AnUnusableDatabaseIsNeverReplaced)
{
    m_server.reset();
    const auto file = m_options.DataDir / "server.db";
    const std::string sound = Read(file);
    constexpr size_t VersionByte = 63, SecondPage = 4096;
    for (const std::string& content :
         {std::string("not a database"), sound.substr(0, sound.size() / 2),
          std::string(sound).replace(VersionByte, 1, "\x09"), std::string(sound).replace(SecondPage, 7, "damaged")})
    {
        std::ofstream(file) << content;
        EXPECT_THAT(StartError(m_options), testing::MatchesRegex("Cannot open the saved games in [^\n]*"));
        EXPECT_TRUE(Read(file) == content);
    }
}

TEST_F(ServerTest, AnUnsoundShopTableStopsTheStart)
{
    m_server.reset();
    for (const char* table : {"{", R"({"1": {"price": 1}})", R"({"1": {"pid": "a", "price": 1e30}})",
                              R"({"1": {"pid": "a", "price": 1}, "2": {"pid": "a", "price": 2}})"})
    {
        std::ofstream(m_options.ShopTable) << table;
        EXPECT_THAT(StartError(m_options), HasSubstr("Cannot read the shop table")) << table;
    }
}

TEST_F(ServerTest, TheHookFailsJustTheChosenRequest)
{
    Player player = LogIn("device");
    const std::tuple<Fault, int, std::string> cases[] = {{Fault::Refused, 0, "first"},
                                                         {Fault::ServerError, 500, "first"},
                                                         {Fault::Garbage, 200, "first"},
                                                         {Fault::AnswerLost, 0, "second"}};
    for (const auto& [fault, status, stored] : cases)
    {
        m_server->SetFaultHook(
            [fault](const RequestInfo& request) { return request.Number == 2 ? fault : Fault::None; });
        EXPECT_EQ(player.Save("A", "first").Status, 200);
        const Reply reply = player.Save("A", "second");
        EXPECT_EQ(reply.Status, status);
        EXPECT_FALSE(reply.Body.contains("Saved"));
        EXPECT_EQ(player.AllData().at("A"), stored);
    }
}

}
