#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

struct DungeonExitViewData : UIData
{
    std::string ContentOne;
    std::string ContentTwo;
    Action Exitback;

    DungeonExitViewData(std::string contentOne, std::string contentTwo, Action exitback)
        : ContentOne(std::move(contentOne)), ContentTwo(std::move(contentTwo)), Exitback(std::move(exitback))
    {}
};

/// Stands for the whole of a dungeon run, and is the way out of it.
class DungeonExitView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void Update() override;

    void OnViewExitBtnClicked();

    bool m_hasFought = false;
    bool m_isOver = false;
};

}
