/*
 * Fills the weapon and guard pages and handles their list. FillGearPage rebuilds two id lists from
 * the config: the rows in the order shown, and those that a quick upgrade takes. A tapped row's
 * index becomes an id through the first list, so that list must match the screen. ShowGear then
 * passes the gear on through GearInfo, where the details view reads it.
 */
#include "Game/Views/Gear/GearView.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Utility/ItemCells.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Gear/GearDetailsView.h"
#include "Game/Views/Gear/GearUpShowView.h"
#include "Game/Views/Items/GrowthBindings.h"

namespace Game::inline Views
{
namespace
{

// The best gear is the same for the whole page, so the caller finds it once and passes the answer
// in.
Binding GearCell(int id, bool isBest)
{
    const GearInfo& gear = *Player().GearInfo;
    const bool isWorn = gear.AlreadyWear(id);
    return CommonUtils::GetGearViewData(id, -1, -1)
        .Merge(ProgressBar("_Slider", "_SliderTxt", gear.GearCountById(id), gear.GearUpNextCount(id),
                           gear.GearLevelMax(id)))
        .Text("_EquipTxt", isWorn ? "E" : "")
        .Show("_EquipGameObj", isWorn)
        .Show("_UpGameObj", gear.GearCanUp(id))
        .Show("_LockImg", !gear.GearAlreadyUnlock(id))
        .Show("_RedGameObj", isBest || gear.GearCanSynthesis(id));
}

}

void GearView::FillGearPage(bool animated)
{
    const GearInfo& gear = *Player().GearInfo;
    m_vScrollRectDatas.clear();
    m_canQuickUpList.clear();
    for (const auto& [id, row] : Tables().GetGearConfig())
    {
        if (row.Type != m_gearType)
            continue;
        m_vScrollRectDatas.push_back(id);
        if (gear.GearCanUp(id) || gear.GearCanSynthesis(id))
            m_canQuickUpList.push_back(id);
    }

    const bool isWeapon = m_gearType == GearType::Weapon;
    const bool canQuickUp = !m_canQuickUpList.empty();
    const int bestId = gear.DiffMaxGearId(gear.WornId(m_gearType), m_gearType);
    const auto cell = [bestId](int id) { return GearCell(id, id == bestId); };

    Binding page;
    page.Text("_AdditionTxt", PercentText(isWeapon ? gear.GetShowGearsAtkAddition() : gear.GetShowGearsDefAddition()));
    page.Image("_TypyImg", isWeapon ? AttackIcon : HealthIcon);
    // A page just opened or chosen animates its list; a refill after a data change updates it in
    // place.
    page.List("GearVScrollRect", m_vScrollRectDatas, cell).Animated(animated).InPlace(!animated);
    page.Button("QuickUpBtn").Gray(!canQuickUp).Show("_QuickUpRedImg", canQuickUp);
    RefreshView(page);
}

void GearView::OnViewQuickUpBtnClicked()
{
    if (m_canQuickUpList.empty())
        return;

    // The upgrade's broadcasts fill the list anew.
    Player().GearInfo->QuickUpGear(std::exchange(m_canQuickUpList, {}));
    ShowToast(Word("UpSuccess"));
}

void GearView::OnGearUp()
{
    Screens().OpenView<GearUpShowView>();
}

void GearView::OnViewGearVScrollRectGearSlotBtnClicked(int index)
{
    // The open gear has to be set first, because the details view reads it as it opens.
    ShowGear(index);
    Screens().OpenView<GearDetailsView>();
}

void GearView::ShowGear(int index)
{
    // Stepping does not wrap round: from row 0 a step back asks for -1, and both the row and the
    // open gear stay as they are.
    if (index < 0 || index >= std::ssize(m_vScrollRectDatas))
        return;
    m_clickGearIndex = index;
    Player().GearInfo->SetOpenGear(*Tables().GetGear(m_vScrollRectDatas[index]));
}

}
