#pragma once

#include "Engine/Core/Object.h"
#include "Game/Data/Types/Reward.h"

#include <vector>

namespace Game::inline Utility
{

/// What one grant brought.
struct Granted
{
    std::vector<Reward> Rewards;
    std::vector<int> ChestList; ///< One asset id for each box.
    std::vector<int> RoleList;
};

/// Shows a grant a pop-up at a time: each new rare item, the list, each box, each hero. It ends itself after the last.
class RewardPopups : public Object
{
public:
    explicit RewardPopups(Granted granted) : m_granted(std::move(granted)) {}

    void ShowNewItems();

private:
    void ShowRewardList();
    void ShowBoxes();
    void ShowHeroes();

    Granted m_granted;
};

}
