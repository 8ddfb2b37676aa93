#pragma once

#include "Desktop/Sandbox/SandboxCard.h"
#include "Engine/Host/HostBridge.h"

namespace Desktop
{

/// Shows a card in place of an ad. Sitting it out earns the reward; closing it early does not.
class SandboxAdPlayer : public HostObject
{
public:
    void Call(std::string_view method, const std::vector<std::string>& arguments) override;

private:
    Ref<SandboxCard> m_card;
};

}
