/*
 * Adds the script commands that check what is on the screen or how another command ends. A check
 * fails by throwing, and Succeeds turns that into an answer, on which "not" and "until" are built.
 */
#include "Tests/Driver/Paths.h"
#include "Tests/Driver/Script.h"

#include <algorithm>

namespace Driver
{
namespace
{

void Expect(Session& /*session*/, const Arguments& arguments)
{
    const auto texts = VisibleTexts(FindVisible(arguments[0]));
    // Where there are no texts at all, none_of is true and the check fails as well.
    if (std::ranges::none_of(texts, [&](const std::string& text) { return text.find(arguments[1]) != text.npos; }))
        throw Error(Format("it shows \"{0}\"", Join(texts, "\", \"")));
}

bool Succeeds(Session& session, std::string_view line)
{
    try
    {
        RunLine(session, line);
        return true;
    }
    catch (const UsageError&)
    {
        // A mistake in the script must not pass for a failed command, or "not" would accept it and
        // "until" would go on trying it.
        throw;
    }
    catch (const Error&)
    {
        return false;
    }
}

void Not(Session& session, const Arguments& arguments)
{
    if (Succeeds(session, arguments[0]))
        throw Error("it succeeded");
}

void Until(Session& session, const Arguments& arguments)
{
    session.WaitUntil([&] { return Succeeds(session, arguments[0]); }, "it to succeed");
}

void ExpectChange(Session& session, const Arguments& arguments)
{
    // Looks the path up anew each time, so it must be visible after the command as well as before.
    const auto texts = [&] { return VisibleTexts(FindVisible(arguments[0])); };
    const auto before = texts();
    RunLine(session, arguments[1]);
    if (texts() == before)
        throw Error(Format("it still shows \"{0}\"", Join(before, "\", \"")));
}

const bool Added = AddCommands({
    {"expect PATH TEXT", "fail unless a visible text at or below PATH contains TEXT", Expect},
    {"see PATH", "fail unless it is visible", [](Session&, const Arguments& arguments) { FindVisible(arguments[0]); }},
    {"changes PATH COMMAND", "fail unless the command changes a visible text at or below PATH", ExpectChange},
    {"not COMMAND", "fail unless the command does", Not},
    {"until COMMAND", "let time pass until the command succeeds, a minute at most", Until},
});

}
}
