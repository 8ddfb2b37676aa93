/*
 * Gathers figures that show whether the game keeps more and more alive, from four registries and
 * from Linux's /proc.
 */
#include "Tests/Driver/Counts.h"

#include "Engine/Core/ObjectStore.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Runtime/ResourceManagement/AssetManager.h"

#include <fstream>
#include <unistd.h>

namespace Driver
{

Counts LiveCounts()
{
    return {{"objects", static_cast<int64_t>(Engine::ObjectStore::Get().Count())},
            {"tweens", static_cast<int64_t>(Engine::Tweens::Get().Count())},
            {"tasks", static_cast<int64_t>(Engine::Scheduler::Get().TaskCount())},
            {"holds", static_cast<int64_t>(Framework::Runtime::Assets().HoldCount())}};
}

int64_t ResidentKiB()
{
    int64_t mappedPages = 0;
    int64_t residentPages = 0;
    // The resident size is the second field, so the first is read to get past it. If the file
    // cannot be opened, both stay 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // The product is taken before the shift: 1000 pages of 4096 bytes give 4000 KiB.
    return residentPages * sysconf(_SC_PAGESIZE) >> 10;
}

}
