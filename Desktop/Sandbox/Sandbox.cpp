/*
 * Registers the sandbox store and ad player with the host bridge and sets the manner in which they
 * answer. When the runtime has a data folder, attribution events are also logged there. Install
 * needs a current runtime, whose settings it reads.
 */
#include "Desktop/Sandbox/Sandbox.h"

#include "Desktop/Sandbox/SandboxAdPlayer.h"
#include "Desktop/Sandbox/SandboxStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Host/Attribution.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>

namespace Desktop
{
namespace
{

constexpr std::streamoff LargestEventLog = 64 << 10;

/// Appends a line. A full log becomes the one old log, so the two never take more than twice the limit.
void LogEvent(const std::string& path, const AttributionEvent& event)
{
    std::ofstream log(path, std::ios::app);
    log << Now().ToString() << ' ' << event.Token;
    // Revenue of 4.5 in USD adds " 4.50 USD"; an event without revenue ends after its token.
    if (event.Revenue)
        log << fmt::format(" {:.2f} {}", *event.Revenue, event.Currency);
    log << '\n';

    std::error_code ignored; // Nothing depends on this file.
    // The size is tested after the write, so the line that passes 65,536 bytes still belongs to
    // the full log. If the rename fails, the log grows on and the next event tries again.
    if (log.tellp() > LargestEventLog)
        std::filesystem::rename(path, path + ".old", ignored);
}

}

void Sandbox::Install(Manner answers)
{
    Get().Answers = answers;
    HostBridge::Get().Register("com.bridge.purchase.PurchaseManager",
                               []() -> HostObject& { return New<SandboxStore>(); });
    HostBridge::Get().Register("com.bridge.ad.AdManager", []() -> HostObject& { return New<SandboxAdPlayer>(); });
    if (const std::string& folder = Engine::Runtime::Current().Settings().DataFolder; !folder.empty())
        Attribution::Get().Track = std::bind_front(LogEvent, folder + "/events.log");
}

}
