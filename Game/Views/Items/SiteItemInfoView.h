#pragma once

#include "Game/Data/Types/Reward.h"
#include "Game/Views/View.h"

namespace Game::inline Data
{
class SiteItemInfo;
}

namespace Game::inline Views
{

/// The details of the open skill or partner, who is upgraded, equipped and taken off here.
class SiteItemInfoView : public UIView
{
protected:
    SiteItemInfoView(RewardType type, std::string_view equipStatusEvent)
        : m_type(type), m_equipStatusEvent(equipStatusEvent)
    {}

    virtual SiteItemInfo& Store() const = 0;

    /// What only this kind of item has to show. An item that is not owned is shown at level 1.
    virtual Binding Details(int id, int level) const = 0;
    virtual void OnUpgraded() = 0;

    /// The start of every Details.
    static Binding Heading(const std::string& name, int quality);
    void Fill();

private:
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override { Fill(); }
    void OnViewOpened() override;

    void OnViewUpgradeBtnClicked();
    void OnViewEquipBtnClicked();

    RewardType m_type;
    std::string_view m_equipStatusEvent;
};

}
