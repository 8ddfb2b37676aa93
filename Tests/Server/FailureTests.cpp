/*
 * Breaks the server's surroundings (its process, files, permissions, port and shop table) and
 * checks that it loses no confirmed save, refuses to start with a message that names the cause,
 * and leaves the files it cannot use unchanged. Most tests follow one path: save through a player,
 * let the server go, alter the files, then start again with StartError or a new server. Letting go
 * comes before altering, because the fixture's server holds the folder and, on closing, SQLite
 * folds its log into the database. Where the log itself is under test, it is read while the server
 * still runs.
 */
#include "Tests/Server/ServerTest.h"
#include "Tests/Support/ServerProcess.h"

#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

namespace Server
{
namespace
{

using testing::HasSubstr;

/// The program dorvo-server on the test's options.
struct ServerProcess : Tests::ServerProcess
{
    // setUp is shell text such as "ulimit -n 40"; the default does nothing.
    explicit ServerProcess(const Options& options, const std::string& setUp = "true")
        : Tests::ServerProcess(
              fmt::format("--data-dir '{}' --shop-table '{}'", options.DataDir.string(), options.ShopTable.string()),
              setUp)
    {}
};

}

TEST_F(ServerTest, EveryConfirmedSaveSurvivesSigkill)
{
    m_server.reset();
    // The letter follows the number, so neighbouring saves differ: 0 is all 'a', 1 all 'b', and 26
    // is 'a' again.
    const auto textOf = [](int number) { return std::string(20'000, static_cast<char>('a' + number % 26)); };
    // Carried through all rounds. It is both the count of confirmed saves and the key of the next
    // one, so after a kill the unanswered save is sent again under the same key.
    std::atomic<int> confirmed = 0;
    for (int round = 0; round < 3; ++round)
    {
        std::optional<ServerProcess> process(m_options);
        Player player(process->BaseAddress, "device");
        // Twenty more than the rounds before have confirmed, fixed before the saver starts to
        // count.
        const int enough = confirmed + 20;
        std::atomic<bool> saving = true;
        // Declared after the process and the player, so it is joined before either goes. Only this
        // thread changes confirmed, so the key and the text of one save always agree.
        const std::jthread saver([&] {
            while (player.Save(std::to_string(confirmed), textOf(confirmed)).Status == 200)
                ++confirmed;
            saving = false;
        });
        // A save that fails clears saving, which ends the wait early; the assertion below then
        // reports the shortfall.
        while (saving && confirmed < enough)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The process ends while the saver is still sending. The save this breaks off is what ends
        // the saver's loop, so it must come before the join at the end of the round.
        process.reset();
        ASSERT_GE(confirmed, enough);
    }

    const ServerProcess process(m_options);
    const Json saved = Player(process.BaseAddress, "device").AllData();
    // Only numbers below confirmed were answered; the save under way at a kill may be there or
    // not. Comparing inside EXPECT_TRUE keeps texts of 20 kB out of a failure's message.
    for (int number = 0; number < confirmed; ++number)
        EXPECT_TRUE(saved.value(std::to_string(number), "") == textOf(number)) << number;
}

namespace
{

/// Changes bytes of the file in place, as a damaged disk does.
void Damage(const std::filesystem::path& file, const std::string& what, const std::string& with)
{
    // Replaces the first match only, so what must be unique in the file or come first. It must
    // also be as long as with: SQLite finds its pages by offset, and a change of length would
    // shift all that follows.
    std::ifstream stream(file);
    std::string content(std::istreambuf_iterator<char>(stream), {});
    const size_t at = content.find(what);
    // A fatal failure here returns from Damage alone; the calling test goes on.
    ASSERT_NE(at, std::string::npos) << what;
    std::ofstream(file) << content.replace(at, what.size(), with);
}

}

TEST_F(ServerTest, MoreClientsThanDescriptorsStillLetThePlayerIn)
{
    m_server.reset();
    // The 100 connections below are more than twice the 40 descriptors that the process may have
    // open for all its uses together.
    const ServerProcess process(m_options, "ulimit -n 40");
    std::vector<int> idle;
    for (int count = 0; count < 100; ++count)
        idle.push_back(Connect(process.BaseAddress));
    EXPECT_EQ(Player(process.BaseAddress, "device").Save("A", "kept").Status, 200);
    for (const int socket : idle)
        close(socket);
}

TEST_F(ServerTest, NoChangeIsConfirmedOnceTheDatabaseIsGone)
{
    const auto file = m_options.DataDir / "server.db";
    // In turn: the database removed, another file put in its place, only its log removed, and both
    // removed. The second moves the shop table away, which is why each round writes that table
    // anew.
    const std::function<void()> losses[] = {
        [&] { std::filesystem::remove(file); },
        [&] { std::filesystem::rename(m_options.ShopTable, file); },
        [&] { std::filesystem::remove(file.string() + "-wal"); },
        [&] { std::filesystem::remove_all(m_options.DataDir / "server.db-wal"), std::filesystem::remove(file); },
    };
    for (const auto& lose : losses)
    {
        // The server of the round before goes first, so that its files are no longer in use when
        // they are cleared.
        m_server.reset();
        // A log left beside a removed database would stop the start.
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(file.string() + "-wal");
        std::ofstream(m_options.ShopTable) << R"({"1": {"pid": "gems", "price": 1999}})";
        m_server.emplace(m_options);
        Player player = LogIn("device");
        EXPECT_EQ(player.Save("A", "first").Status, 200);
        lose();
        // The capture starts after the loss and takes in both refused changes. Only one capture
        // may run at a time, so it is closed before the next begins.
        testing::internal::CaptureStderr();
        const Reply refused = player.Save("A", "second");
        // An order is a change of another kind and must be refused as the save is.
        const Reply order = player.Post("/v1/order/", {{"PurchaseItemId", "gems"}});
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("removed or replaced"));
        EXPECT_EQ(refused.Status, 500);
        EXPECT_TRUE(refused.Body.contains("Error"));
        EXPECT_EQ(order.Status, 500);
        // What was answered 500 was rolled back: neither the save nor a login that would end the player's session.
        testing::internal::CaptureStderr();
        EXPECT_EQ(player.Post("/v1/auth/", {{"AuthType", "kesto"}, {"Token", "device"}}).Status, 500);
        testing::internal::GetCapturedStderr();
        // Loads are still answered after the loss. The 200 also shows that the session outlived
        // the refused login, and the text that the refused save left no trace.
        const Reply kept = player.Get("/v1/data/A");
        EXPECT_EQ(kept.Status, 200);
        EXPECT_EQ(kept.Body.value("Data", ""), "first");
        EXPECT_EQ(player.Get("/v1/order/unsettled").Body.value("Orders", Json()), Json::array());
    }
}

TEST_F(ServerTest, AFileWhoseIndexesNoLongerMatchItsTablesIsRefused)
{
    Player player = LogIn("device");
    // Gives the orders table a row, and so its index an entry that can disagree with it.
    player.Order("gems");
    m_server.reset();
    const auto file = m_options.DataDir / "server.db";
    // The index's text now orders its columns the other way, as a file whose tables and indexes come from two
    // databases does; a quick check finds nothing wrong.
    Damage(file, "orders (user_id, state)", "orders (state, user_id)");
    // Read after the damage, to show that the refused start changed nothing more.
    const std::string damaged = Read(file);
    EXPECT_THAT(StartError(m_options), HasSubstr("damaged"));
    EXPECT_TRUE(Read(file) == damaged);
}

TEST_F(ServerTest, ADamagedLogIsKeptAsideAndTheStartSaysSo)
{
    Player player = LogIn("device");
    // Each text is longer than a page of 4096 bytes, so the log grows by several frames.
    for (int save = 0; save < 5; ++save)
        ASSERT_EQ(player.Save(fmt::format("S{}", save), std::string(5000, 'a')).Status, 200);
    // The files as a kill would leave them, with the log not yet checkpointed.
    const auto file = m_options.DataDir / "server.db";
    // Both are read while the server still runs. A clean close would fold the log into the
    // database and remove it, leaving nothing to damage.
    const std::string database = Read(file), log = Read(file.string() + "-wal");
    ASSERT_GT(log.size(), 32 + 24 + 4096);
    m_server.reset();
    // A log has a header of 32 bytes, then frames of a 24-byte header and one page. InFirstFrame
    // is 156, within the first page's content. SecondFramesSalt is 4160, eight bytes into the
    // second frame's header, where its salt begins.
    constexpr size_t FrameSize = 24 + 4096, InFirstFrame = 32 + 24 + 100, SecondFramesSalt = 32 + FrameSize + 8;
    // Skips all whole frames but the last. A log of 10 frames has 41232 bytes: 32 + 9 * 4120 + 24
    // + 100 gives 37236, inside the tenth frame's page.
    const size_t inLastFrame = 32 + ((log.size() - 32) / FrameSize - 1) * FrameSize + 24 + 100;
    // Toggles one bit in a copy of the log, so the byte is sure to differ and the length stays.
    const auto flipped = [&](size_t at) { return std::string(log).replace(at, 1, 1, static_cast<char>(log[at] ^ 4)); };
    // The flag says whether the start must report damage. The log as it was passes quietly, and so
    // does the last case, which cuts 1000 bytes off the final frame as a write broken off midway
    // would.
    const std::pair<std::string, bool> cases[] = {
        {log, false},
        {flipped(InFirstFrame), true},
        // The last frame holds the last save that was answered: a whole frame that cannot be read is no torn end.
        {flipped(inLastFrame), true},
        {flipped(SecondFramesSalt), true},
        {log.substr(0, log.size() - 1000), false},
    };
    for (const auto& [content, damaged] : cases)
    {
        // Everything whose name starts with server.db goes, including a log set aside in the round
        // before, so the count of logs set aside begins at zero each time.
        for (const auto& entry : std::filesystem::directory_iterator(m_options.DataDir))
        {
            if (entry.path().filename().string().starts_with("server.db"))
                std::filesystem::remove(entry.path());
        }
        std::ofstream(file, std::ios::binary) << database;
        std::ofstream(file.string() + "-wal", std::ios::binary) << content;
        // Captures the start alone, so a quiet start must leave this empty.
        testing::internal::CaptureStderr();
        m_server.emplace(m_options);
        const std::string said = testing::internal::GetCapturedStderr();
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(m_options.DataDir))
        {
            if (entry.path().filename().string().starts_with("server.db-wal.damaged"))
                aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), damaged ? 1U : 0U) << said;
        if (damaged)
        {
            EXPECT_THAT(said, HasSubstr("is damaged"));
            EXPECT_THAT(said, HasSubstr(aside[0].string()));
            // The log set aside must be the damaged one, byte for byte, so that it can still be
            // examined or recovered.
            EXPECT_TRUE(Read(aside[0]) == content);
        }
        else
            EXPECT_EQ(said, "");
        m_server.reset();
    }
}

TEST_F(ServerTest, ALogBesideAMissingOrEmptyDatabaseStopsTheStartAndIsKept)
{
    Player player = LogIn("device");
    for (int save = 0; save < 5; ++save)
        ASSERT_EQ(player.Save(fmt::format("S{}", save), std::string(5000, 'a')).Status, 200);
    const auto file = m_options.DataDir / "server.db";
    // Taken before the server closes, as the close would leave no log to read.
    const std::string log = Read(file.string() + "-wal");
    m_server.reset();
    for (const bool removed : {true, false})
    {
        // Does nothing when the file is already gone. In the second round an empty file is then
        // made in its place.
        std::filesystem::remove(file);
        if (!removed)
            std::ofstream{file};
        // Written anew each round, so both starts meet the full log.
        std::ofstream(file.string() + "-wal", std::ios::binary) << log;
        const std::string error = StartError(m_options);
        EXPECT_THAT(error, HasSubstr(file.string() + "-wal holds saved games"));
        EXPECT_THAT(error, HasSubstr(removed ? "is missing" : "is empty"));
        EXPECT_THAT(error, HasSubstr("Put the database back"));
        EXPECT_TRUE(Read(file.string() + "-wal") == log) << "the log is left as it was";
        // The refused start must not make a new database beside the log, nor remove the empty one.
        EXPECT_EQ(std::filesystem::exists(file), !removed);
    }
}

TEST_F(ServerTest, AFolderOrFileThatCannotBeUsedSaysWhichAndWhatToDo)
{
    m_server.reset();
    const auto folder = m_options.DataDir / "data";
    // Each case has its set-up, the words that must name the culprit, and the advice that must go
    // with it.
    const std::tuple<std::function<void()>, std::string, std::string> cases[] = {
        {[&] { std::ofstream{folder}; }, folder.string() + " is a file, not a folder", "choose another folder"},
        {[&] { std::filesystem::create_directories(folder / "server.db-wal"); },
         (folder / "server.db-wal").string() + " is a folder", "move the folder away"},
        {[&] { std::filesystem::create_directories(folder / "server.db"); },
         (folder / "server.db").string() + " is a folder", "move the folder away"},
        {[&] {
             std::filesystem::create_directories(folder),
                 std::filesystem::permissions(folder, std::filesystem::perms(0555));
         },
         "the folder " + folder.string() + " is read-only", "let that user write in it"},
        {[&] {
             std::filesystem::create_directories(folder),
                 std::filesystem::permissions(folder, std::filesystem::perms(0555));
         },
         "the folder " + (folder / "new").string() + " cannot be made in " + folder.string(), "make it"},
    };
    // The other user has to reach the folder inside this one, or each case would fail on the
    // parent instead.
    std::filesystem::permissions(m_options.DataDir, std::filesystem::perms::all);
    for (const auto& [setUp, which, whatToDo] : cases)
    {
        setUp();
        Options options = m_options;
        // The last case points the server at a folder that does not exist yet, inside one that
        // cannot be written; its expected text tells it from the others.
        options.DataDir = which.find("/new") != std::string::npos ? folder / "new" : folder;
        std::string error;
        {
            // Only the start runs as the other user. The scope ends before the folder is opened up
            // and removed.
            const AsSomeoneElse someoneElse;
            error = StartError(options);
        }
        EXPECT_THAT(error, HasSubstr(which));
        EXPECT_THAT(error, HasSubstr(whatToDo));
        // A folder without write permission would keep its owner, unless that is root, from
        // removing what is in it.
        std::filesystem::permissions(folder, std::filesystem::perms::all);
        std::filesystem::remove_all(folder);
    }
}

TEST_F(ServerTest, AReadOnlyDatabaseSaysSo)
{
    m_server.reset();
    const auto file = m_options.DataDir / "server.db";
    // The other user may list and enter the folder but not write in it.
    std::filesystem::permissions(m_options.DataDir, std::filesystem::perms::owner_all |
                                                        std::filesystem::perms::others_read |
                                                        std::filesystem::perms::others_exec);
    const std::filesystem::perms readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::others_read;
    // The shop table stays readable to the other user, so that the start cannot fail on it before
    // it comes to the database.
    std::filesystem::permissions(m_options.ShopTable, readOnly);
    std::filesystem::permissions(file, readOnly);
    {
        const AsSomeoneElse someoneElse;
        EXPECT_THAT(StartError(m_options),
                    HasSubstr(file.string() + " is read-only to the user that runs the back end"));
    }
    std::filesystem::permissions(file, std::filesystem::perms::all);
    // These come to the same bits as before, as owner_all already holds owner_read. What has
    // changed is the file, which is now writable, so the message must turn to the folder.
    std::filesystem::permissions(m_options.DataDir,
                                 std::filesystem::perms::owner_all | readOnly | std::filesystem::perms::others_exec);
    {
        const AsSomeoneElse someoneElse;
        EXPECT_THAT(StartError(m_options),
                    HasSubstr(fmt::format("the folder {} is read-only", m_options.DataDir.string())));
    }
    std::filesystem::permissions(m_options.DataDir, std::filesystem::perms::owner_all);
}

TEST_F(ServerTest, ASavedTextLeftWithoutUtf8IsAnsweredAsUnreadableAndKept)
{
    // Each case has a key, bytes that UTF-8 does not allow, and the base64 that the server must
    // answer for the whole saved text, not just for the bad bytes.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Stray", "\xff", "eyJ2IjoiPP8+U3RyYXkifQ=="},
        {"Cut", "\xc3", "eyJ2IjoiPMM+Q3V0In0="},
        {"Overlong", "\xc0\xaf", "eyJ2IjoiPMCvPk92ZXJsb25nIn0="},
        {"Surrogate", "\xed\xa0\x80", "eyJ2IjoiPO2ggD5TdXJyb2dhdGUifQ=="},
        {"Beyond", "\xf4\x90\x80\x80", "eyJ2IjoiPPSQgIA+QmV5b25kIn0="},
    };
    // Valid text from the edges of what UTF-8 allows: U+0080 is the first character of two bytes
    // and U+10FFFF the last of all. A check that is too strict would fail here.
    const std::string sound = "{\"name\":\"Zoë 🐉 \xc2\x80\xf4\x8f\xbf\xbf\"}";
    Player player = LogIn("device");
    player.Save("Sound", sound);
    // Saves sound texts with one '#' for each bad byte, since the bytes can only be put in
    // afterwards, in the file. For "Overlong" the text holds "<##>Overlong"; the name behind it
    // lets Damage find the right place.
    for (const auto& [name, bytes, base64] : cases)
        player.Save(name, "{\"v\":\"<" + std::string(bytes.size(), '#') + ">" + name + "\"}");
    // Closing moves the texts from the log into the database file, where Damage looks for them.
    m_server.reset();
    const auto file = m_options.DataDir / "server.db";
    for (const auto& [name, bytes, base64] : cases)
        Damage(file, "<" + std::string(bytes.size(), '#') + ">" + name, "<" + bytes + ">" + name);

    m_server.emplace(m_options);
    Player again = LogIn("device");
    const Json saved = again.AllData();
    EXPECT_EQ(saved.at("Sound"), sound);
    for (const auto& [name, bytes, base64] : cases)
    {
        EXPECT_EQ(saved.at(name), "Not UTF-8, in base64: " + base64) << name;
        // One text read alone and the full load must give the same answer.
        EXPECT_EQ(again.Get("/v1/data/" + name).Body.at("Data"), saved.at(name)) << name;
    }
    // Closed before the file is read, so that anything the server had rewritten would be in it.
    m_server.reset();
    for (const auto& [name, bytes, base64] : cases)
        EXPECT_THAT(Read(file), HasSubstr("<" + bytes + ">" + name)) << "left as it is";
}

TEST_F(ServerTest, WhatAnotherServerHoldsIsLeftToIt)
{
    EXPECT_THAT(StartError(m_options), HasSubstr("another running game"));
    // An empty address means that the process did not come up.
    EXPECT_EQ(ServerProcess(m_options).BaseAddress, "");

    const std::string address = m_server->BaseAddress();
    // stoi stops at the first character that is no digit, so the path after the port does no harm.
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    // Another data folder, so that the port is all the two servers have in common.
    EXPECT_THAT(StartError({m_options.DataDir / "other", m_options.ShopTable, false, port}),
                HasSubstr("Cannot listen"));

    // The server that was there first must come through both attempts unharmed.
    EXPECT_EQ(LogIn("device").Save("A", "x").Status, 200);
}

TEST_F(ServerTest, AnUnusableDatabaseIsNeverReplaced)
{
    m_server.reset();
    const auto file = m_options.DataDir / "server.db";
    const std::string sound = Read(file);
    // Byte 63 is the lowest of the four that hold the user version in SQLite's header, so the
    // third case claims version 9. The fourth writes over the start of the second page, which
    // begins at 4096.
    constexpr size_t VersionByte = 63, SecondPage = 4096;
    for (const std::string& content :
         {std::string("not a database"), sound.substr(0, sound.size() / 2),
          std::string(sound).replace(VersionByte, 1, "\x09"), std::string(sound).replace(SecondPage, 7, "damaged")})
    {
        std::ofstream(file) << content;
        // MatchesRegex takes the whole message, so this also demands that it stay on one line.
        EXPECT_THAT(StartError(m_options), testing::MatchesRegex("Cannot open the saved games in [^\n]*"));
        EXPECT_TRUE(Read(file) == content);
    }
}

TEST_F(ServerTest, ASchemaThatIsNotOursIsRefusedAndSaysWhatItLacks)
{
    LogIn("device").Save("A", "kept");
    m_server.reset();
    const auto file = m_options.DataDir / "server.db";
    const std::string sound = Read(file);
    // One byte of the schema's text each; SQLite's own checks find nothing wrong.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"session_digest TEXT", "sqssion_digest TEXT", "the column accounts.session_digest"},
        {"product_id TEXT", "pqoduct_id TEXT", "the column orders.product_id"},
        {"text TEXT", "texq TEXT", "the column saves.text"},
    };
    for (const auto& [name, damaged, lacks] : cases)
    {
        // Back to the sound file each round, so that each refusal is for one change alone.
        std::ofstream(file) << sound;
        Damage(file, name, damaged);
        // The start is tried twice, and the second try must be refused like the first.
        EXPECT_THAT(StartError(m_options), testing::MatchesRegex("Cannot open the saved games in [^\n]*"));
        EXPECT_THAT(StartError(m_options), HasSubstr(lacks));
    }
    // The same file without the damage starts and still has the save, so nothing but the damage
    // was the cause.
    std::ofstream(file) << sound;
    m_server.emplace(m_options);
    EXPECT_EQ(LogIn("device").AllData().at("A"), "kept");
}

TEST_F(ServerTest, AnUnsoundShopTableStopsTheStart)
{
    m_server.reset();
    // In turn: JSON that breaks off, an item without its pid, a price that no 64-bit integer can
    // hold, and two items that share one pid.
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
    // Each has the fault, the status that the client sees, with 0 for no answer, and what is
    // stored afterwards. Only AnswerLost stores the second text: that save is made though its
    // client never hears of it.
    const std::tuple<Fault, int, std::string> cases[] = {{Fault::Refused, 0, "first"},
                                                         {Fault::ServerError, 500, "first"},
                                                         {Fault::Garbage, 200, "first"},
                                                         {Fault::AnswerLost, 0, "second"}};
    for (const auto& [fault, status, stored] : cases)
    {
        // The test relies on the numbering starting anew with each hook, as the login and the
        // earlier rounds have already made requests. The two saves below are then 1 and 2, and the
        // load comes after the fault.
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
