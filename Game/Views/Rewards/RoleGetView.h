/*
 * Declares the pop-up for a hero who has joined, and its data: which hero to show and what to run
 * after closing.
 */
#pragma once

#include "Game/Views/Rewards/RewardPopup.h"

namespace Game::inline Views
{

struct RoleGetViewData : UIData
{
    // An id for Tables().GetHero.
    int RoleId;
    Action Exitback;

    explicit RoleGetViewData(int id, Action exitBack = {}) : RoleId(id), Exitback(std::move(exitBack)) {}
};

/// Presents a hero who has joined the player.
class RoleGetView : public RewardPopup
{
    void OnViewOpenAnimationBegin() override;
    void OnViewClosed() override;

    void OnModelLoaded(const std::string& name, const Ref<SceneObject>& model);
};

}
