/*
 * Declares the partner version of the shared item tab, which forwards its clicks to the base
 * class.
 */
#pragma once

#include "Game/Views/Items/SiteItemView.h"

namespace Game::inline Views
{

/// The partner tab.
class PartnerView : public SiteItemView
{
public:
    PartnerView();

private:
    void RegisterHandlers(HandlerTable& handlers) override;
    SiteItemInfo& Store() const override;
    void OpenInfoView() override;
    void OpenUpShowView() override;

    // The list passes an item's index, whereas the grid below passes a site.
    void OnViewPartnerVScrollRectPartnerItemBtnClicked(int index) { OnItemClicked(index); }
    void OnViewPartnerGridPartnerItemBtnClicked(int site) { OnSiteClicked(site); }
};

}
