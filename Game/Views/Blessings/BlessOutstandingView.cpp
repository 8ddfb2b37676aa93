/*
 * Shows the level, progress and bonuses of the Vip blessing. VipBonuses is static and reads only
 * the player's data, so BlessView can put the same four texts on its own page, which must use the
 * same control names.
 */
#include "Game/Views/Blessings/BlessOutstandingView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Views/Items/GrowthBindings.h"

namespace Game::inline Views
{

DORVO_COMPONENT(BlessOutstandingView);

Binding BlessOutstandingView::VipBonuses()
{
    // One value serves both stats, so the two always show the same bonus.
    const std::string bonus = "+" + PercentText(Player().BlessInfo->BlessValueByType(BlessType::Vip));
    return Bind()
        .Text("_VipAtkTxt", Tables().GetProp(PropType::Atk)->Name)
        .Text("_VipAtkAddTxt", bonus)
        .Text("_VipHpTxt", Tables().GetProp(PropType::HP)->Name)
        .Text("_VipHpAddTxt", bonus);
}

void BlessOutstandingView::OnViewOpenAnimationBegin()
{
    constexpr BlessType Vip = BlessType::Vip;
    const BlessInfo& blessings = *Player().BlessInfo;
    RefreshView(VipBonuses()
                    .Text("_LevelTxt", Format("VIP{0}", blessings.BlessLevelByType(Vip)))
                    .Merge(ProgressBar("_Slider", "_SliderTxt", blessings.BlessExpByType(Vip),
                                       blessings.BlessNextExpByType(Vip), blessings.BlessLevelMax(Vip))));
}

}
