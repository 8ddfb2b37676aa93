#pragma once

#include "Game/Data/Types/GrowthTypes.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The gear tab: a page each for weapons, guards and relics. It also leafs through its list for the details screen.
class GearView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;
    void OnViewClosed() override;

    void OnViewTglGroupToggleEnabled(int toggleIndex);
    void OnGameDataChanged();
    void FillToggles();
    void FillPage(bool animated);

    // Weapons and guards
    void OnViewGearVScrollRectGearSlotBtnClicked(int index);
    void OnViewQuickUpBtnClicked();
    void OnGearUp();
    void ShowGearLast() { ShowGear(m_clickGearIndex - 1); }
    void ShowGearNext() { ShowGear(m_clickGearIndex + 1); }
    void ShowGear(int index);
    void FillGearPage(bool animated);

    // Relics
    void OnViewRelicVScrollRectChangeBtnClicked(int index);
    void OnViewUnLockRelicBtnClicked();
    void FillRelicPage(bool animated);

    GearType m_gearType = GearType::Weapon;
    int m_clickGearIndex = 0;

    /// The ids of the page's gear, and of those among them that can be levelled or fused.
    std::vector<int> m_vScrollRectDatas;
    std::vector<int> m_canQuickUpList;
};

}
