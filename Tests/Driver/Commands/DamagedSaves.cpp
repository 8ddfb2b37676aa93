#include "Game/Data/GameDataManager.h"
#include "Game/Net/GameNetManager.h"
#include "Tests/Driver/Script.h"

namespace Driver
{
namespace
{

/// The game's own uploads stop first, so that none can put the store's text back before the restart.
void Damage(Session& session, const Arguments& arguments)
{
    session.WaitUntil([] { return !Game::Player().IsUploading(); }, "the uploads");
    Game::Player().StopUploadData();
    const Task<bool> saved = Game::GameNetManager::Instance()->SaveData(arguments[0], arguments[1]);
    session.WaitUntil([&] { return saved.IsDone(); }, "the back end");
    if (!saved.Result())
        throw Error(Format("the back end did not keep the text of {0}", arguments[0]));
    session.Restart(0);
}

const bool Added = AddCommands({
    {"damage NAME TEXT", "put TEXT on the back end as the save of NAME, and start again", Damage},
});

}
}
