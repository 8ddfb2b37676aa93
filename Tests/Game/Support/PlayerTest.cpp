/*
 * Takes a test's player through launches: a relaunch restarts the runtime, starts the tables and
 * logs in, and loading the player is a separate step after that. The reload paths wait for uploads
 * first, so that the next load reads the player's latest changes from the back end. Table edits go
 * to an install folder of the test's own and count from the next launch, when the tables start
 * again.
 */
#include "Tests/Game/Support/PlayerTest.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Runtime/EventBus.h"
#include "Framework/Runtime/GameApplication.h"
#include "Framework/Runtime/GameModuleManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Net/GameNetManager.h"

#include <filesystem>

namespace Tests
{
namespace
{

namespace fs = std::filesystem;

class Listener : public Object
{
public:
    Listener(std::string_view event, std::vector<std::string>& heard) : m_event(event), m_heard(heard)
    {
        Events().Subscribe(event, {this, &Listener::Hear});
    }

private:
    void Hear(const Payload& payload)
    {
        // A payload that carries a string is noted by that string, so one subscription can give
        // many different entries.
        const auto* dataName = payload.Find<std::string>();
        m_heard.push_back(dataName ? *dataName : m_event);
    }

    std::string m_event;
    // Refers to the test's own list. TakeEvents empties that list in place, so the reference stays
    // good afterwards.
    std::vector<std::string>& m_heard;
};

}

PlayerTest::PlayerTest(BackEndKind kind, const Server::AccountLimits& accounts)
    : BackEnd({.DataDir = Folder.Path() + "/Server",
               .ShopTable = Server::BuiltShopTable(),
               .Durable = false,
               .Settles = kind == BackEndKind::Settling,
               .Accounts = accounts})
{
    Settings.TextResources = {{"ServerUrl", BackEnd.BaseAddress()}};
}

void PlayerTest::Upload()
{
    RunUntil([] { return !Player().IsUploading(); });
}

void PlayerTest::Reload(double secondsAway)
{
    // The wait comes before Now() is read, so any time that passes during it is not taken out of
    // secondsAway.
    Upload();
    ReloadAt(Now().AddSeconds(secondsAway));
}

void PlayerTest::ReloadAt(DateTime now)
{
    Upload();
    Relaunch(now);
    Await(BeginLoad());
}

void PlayerTest::Relaunch(DateTime now)
{
    Settings.Now = now;
    Restart();
    Scene::Get().Create("UIRoot");
    GameApplication::AddFrameworkModules();
    // Of the game's own modules only the tables start here; the player's load and the login are the test's steps.
    GameModuleManager& modules = *GameModuleManager::Instance();
    modules.AddGameModule(GameConfigManager::Instance());
    Await(modules.Startup());

    GameNetManager::Instance()->SetServerUrl(BackEnd.BaseAddress());
    // SavedText and SetSavedText go through this login, so both can be used before the player is
    // loaded.
    EXPECT_TRUE(Await(GameNetManager::Instance()->Auth("kesto", "the test's device")).Logined);
}

Task<> PlayerTest::BeginLoad()
{
    return Player().Startup();
}

std::string PlayerTest::SavedText(const std::string& dataName)
{
    // Between Relaunch and BeginLoad there may be no stores, and the back end is then read as it
    // stands.
    if (!Player().AllStores().empty())
        Upload();
    const auto saves = Await(GameNetManager::Instance()->LoadAllData()).Data.value().AllData.value();
    return saves.Contains(dataName) ? saves.At(dataName) : "";
}

void PlayerTest::SetSavedText(const std::string& dataName, const std::string& text)
{
    EXPECT_TRUE(Await(GameNetManager::Instance()->SaveData(dataName, text)));
}

void PlayerTest::LoadWith(const std::string& dataName, const std::string& text)
{
    // The order matters: the old player's changes go up first, the text then replaces the store
    // while no player is loaded to overwrite it, and the load comes last to read it.
    Upload();
    Relaunch(Now());
    SetSavedText(dataName, text);
    Await(BeginLoad());
}

void PlayerTest::ChangeTable(const std::string& table, const std::string& rows)
{
    WriteTable(table, rows);
    Reload();
}

void PlayerTest::ReplaceTable(const std::string& table, const std::string& text)
{
    Files::WriteAtomically(InstalledTable(table), JsonData::Parse(text).ToJson());
    Reload();
}

void PlayerTest::WriteTable(const std::string& table, const std::string& rows)
{
    const fs::path file = InstalledTable(table);
    JsonData content = JsonData::Parse(Files::Read(file));
    const JsonData changes = JsonData::Parse(rows);
    for (const auto& [key, members] : changes.Members())
    {
        // A key the table lacks starts from the first row, so it has that row's members, and only
        // the given ones differ. The table therefore needs at least one row.
        JsonData row = content.Find(key) ? content[key] : content.Members().begin()->second;
        for (const auto& [name, value] : members.Members())
            row.Set(name, value);
        content.Set(key, row);
    }
    Files::WriteAtomically(file, content.ToJson());
}

std::filesystem::path PlayerTest::InstalledTable(const std::string& table)
{
    const fs::path built = Server::BuiltShopTable().parent_path();
    const fs::path tables = "Assets/Game/GameAssets/Tables";
    const fs::path install = fs::path(Folder.Path()) / "Install";
    // The folder is set only once the links are made, so later calls skip this step and keep
    // earlier table changes. Writers must replace a link, not write through it, or the shipped
    // table would change.
    if (Settings.InstallFolder.empty())
    {
        // Three folders up from Assets/Game/GameAssets/Tables is Assets. The path is made absolute
        // because a relative link target would be resolved from the link's own folder.
        const fs::path assets = fs::canonical(built / "../../..");
        for (const std::string& name : Files::ListRecursively(assets))
        {
            const fs::path link = install / "Assets" / name;
            fs::create_directories(link.parent_path());
            fs::create_symlink(assets / name, link);
        }
        Settings.InstallFolder = install;
    }

    return install / tables / (table + ".json");
}

void PlayerTest::Listen(std::initializer_list<std::string_view> events)
{
    for (const std::string_view event : events)
        New<Listener>(event, m_events);
}

}
