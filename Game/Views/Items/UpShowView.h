#pragma once

#include "Game/Data/Types/Reward.h"
#include "Game/Views/View.h"

namespace Game::inline Data
{
class ItemInfo;
}

namespace Game::inline Views
{

/// What a store's last upgrade did: first the fusions, then the new levels and, once it has closed, each rare item
/// that a fusion made for the first time.
class UpShowView : public UIView
{
protected:
    explicit UpShowView(RewardType type) : m_type(type) {}

    virtual const ItemInfo& Store() const = 0;

private:
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override { Fill(); }
    void OnViewClosed() override;

    void OnViewUIMaskClicked() override {}
    void OnViewComfirm1BtnClicked() { Close(); }
    void OnViewComfirm2BtnClicked();

    void Fill();
    Binding SynthesisPanel() const;
    Binding LevelPanel() const;

    RewardType m_type;

    /// Whether the fusions have been confirmed.
    bool m_showSynthesis = false;
};

}
