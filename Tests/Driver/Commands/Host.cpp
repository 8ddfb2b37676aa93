/*
 * Adds the script commands that set how the sandbox answers and whether the back end is down.
 */
#include "Engine/Scene/Fields.h"
#include "Tests/Driver/Script.h"

#include <array>

namespace Driver
{
namespace
{

void SetSandbox(Session& session, const Arguments& arguments)
{
    // The position is cast straight to Manner, so the names must stay in the order of its
    // enumerators.
    const size_t manner = IndexOfName(std::array{"ask", "yes", "no", "mute"}, arguments[0]);
    session.SetSandbox(static_cast<Desktop::Sandbox::Manner>(manner));
}

void SetBackEnd(Session& session, const Arguments& arguments)
{
    session.SetBackEndDown(IndexOfName(std::array{"up", "down"}, arguments[0]) == 1);
}

const bool Added = AddCommands({
    {"sandbox MANNER", "the store and the ad player say yes, no, ask with their cards, or stay mute after a payment",
     SetSandbox},
    {"backend STATE", "down or up; errors logged while it is down are not counted", SetBackEnd},
});

}
}
