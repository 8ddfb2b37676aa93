/*
 * Adds the commands that run another command and fail when it leaves too much behind, in live
 * counts or in resident memory. Both measure before and after and take the growth allowed as a
 * percentage.
 */
#include "Tests/Driver/Counts.h"
#include "Tests/Driver/Script.h"

#include <algorithm>
#include <iostream>

namespace Driver
{
namespace
{

/// The counts rise and fall with every wave, but a leak raises their lowest.
Counts LowestCounts(Session& session)
{
    // Takes 80 samples 0.25 seconds apart, so each call lets 20 seconds pass.
    Counts lowest = LiveCounts();
    for (int sample = 0; sample < 80; ++sample)
    {
        session.Wait(0.25);
        for (const auto& [name, count] : LiveCounts())
            lowest.Set(name, std::min(lowest.At(name), count));
    }
    return lowest;
}

void Level(Session& session, const Arguments& arguments)
{
    // For the small counts, of which a percentage is less than one.
    constexpr int Slack = 8;
    const Counts before = LowestCounts(session);
    RunLine(session, arguments[1]);
    std::vector<std::string> grown;
    for (const auto& [name, count] : LowestCounts(session))
    {
        std::cout << Format("{0}: {1} -> {2}\n", name, before.At(name), count);
        // With 40 before and 10 percent allowed, the limit is 44 + 8 = 52, and 53 fails.
        if (count > before.At(name) * (100 + ParseInt(arguments[0])) / 100 + Slack)
            grown.push_back(name);
    }
    if (!grown.empty())
        throw Error(Format("{0} have piled up", Join(grown, " and ")));
}

void Memory(Session& session, const Arguments& arguments)
{
    const int64_t before = ResidentKiB();
    RunLine(session, arguments[1]);
    const int64_t after = ResidentKiB();
    std::cout << Format("resident KiB: {0} -> {1}\n", before, after);
    // Reaching the percentage is already too much: from 1000 KiB with 10 percent, 1100 fails.
    if (after * 100 >= before * (100 + ParseInt(arguments[0])))
        throw Error("the memory has grown too much");
}

const bool Added = AddCommands({
    {"level PERCENT COMMAND", "fail if it leaves that many more objects, tweens, tasks or asset holds", Level},
    {"memory PERCENT COMMAND", "fail if it makes the resident memory grow that much", Memory},
});

}
}
