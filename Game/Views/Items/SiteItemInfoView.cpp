/*
 * Shows one item, the one whose id the store holds as open, and acts on it. Fill draws the shared
 * part of the card and merges in what the derived class returns from Details. Both buttons read
 * the open id from the store again, so that id has to be set before the screen opens.
 */
#include "Game/Views/Items/SiteItemInfoView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/SiteItemInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Grades.h"
#include "Game/Views/Items/GrowthBindings.h"

#include <algorithm>

namespace Game::inline Views
{

void SiteItemInfoView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewUpgradeBtnClicked);
    DORVO_HANDLER(handlers, OnViewEquipBtnClicked);
}

void SiteItemInfoView::OnViewOpened()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

Binding SiteItemInfoView::Heading(const std::string& name, int quality)
{
    return Bind()
        .Text("NameTxt", name)
        .Text("QualityTxt", CommonUtils::GetQualityString(quality))
        .Tint(CommonUtils::GetQualityColor(quality));
}

void SiteItemInfoView::Fill()
{
    const SiteItemInfo& store = Store();
    const int id = store.GetOpenId();
    const ItemData& item = store.GetItem(id);
    // An item not yet owned has level 0 and is shown as level 1. The equip button below goes by
    // the real level and stays disabled for it.
    const int level = std::max(item.Level, 1);
    const auto row = store.GetLevelRow(id);

    Binding card = BareItemCell(m_type, id).Merge(Details(id, level));
    card.Text("LevelTxt", Format("Lv.{0}", level)).Merge(ProgressBar("Slider", "SliderCountTxt", item.Count, row.Cost));
    card.Control("AdditionGrid").Item(Bind().Image("Img", AttackIcon).Text("AddTxt", Format("{0}%", row.Owned)));
    card.Button("UpgradeBtn").Enabled(store.IsCanUpgrade(id)).Show("UpgradeRedGameObj", item.Count >= row.Cost);
    card.Button("EquipBtn").Enabled(item.Level > 0).Text("EquipTxt", Word(store.FindSite(id) ? "Equiped" : "Equip"));
    RefreshView(card);
}

void SiteItemInfoView::OnViewUpgradeBtnClicked()
{
    // A second tap on the closing card would wipe the results of the first before they are shown.
    if (!Store().IsCanUpgrade(Store().GetOpenId()))
        return;
    Store().SingleUpgrade(Store().GetOpenId());
    OnUpgraded();
}

// Works as a switch: an item on a site is taken off by equipping id 0 there, and any other goes to
// a vacant site. With no site vacant, the event puts the page below into equip mode, where the
// next site tapped takes the item that is still open in the store. The card closes in each case,
// which clears the way for that tap.
void SiteItemInfoView::OnViewEquipBtnClicked()
{
    SiteItemInfo& store = Store();
    const int id = store.GetOpenId();
    if (const auto site = store.FindSite(id))
    {
        // The tutorial means to put it on, and the player may have been quicker.
        if (!Player().GuideInfo->IsGuiding())
            store.Equip(*site, 0);
    }
    else if (const auto vacant = store.FindVacantSite())
        store.Equip(*vacant, id);
    else
        Events().Broadcast(m_equipStatusEvent);
    Close();
}

}
