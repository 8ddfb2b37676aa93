#pragma once

#include "Desktop/Sandbox/SandboxCard.h"
#include "Engine/Host/HostBridge.h"
#include "Engine/Tasks/Task.h"

namespace Desktop
{

/// A store that takes no money: on "pay" it tells the local back end, in the session of the player who is logged in,
/// that the order is paid.
class SandboxStore : public HostObject
{
public:
    void Call(std::string_view method, const std::vector<std::string>& arguments) override;

private:
    Task<> SettleAsync(std::string productId, bool pay);

    std::string m_serverUrl;
};

}
