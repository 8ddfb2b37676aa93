#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

struct RoleViewData : UIData
{
    int PageType; ///< 1 to 5; anything else shows the first page.

    explicit RoleViewData(int pageType) : PageType(pageType) {}
};

/// The hero's tab: a strip of five toggles, and above it one page, which is a view of its own.
class RoleView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;
    void OnViewClosed() override;
    void LateUpdate() override;

    void OnViewTglGroupToggleEnabled(int toggleIndex);
    void OnGameDataChanged() { ++m_refreshCount; }
    void OnPageRequested(int page);

    void RefreshToggles();
    void OpenPage();
    void ClosePage();

    int m_curTgl = 1;

    /// The saves of this frame. One refresh at its end serves them all.
    int m_refreshCount = 0;
};

}
