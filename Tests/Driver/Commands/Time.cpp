/*
 * Lets a script pass time, by running the session on or by restarting it later; both commands hand
 * their parsed seconds to the session.
 */
#include "Tests/Driver/Script.h"

namespace Driver
{
namespace
{

const bool Added = AddCommands({
    {"wait SECONDS", "let time pass",
     [](Session& session, const Arguments& arguments) { session.Wait(ParseDouble(arguments[0])); }},
    {"restart SECONDS", "quit, move the calendar on, start again",
     [](Session& session, const Arguments& arguments) { session.Restart(ParseDouble(arguments[0])); }},
});

}
}
