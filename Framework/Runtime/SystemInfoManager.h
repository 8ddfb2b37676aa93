#pragma once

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

    // TODO(Device): add ShowCharge, which asks for the platform

private:
    bool m_audit = false;
};

}
