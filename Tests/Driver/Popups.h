/*
 * Narrows the opened views down to the pop-ups, by layer and by name.
 */
#pragma once

#include "Framework/Runtime/UI/UIManager.h"

#include <algorithm>
#include <array>

namespace Driver
{

using namespace Framework::Runtime;

/// The open views that wait for the player to close them.
inline std::vector<Ref<UIView>> OpenPopups()
{
    // These are left out whatever their layer; names have to match in full.
    constexpr std::array<std::string_view, 6> Others{"CombatChangeView", "CollectRewardFlyView", "DungeonExitView",
                                                     "GuideView",        "MsgPopView",           "NetTipsView"};
    std::vector<Ref<UIView>> popups = Screens().OpenedViews();
    // Erasing keeps the order of the rest, which matters to a caller that closes the last one
    // first.
    std::erase_if(popups, [&](const Ref<UIView>& view) {
        return view->GetLayer() < UILayer::Tip || std::ranges::count(Others, view->GetName()) > 0;
    });
    return popups;
}

}
