#pragma once

#include "Game/Data/GameDataManager.h"
#include "Server/LocalServer.h"
#include "Tests/Support/RuntimeTest.h"

#include <filesystem>

namespace Tests
{

using namespace Game;

/// Which back end a test runs against: ours, which settles orders, or one that speaks only the first protocol.
enum class BackEndKind
{
    Settling,
    FirstProtocol,
};

/// A test that begins with a new player loaded, on the shipped tables and with a back end of its own. No screen is
/// open.
class PlayerTest : public RuntimeTest
{
protected:
    explicit PlayerTest(BackEndKind kind = BackEndKind::Settling, const Server::AccountLimits& accounts = {});
    void SetUp() override { Reload(); }

    /// Runs until every change has reached the back end.
    void Upload();

    /// Uploads, quits, moves the calendar on and loads the player again.
    void Reload(double secondsAway = 0);
    void ReloadAt(DateTime now);

    /// The two halves of a reload, for a load that may not succeed. Changes that still wait are dropped.
    void Relaunch(DateTime now);
    Task<> BeginLoad();

    /// A store's text on the back end, after an upload; empty when there is none.
    std::string SavedText(const std::string& dataName);
    void SetSavedText(const std::string& dataName, const std::string& text);

    /// Reloads with that text in place of the store's own.
    void LoadWith(const std::string& dataName, const std::string& text);

    /// Reloads with members of a shipped table replaced or added, for the rest of the test:
    /// `ChangeTable("const", R"({"Guide_OPEN": {"strVal": "1"}})")`. Rows are merged member by member.
    void ChangeTable(const std::string& table, const std::string& rows);

    /// The same for the next launch, without reloading.
    void WriteTable(const std::string& table, const std::string& rows);

    /// Reloads with the whole of a table in place of the shipped one, for the rest of the test.
    void ReplaceTable(const std::string& table, const std::string& text);

    /// From now until the next launch, notes each of these events as it is broadcast; a save, by its data name.
    void Listen(std::initializer_list<std::string_view> events);
    std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }

    Server::LocalServer BackEnd;

private:
    /// The table's file in this test's own copy of the assets, which is made on first use.
    std::filesystem::path InstalledTable(const std::string& table);

    std::vector<std::string> m_events;
};

}
