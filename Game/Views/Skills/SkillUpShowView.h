/*
 * Fixes the shared results screen to skills, by reward type and by store.
 */
#pragma once

#include "Game/Views/Items/UpShowView.h"

namespace Game::inline Views
{

/// The results of upgrading skills.
class SkillUpShowView : public UpShowView
{
public:
    SkillUpShowView() : UpShowView(RewardType::Skill) {}

private:
    const ItemInfo& Store() const override;
};

}
