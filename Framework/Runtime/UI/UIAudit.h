#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/Runtime/Namespaces.h"

#include <set>

namespace Framework::Runtime::inline UI
{

class UIView;

/// Finds where a screen's class and its layout disagree. The game is silent about that, and pays nothing for the
/// search; the driver and the tests switch it on.
class UIAudit : public Service<UIAudit>
{
public:
    /// From now on each finding is logged as an error, once, unless `meant` names it as "View/Name".
    void Enable(std::set<std::string> meant = {});

    /// A record for the control `name` found none below `parent`.
    void ReportUnbound(const SceneObject& parent, std::string_view name);

    /// Looks for handlers that no control calls, and for buttons that call no handler.
    void CheckHandlers(UIView& view);

private:
    void Report(std::string_view view, std::string_view name, std::string_view finding);

    bool m_enabled = false;
    std::set<std::string> m_known;
};

}
