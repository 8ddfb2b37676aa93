#pragma once

#include "Engine/Host/Device.h"
#include "Framework/Runtime/GameModule.h"

namespace Framework::Runtime
{

/// What the back end has said about this build.
class SystemInfoManager : public SingletonGameModule<SystemInfoManager>
{
public:
    Task<> Startup() override { co_return; }
    Task<> Shutdown() override { co_return; }

    void SetAudit(bool audit) { m_audit = audit; }

    /// Whether real-money offers are shown.
    bool ShowCharge() const { return !m_audit || Device::Get().RunningOn != Platform::IPhone; }

private:
    bool m_audit = false;
};

}
