/*
 * Shows the contents of a grant one pop-up after another. The chain hands each view a callback to
 * itself, and that callback opens the next view, so the chain stops if a view never calls it.
 */
#include "Game/Utility/RewardPopups.h"

#include "Game/Data/SourceCodes.h"
#include "Game/Views/Rewards/BoxRewardView.h"
#include "Game/Views/Rewards/MoreRewardView.h"
#include "Game/Views/Rewards/NewItemView.h"
#include "Game/Views/Rewards/RoleGetView.h"

namespace Game::inline Utility
{
namespace
{

/// What a grant has yet to show. It ends itself after the last pop-up.
class PopupChain : public Object
{
public:
    explicit PopupChain(Granted granted) : m_granted(std::move(granted)) {}

    Action Next() { return {this, &PopupChain::ShowNext}; }

private:
    void ShowNext()
    {
        // Taking the list out leaves it empty, so the next call moves on to the boxes instead of
        // showing it again.
        if (!m_granted.Rewards.empty())
            Screens().OpenView<MoreRewardView>(MoreRewardViewData(std::exchange(m_granted.Rewards, {}), Next()));
        else if (m_chestIndex < m_granted.ChestList.size())
        {
            const OpenedBox& box = m_granted.ChestList[m_chestIndex++];
            Screens().OpenView<BoxRewardView>(BoxRewardViewData(box.Id, box.Items, Next(), GainSource::None));
        }
        else if (m_roleIndex < m_granted.RoleList.size())
            Screens().OpenView<RoleGetView>(RoleGetViewData(m_granted.RoleList[m_roleIndex++], Next()));
        else
            Destroy(this);
    }

    Granted m_granted;
    // Both indexes count what has been shown, and advance as each view is opened.
    size_t m_chestIndex = 0;
    size_t m_roleIndex = 0;
};

}

void ShowRewardPopups(Granted granted)
{
    // New items come first; the chain's own pop-ups start when this callback is called.
    ShowNewItems(New<PopupChain>(std::move(granted)).Next());
}

}
