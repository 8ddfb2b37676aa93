/*
 * Sets up the shared item tab for partners. The constructor tells the base class which controls
 * and events to use, and the overrides give it the partner store and the two screens it can open.
 */
#include "Game/Views/Partners/PartnerView.h"

#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Partners/PartnerInfoView.h"
#include "Game/Views/Partners/PartnerUpShowView.h"

namespace Game::inline Views
{

DORVO_COMPONENT(PartnerView);

PartnerView::PartnerView()
    : SiteItemView({.Type = RewardType::Partner,
                    .List = "PartnerVScrollRect",
                    .Grid = "PartnerGrid",
                    .AddSign = "AddGameObj",
                    .MarksSites = false,
                    .ChangeEvent = GameDataEvents::PARTNER_CHANGE,
                    .UpEvent = GameDataEvents::PARTNER_UP,
                    .EquipStatusEvent = GameDataEvents::PARTNER_EQUIP_STATUS})
{}

void PartnerView::RegisterHandlers(HandlerTable& handlers)
{
    SiteItemView::RegisterHandlers(handlers);
    // These handler names repeat the list and grid names given to the constructor, so the two have
    // to change together.
    DORVO_HANDLER(handlers, OnViewPartnerVScrollRectPartnerItemBtnClicked);
    // The base class's handlers are registered first and stay in use beside these two.
    DORVO_HANDLER(handlers, OnViewPartnerGridPartnerItemBtnClicked);
}

SiteItemInfo& PartnerView::Store() const
{
    return *Player().PartnerInfo;
}

void PartnerView::OpenInfoView()
{
    Screens().OpenView<PartnerInfoView>();
}

void PartnerView::OpenUpShowView()
{
    Screens().OpenView<PartnerUpShowView>();
}

}
