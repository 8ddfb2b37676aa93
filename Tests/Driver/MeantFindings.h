#pragma once

#include <set>
#include <string>

namespace Driver
{

/// The bindings without a control, and the controls and handlers without each other, that are meant: "View/Name",
/// each with its reason.
inline std::set<std::string> MeantFindings()
{
    return {
        // Counters, which are buttons only for their labels.
        "ShopView/GoldBtn",
        "ShopView/DiamondBtn",
        "ActivityCenterView/GoldBtn",
        "ActivityCenterView/DiamondBtn",

        // The buttons of the page that is shown, and the cover of a task that cannot be taken.
        "PermitView/CurPermitBtn",
        "PermitView/CurTaskBtn",
        "PermitView/TaskVScrollRectMaskBtn",

        // They only say why nothing can be researched, and take no taps.
        "InstituteView/LockBtn",
        "InstituteView/MaxBtn",

        // The skill cell's button, which stays hidden here.
        "FirstChargeView/SingleSkillGridPartnerItemBtn",
        "RoleChildView/SingleSkillGridPartnerItemBtn",
        "RoleChangeView/SingleSkillGridPartnerItemBtn",

        // It only says that the hero has not joined.
        "RoleChangeView/UnLockBtn",
    };
}

}
