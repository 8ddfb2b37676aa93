#pragma once

#include "Game/Data/Types/Reward.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

/// A pop-up that shows something gained. They follow one another in chains, so none may be lost: a request for one
/// that is open waits its turn, and each opening runs its `Exitback` once, however the pop-up comes to close.
class RewardPopup : public UIView
{
public:
    bool TakesTurns() const override { return true; }

protected:
    /// This opening's data. Notes its `Exitback`, so that the chain goes on even if the filling fails.
    template <class T>
    const T& Begin()
    {
        const T& data = *DataAs<T>();
        m_exitback = data.Exitback;
        return data;
    }

    /// Gold and gems among the rewards fly from that object to their counters.
    static void FlyToCounters(const std::vector<Reward>& rewards, const SceneObject& origin);

    void OnViewClosed() override;

private:
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewSureBtnClicked() { Close(); }

    Action m_exitback;
};

}
