/*
 * Spoils one byte in the file of a stopped local server and checks that the next load tells the
 * player which store cannot be read. The order matters: a first server saves the text and stops,
 * the file is edited, and a second server starts on the same options and so on the same file.
 */
#include "Engine/Core/Clock.h"
#include "Game/Data/Progress/PlayerInfo.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Tests/Game/Support/PlayerTest.h"

#include <fstream>

namespace Tests
{
namespace
{

using namespace testing;

/// A back end of the test's own, whose file is changed while it is stopped, as a damaged disk would change it.
class DamagedDisk : public PlayerTest
{
protected:
    void Connect(const Server::LocalServer& server)
    {
        Relaunch(Now());
        GameNetManager::Instance()->SetServerUrl(server.BaseAddress());
        // ASSERT returns only from this helper, so after a failed login the test itself still goes
        // on.
        ASSERT_TRUE(Await(GameNetManager::Instance()->Auth("kesto", "the test's device")).Logined);
    }

    void Replace(const std::string& what, const std::string& with) const
    {
        const auto file = Options.DataDir / "server.db";
        std::ifstream stream(file);
        // The whole file is in memory before the ofstream below truncates it. Only the first match
        // is replaced.
        std::string content(std::istreambuf_iterator<char>(stream), {});
        const size_t at = content.find(what);
        ASSERT_NE(at, std::string::npos);
        std::ofstream(file) << content.replace(at, what.size(), with);
    }

    const Server::Options Options{
        .DataDir = Folder.Path() + "/Damaged", .ShopTable = Server::BuiltShopTable(), .Durable = false};
};

TEST_F(DamagedDisk, ATextLeftWithoutUtf8IsShownAsTheUnreadableSaveOfItsStore)
{
    Player().PlayerInfo->SetPlayerName("<#>Hero");
    const std::string text = Player().PlayerInfo->Serialize().ToJson();
    {
        // Lives only in this block, so the server is gone before its file is edited.
        const Server::LocalServer server(Options);
        Connect(server);
        SetSavedText("PlayerInfo", text);
    }
    // One byte takes the place of one byte, so no length in the file changes. 0xFF never occurs in
    // valid UTF-8.
    Replace("<#>Hero", "<\xff>Hero");

    const Server::LocalServer server(Options);
    Connect(server);
    // Held but not awaited, since the test waits for the message box instead.
    const Task<> load = BeginLoad();
    const auto box = [] { return Screens().GetOpenedView<MsgBoxView>(); };
    RunUntil([&] { return box() && !Screens().HaveProcessingView(); });
    EXPECT_THAT(box()->DataAs<MsgBoxViewData>()->Content, HasSubstr("The saved PlayerInfo cannot be read"));
}

}
}
