/*
 * Draws the page of sites and items from the store and sends taps back to it. The store's own
 * change event refills the page at once, while events from elsewhere only raise a counter that
 * LateUpdate turns into one fill. A tap on an item, or on a filled site, makes it the open item
 * and shows its details. From there the page can be sent into equip mode, which lasts until a site
 * takes the item or a mask is tapped.
 */
#include "Game/Views/Items/SiteItemView.h"

#include "Game/Data/Items/SiteItemInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Items/GrowthBindings.h"
#include "Game/Views/Main/MainBottomView.h"

namespace Game::inline Views
{

void SiteItemView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewUpgradeBtnClicked);
    DORVO_HANDLER(handlers, OnViewCallBtnClicked);
    DORVO_HANDLER(handlers, OnViewUpMaskBtnClicked);
    DORVO_HANDLER(handlers, OnViewDownMaskBtnClicked);
}

void SiteItemView::OnViewOpenAnimationBegin()
{
    SubscribeView(m_kind.ChangeEvent, {this, &SiteItemView::OnItemsChanged});
    SubscribeView(m_kind.UpEvent, {this, &SiteItemView::OpenUpShowView});
    SubscribeView(m_kind.EquipStatusEvent, {this, &SiteItemView::OnEquipStatus});
    SubscribeView(GameDataEvents::MAINLINE_CHANGED, {this, &SiteItemView::FillLater});
    SubscribeView(GameDataEvents::LEVEL_BATTLE_PASS, {this, &SiteItemView::FillLater});
    SubscribeView(GameDataEvents::PROP_CHANGE, {this, &SiteItemView::FillLater}); // A reward may have brought copies.
    // The page may have been closed in equip mode, and a new opening must not start with its masks
    // up.
    m_isEquipStatus = false;
    Fill(false);
}

void SiteItemView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void SiteItemView::LateUpdate()
{
    // The counter is cleared before the fill, so an event raised during the fill is kept for the
    // next frame. Three events in one frame still cost one fill.
    if (std::exchange(m_refreshCount, 0) > 0)
        Fill(true);
}

void SiteItemView::OnSiteClicked(int site)
{
    // The gate comes first, so a locked site neither takes an item in equip mode nor opens
    // details.
    if (!CommonUtils::GetLevelUnlockValue(Store().GetSiteGate(site), true))
        return;
    if (m_isEquipStatus)
    {
        // Whatever stood on the site is passed over without a question: the open item is equipped
        // there, and the mode ends.
        Store().Equip(site, Store().GetOpenId());
        SetEquipStatus(false);
    }
    else if (const int id = Store().SiteInfos.At(site); id != 0)
        ShowDetails(id);
}

void SiteItemView::OnViewUpgradeBtnClicked()
{
    Store().OneKeyUpgrade();
}

void SiteItemView::OnViewCallBtnClicked()
{
    RequestTab(MainTab::Shop);
}

void SiteItemView::SetEquipStatus(bool isEquipStatus)
{
    m_isEquipStatus = isEquipStatus;
    // The masks and the finger signs on the sites depend on the mode, so the page is drawn again.
    Fill(true);
}

void SiteItemView::ShowDetails(int id)
{
    // Set before the details open, because that screen reads the id from the store as it fills.
    Store().SetOpenId(id);
    OpenInfoView();
}

void SiteItemView::Fill(bool isRefresh)
{
    const SiteItemInfo& store = Store();
    const bool canLevelUp = store.IsCanLevelUp();
    // Kept as a member because OnItemClicked gets an index into the list as it was drawn, not an
    // id.
    m_list = store.GetIds();

    Binding page;
    page.List(m_kind.List, m_list, [this](int id) { return ItemCell(id, false); }).InPlace(isRefresh);
    page.Grid(m_kind.Grid, store.SiteInfos.Keys(), [this](int site) { return SiteCell(site); });
    page.Text("AddTxt", PercentText(store.GetAddition(PropType::AtkMarkup)));
    page.Button("UpgradeBtn").Enabled(canLevelUp).Show("RedPointGameObj", canLevelUp);
    page.Show("UpMaskBtn", m_isEquipStatus).Show("DownMaskBtn", m_isEquipStatus);
    RefreshView(page);
}

Binding SiteItemView::ItemCell(int id, bool isSite) const
{
    const SiteItemInfo& store = Store();
    const ItemData& item = store.GetItem(id);
    // Copies alone count as owned: an item at level 0 with 2 copies shows "Lv 0" and no lock.
    const bool isOwned = item.Level > 0 || item.Count > 0;
    return BareItemCell(m_kind.Type, id)
        .Merge(ProgressBar("Slider", "SliderCountTxt", item.Count, store.GetLevelRow(id).Cost))
        .Text("LevelTxt", isOwned ? Format("Lv {0}", item.Level) : "")
        .Show("LockGameObj", !isOwned)
        .Show("EquipGameObj", store.FindSite(id) && (!isSite || m_kind.MarksSites))
        .Show("_UpGameObj", store.IsCanUpgrade(id));
}

// An empty site holds id 0, which is no item, so ItemCell is skipped for it. It then shows either
// the lock or, when open, the add sign with a red point. A filled site shows neither, and in equip
// mode it gets the finger.
Binding SiteItemView::SiteCell(int site) const
{
    const int id = Store().SiteInfos.At(site);
    const bool isEmpty = id == 0;
    const bool isOpen = Store().IsSiteOpen(site);
    return (isEmpty ? Bind() : ItemCell(id, true))
        .Show("ItemGameObj", !isEmpty)
        .Show("FingerGameObj", !isEmpty && m_isEquipStatus)
        .Show("SiteLockGameObj", isEmpty && !isOpen)
        .Show(m_kind.AddSign, isEmpty && isOpen)
        .Show("RedPointGameObj", isEmpty && isOpen);
}

}
