/*
 * Adds the script command that starts a limited shop package by the number of its row.
 */
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Tests/Driver/Script.h"

namespace Driver
{
namespace
{

void StartPackage(Session& /*session*/, const Arguments& arguments)
{
    Game::Player().ShopDataInfo->LimitPackage(-1, ParseInt(arguments[0]));
}

const bool Added = AddCommands({{"package ID", "start the limited package of that shop row", StartPackage}});

}
}
