/*
 * Reads and changes the player's data, so that a script can check what would be saved. Data
 * objects are looked up by name and serialized to JSON, and the checks compare that text, so they
 * see what serialization writes and nothing else. Grants go either straight to the player's data
 * or through the game's own helper.
 */
#include "Game/Data/GameData.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Utility/Grants.h"
#include "Tests/Driver/Script.h"

#include <iostream>

namespace Driver
{
namespace
{

std::string TextOf(const std::string& dataName)
{
    return Game::Player().FindGameData(dataName)->Serialize().ToJson();
}

void Grant(Session& /*session*/, const Arguments& arguments)
{
    Game::Player().OnGetAssets(ParseInt(arguments[0]), ParseDouble(arguments[1]), Game::GainSource::None);
}

void GrantAndShow(Session& /*session*/, const Arguments& arguments)
{
    Game::CommonUtils::GetAsset(ParseInt(arguments[0]), ParseDouble(arguments[1]), Game::GainSource::None);
}

void ExpectSaved(Session& /*session*/, const Arguments& arguments)
{
    // A plain search for a substring: a text that ends in 1 also matches 12, so give the character
    // that follows the number too.
    if (const std::string text = TextOf(arguments[0]); text.find(arguments[1]) == std::string::npos)
        throw Error(Format("{0} is {1}", arguments[0], text));
}

void Keeps(Session& session, const Arguments& arguments)
{
    OrderedMap<std::string, std::string> before;
    for (const std::string& name : Split(arguments[0], ','))
        before.Set(name, TextOf(name));
    // The snapshots must be complete before this runs. If the command itself throws, its own error
    // is what the script reports and nothing is compared.
    RunLine(session, arguments[1]);
    for (const auto& [name, text] : before)
    {
        if (TextOf(name) != text)
            throw Error(Format("{0} was {1} and is {2}", name, text, TextOf(name)));
    }
}

const bool Added = AddCommands({
    {"data NAME", "print a data object's JSON on one line",
     [](Session&, const Arguments& arguments) { std::cout << TextOf(arguments[0]) << '\n'; }},
    {"saved NAME TEXT", "fail unless that JSON contains TEXT", ExpectSaved},
    {"keeps NAMES COMMAND", "fail unless the command leaves those data objects, joined by commas, as they are", Keeps},
    {"grant ID COUNT", "grant an asset", Grant},
    {"reward ID COUNT", "grant it as the game does, with the pop-ups", GrantAndShow},
});

}
}
