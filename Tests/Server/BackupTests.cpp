/*
 * Runs a backup twice over: once in a separate server process that 200 client threads keep saving
 * to, and once through the fixture's own server into a folder that refuses writes. The first test
 * brackets the backup between two readings of what each client has had confirmed, restores the
 * copy into a folder of its own, and checks that every account's save falls inside that bracket.
 * The order matters: the first reading comes before the signal, the second after the file is seen,
 * and the threads are joined before any assertion can leave the test.
 */
#include "Tests/Server/ServerTest.h"
#include "Tests/Support/ServerProcess.h"

#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace Server
{
namespace
{

using namespace std::chrono_literals;

// The save's number follows the first space, so a restored text tells which save it came from:
// client 7's third save is "7 3 sss...". The filler lets a comparison of the whole text show one
// that was cut or mixed.
std::string TextOf(int client, int save)
{
    return fmt::format("{} {} {}", client, save, std::string(2000, 's'));
}

std::string BulkOf(int client)
{
    return fmt::format("{} {}", client, std::string(60'000, 'b'));
}

/// The backup that appears in the folder, once it is whole.
std::optional<std::filesystem::path> WholeBackup(const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        // An entry under any other extension is passed over, and the caller polls again. The
        // folder must exist, or the iterator throws.
        if (entry.path().extension() == ".db")
            return entry.path();
    }
    return std::nullopt;
}

}

TEST_F(ServerTest, ABackupWrittenWhileTwoHundredClientsSaveRestoresEveryAccount)
{
    // The fixture's server must let go of the data folder first, since a second server on the same
    // folder is refused.
    m_server.reset();
    const auto backups = m_options.DataDir / "backups";
    Tests::ServerProcess process(fmt::format("--data-dir '{}' --shop-table '{}' --backup-dir '{}'",
                                             m_options.DataDir.string(), m_options.ShopTable.string(),
                                             backups.string()));
    constexpr int Clients = 200;
    std::vector<std::atomic<int>> confirmed(Clients);
    // Each thread writes only its own element, and they are read after the join, so no lock is
    // needed.
    std::vector<std::string> userIds(Clients);
    std::atomic<int> started = 0;
    std::atomic<bool> saving = true;
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < Clients; ++client)
        {
            clients.emplace_back([&, client] {
                Player player(process.BaseAddress, fmt::format("client {}", client));
                userIds[client] = player.UserId;
                // Enough that the copy takes many steps, between which the others save. A save that fails, as one
                // that times out under a sanitizer does, is sent again.
                while (saving && player.Save("Bulk", BulkOf(client)).Status != 200)
                    continue;
                // The number goes up only after a 200, so a failed save is repeated under the same
                // number and no client is ever more than one save ahead of what it has recorded.
                for (int save = 1; saving;)
                {
                    if (player.Save("Store", TextOf(client, save)).Status != 200)
                        continue;
                    // Recorded after the answer, so the database may already hold a save that is
                    // not yet counted here. That gap is the one save the upper bound below allows.
                    confirmed[client] = save;
                    if (save++ == 1)
                        ++started;
                }
            });
        }
        for (const auto until = std::chrono::steady_clock::now() + 120s;
             started < Clients && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(1ms);
        // Read before the signal: these saves were answered before the backup could begin, so it
        // must hold them.
        std::vector<int> before(Clients);
        for (int client = 0; client < Clients; ++client)
            before[client] = confirmed[client];

        kill(process.Id(), SIGUSR1);
        std::optional<std::filesystem::path> backup;
        for (const auto until = std::chrono::steady_clock::now() + 120s;
             !backup && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(10ms))
        {
            if (std::filesystem::exists(backups))
                backup = WholeBackup(backups);
        }
        // Read once the file is there. A save taken into the copy may still be on its way to being
        // confirmed.
        std::vector<int> after(Clients);
        for (int client = 0; client < Clients; ++client)
            after[client] = confirmed[client];
        // The clients loop for as long as this is true, so it has to fall before the join.
        saving = false;
        clients.clear();
        ASSERT_EQ(started, Clients);
        ASSERT_TRUE(backup) << "no backup came";
        // The lambda's own client counts along with the elements, which pairs each after with the
        // before of the same client.
        EXPECT_GT(std::ranges::count_if(after, [&, client = 0](int save) mutable { return save > before[client++]; }),
                  0)
            << "the clients saved while it was written";

        // Restored as docs/server.md says: the copy is the database of a folder without a log.
        Options restored = m_options;
        restored.DataDir = m_options.DataDir / "restored";
        std::filesystem::create_directories(restored.DataDir);
        std::filesystem::copy_file(*backup, restored.DataDir / "server.db");
        const LocalServer server(restored);
        for (int client = 0; client < Clients; ++client)
        {
            Player player(server.BaseAddress(), fmt::format("client {}", client));
            // A first login here would mean that the account was missing from the copy and had
            // just been made.
            EXPECT_FALSE(player.FirstLogin) << client;
            EXPECT_EQ(player.UserId, userIds[client]) << client;
            const Json saved = player.AllData();
            EXPECT_TRUE(saved.value("Bulk", "") == BulkOf(client)) << client;
            const std::string text = saved.value("Store", "");
            // atoi stops at the second space, so "7 3 sss..." gives 3. A missing text gives 0 and
            // then fails the comparison with TextOf.
            const int save = std::atoi(text.substr(text.find(' ') + 1).c_str());
            EXPECT_EQ(text, TextOf(client, save)) << client;
            // Each save is in it or not, whole: at least what was answered before, and at most one beyond what was
            // answered once it was whole.
            EXPECT_GE(save, before[client]) << client;
            // With 4 confirmed before and 9 after, for example, the copy may hold any save from 4
            // to 10.
            EXPECT_LE(save, after[client] + 1) << client;
        }
    }
}

TEST_F(ServerTest, ABackupThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    LogIn("device").Save("A", "kept");
    const auto backups = m_options.DataDir / "backups";
    std::filesystem::create_directories(backups);
    // Others may pass through the data folder but not list it, and may read the backup folder but
    // not write in it. Root is not held back by such bits, so the attempt runs under someoneElse,
    // which is gone again before the checks.
    std::filesystem::permissions(m_options.DataDir, std::filesystem::perms(0711));
    std::filesystem::permissions(backups, std::filesystem::perms(0555));
    std::string error;
    try
    {
        const AsSomeoneElse someoneElse;
        m_server->BackUp(backups);
    }
    catch (const std::exception& thrown)
    {
        error = thrown.what();
    }
    EXPECT_THAT(error, testing::HasSubstr("Cannot back up the saved games to " + backups.string() +
                                          ": the folder is read-only to the user that runs the back end"));
    EXPECT_TRUE(std::filesystem::is_empty(backups));
    std::filesystem::permissions(backups, std::filesystem::perms::all);

    std::stop_source stopping;
    // The stop is requested before the call, so the backup meets it however fast it would have
    // been.
    stopping.request_stop();
    EXPECT_THROW(m_server->BackUp(backups, stopping.get_token()), std::runtime_error) << "a stop gives it up";
    EXPECT_TRUE(std::filesystem::is_empty(backups));
    EXPECT_EQ(LogIn("device").AllData().value("A", ""), "kept") << "the back end goes on";
    const auto copy = m_server->BackUp(backups);
    EXPECT_TRUE(std::filesystem::exists(copy));
}

}
