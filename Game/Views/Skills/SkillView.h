/*
 * Narrows the shared item page to skills. Clicks in the list carry an index and clicks in the grid
 * a site, so each has its own handler.
 */
#pragma once

#include "Game/Views/Items/SiteItemView.h"

namespace Game::inline Views
{

/// The hero screen's page of skills.
class SkillView : public SiteItemView
{
public:
    SkillView();

private:
    void RegisterHandlers(HandlerTable& handlers) override;
    SiteItemInfo& Store() const override;
    void OpenInfoView() override;
    void OpenUpShowView() override;

    void OnViewSkillVScrollRectSkillItemBtnClicked(int index) { OnItemClicked(index); }
    void OnViewSkillGridSkillItemBtnClicked(int site) { OnSiteClicked(site); }
};

}
