/*
 * Fills the relic page with its slots, the total bonuses and the price of the next relic, and
 * handles unlocking and the way to a slot's details. The figures are read from RelicInfo on each
 * fill, so the page keeps no relic state. The chosen slot also reaches the details view through
 * RelicInfo.
 */
#include "Game/Views/Gear/GearView.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Relics/RelicInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/ItemUtils.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Gear/RelicDetailsView.h"
#include "Game/Views/Items/GrowthBindings.h"
#include "Game/Views/Rewards/NewItemView.h"

namespace Game::inline Views
{
namespace
{

constexpr int SlotCount = 3;
constexpr int RelicPackage = 8006;
// The new item screen takes a relic's id times this: relic 7 is passed as 7000.
constexpr int AssetIdFactor = 1000;

Binding SlotRow(int index)
{
    const RelicInfo& relics = *Player().RelicInfo;
    // The worn list has one entry for each open slot. With two entries, rows 0 and 1 are open and
    // row 2 shows its lock.
    const bool isOpen = index < std::ssize(relics.GetWearRelic());
    Binding row = Bind().Show("_IconBgImg", isOpen).Show("ChangeBtn", isOpen).Show("_LockGameObj", !isOpen);
    if (!isOpen)
    {
        row.Text("_LevelTxt", "").Text("_NameTxt", "").Text("_DesTxt", "").Image("_IconImg", "Gk_000");
        return row.Text("_LockTxt", Word("relic" + ToText(index + 1)) + Word("RelicUnlock"));
    }

    const RelicConfig& relic = *Tables().GetRelic(relics.GetWearRelic()[index]);
    row.Text("_LevelTxt", Format("Lv.{0}", relics.GetRelicLevelById(relic.Id))).Text("_LockTxt", "");
    return row.Text("_NameTxt", relic.Name).Text("_DesTxt", relic.Desc).Image("_IconImg", relic.Icon);
}

std::string TotalText(PropType prop)
{
    return Tables().GetProp(prop)->Name + Word("Add") + " " + PercentText(Player().RelicInfo->GetAddition(prop));
}

}

void GearView::FillRelicPage(bool animated)
{
    RelicInfo& relics = *Player().RelicInfo;
    // Must come before TotalText, which reads the bonuses through GetAddition.
    relics.UpdateAddition();
    const double cost = relics.GetNextRelicUnLockCost();
    // A cost of zero or less means that no relic is left to unlock: the price turns to dashes and
    // the button goes.
    const bool hasNext = cost > 0;
    const std::string coin = ItemUtils::GetResourceIcon(static_cast<int>(ResourceType::TreasureCoin));

    Binding page;
    page.List("RelicVScrollRect", SlotCount, SlotRow).Animated(animated).InPlace(!animated);
    page.Text("_AtkTxt", TotalText(PropType::AtkMarkup)).Text("_DefTxt", TotalText(PropType::HPMarkup));
    page.Text("_ResTxt", CommonUtils::DoubleToString(Player().GetRes(ResourceType::TreasureCoin)));
    page.Image("_ResImg", coin).Image("_TotalResImg", coin);
    page.Text("_CountTxt", hasNext ? CommonUtils::DoubleToString(cost) : RelicDetailsView::Dashes);
    page.Show("UnLockRelicBtn", hasNext).Gray(!relics.CanNextRelic());
    RefreshView(page);

    // The package is put forward when there is a next relic that cannot be unlocked yet, or when
    // RelicCantUp says so. This is tested on each fill, so also after a data change.
    if ((hasNext && !relics.CanNextRelic()) || relics.RelicCantUp())
        Player().ShopDataInfo->LimitPackage(-1, RelicPackage);
}

void GearView::OnViewUnLockRelicBtnClicked()
{
    RelicInfo& relics = *Player().RelicInfo;
    if (!relics.CanNextRelic())
        return;
    // Read before the unlock, which moves the next relic on; the screen and the toast below need
    // the one just gained.
    const int id = relics.GetNextRelic();
    relics.UnLockRelic(false);
    Screens().OpenView<NewItemView>(NewItemData(id * AssetIdFactor));
    ShowToast(Word("SuccessGot", Tables().GetRelic(id)->Name));
}

void GearView::OnViewRelicVScrollRectChangeBtnClicked(int index)
{
    // Rows count from 0 and relic types from 1, so row 0 opens type 1. The type is set first
    // because the details view gathers its relics by it on opening.
    Player().RelicInfo->SetShowRelicType(index + 1);
    Screens().OpenView<RelicDetailsView>();
}

}
