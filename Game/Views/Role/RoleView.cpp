/*
 * Hosts the five hero pages behind a strip of toggles, with one page chosen at a time. Toggle taps
 * and page requests from events go through the same handler, which checks the gate, closes the old
 * page and opens the new one by name. m_curTgl counts from 1 and ties the strip, the Pages table
 * and the open view together. Data changes are merely counted, and LateUpdate turns them into one
 * refresh of locks and red dots.
 */
#include "Game/Views/Role/RoleView.h"

#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Talents/TalentInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"

namespace Game::inline Views
{
namespace
{

struct Page
{
    const char* View;
    int Gate;
};

// The order is that of the toggles: page 3 is toggle 2 and Pages[2]. The red dots in
// RefreshToggles are listed by hand in the same order, so a new or moved page must be changed
// there too.
constexpr Page Pages[] = {
    {"PropView", 7}, {"SkillView", 1}, {"RoleChildView", 16}, {"TalentView", 42}, {"TraitView", 18}};

bool IsPage(int page)
{
    return page >= 1 && page <= std::ssize(Pages);
}

}

DORVO_COMPONENT(RoleView);

void RoleView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewTglGroupToggleEnabled);
}

void RoleView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::GAME_DATA_CHANGED, {this, &RoleView::OnGameDataChanged});
    SubscribeView(GameDataEvents::MAIN_BOTTOM_CUR_CHANGE, {this, &RoleView::OnPageRequested});

    const auto data = DataAs<RoleViewData>();
    // Missing data and a number outside the table both lead to page 1.
    m_curTgl = data && IsPage(data->PageType) ? data->PageType : 1;
    RefreshToggles();
    OpenPage();
}

void RoleView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void RoleView::OnViewClosed()
{
    // The page is a view of its own, so it has to be closed separately.
    ClosePage();
    UIView::OnViewClosed();
}

void RoleView::LateUpdate()
{
    // The count is cleared before the refresh, so a change reported while it runs is kept for the
    // next LateUpdate.
    if (std::exchange(m_refreshCount, 0) > 0)
        RefreshToggles();
}

void RoleView::OnViewTglGroupToggleEnabled(int toggleIndex)
{
    const int page = toggleIndex + 1;
    // IsPage has to be tested before the table is read: toggle 5 would mean page 6 and is refused
    // here.
    if (page == m_curTgl || !IsPage(page) || !CommonUtils::GetLevelUnlockValue(Pages[toggleIndex].Gate, true))
        return;
    // ClosePage finds the view through m_curTgl, so it must run before the new number is stored.
    ClosePage();
    m_curTgl = page;
    OpenPage();
}

void RoleView::OnPageRequested(int page)
{
    OnViewTglGroupToggleEnabled(page - 1);
    // Redrawn even when the request was refused, which sets the strip back to the page that is
    // open.
    RefreshToggles();
}

void RoleView::RefreshToggles()
{
    std::vector<bool> locks;
    for (const Page& page : Pages)
        locks.push_back(!CommonUtils::GetLevelUnlockValue(page.Gate));
    RefreshView(Bind()
                    .Toggles("TglGroup", m_curTgl - 1)
                    .WaitForViews()
                    .Locks(std::move(locks))
                    .RedDots({false, Player().SkillInfo->RedPoint(), Player().RoleInfo->RoleViewRed(),
                              Player().TalentInfo->RedPoint(), false}));
}

// The callback keeps its own copy of the page number and compares it with m_curTgl on arrival. If
// page 2 is still opening when the player moves to 3, it finds 2 against 3 and closes itself.
void RoleView::OpenPage()
{
    // A page cannot be closed while it is on its way in, so one that was left meanwhile goes when it has arrived.
    const auto closeIfLeft = [this, page = m_curTgl](const Ref<UIView>& view) {
        if (page != m_curTgl || !Node().IsActive())
            Screens().CloseView(view);
    };
    Screens().OpenViewByName(Pages[m_curTgl - 1].View, {}, {this, closeIfLeft});
}

void RoleView::ClosePage()
{
    Screens().CloseView(Screens().GetOpenedViewByName(Pages[m_curTgl - 1].View));
}

}
