/*
 * Offers a line's ad summon in a box, which closes only after the ad has earned its reward.
 */
#include "Game/Views/Shop/SummonBoxView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopInfo.h"
#include "Game/Views/Shop/Summons.h"

namespace Game::inline Views
{

DORVO_COMPONENT(SummonBoxView);

void SummonBoxView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewCancelBtnClicked);
    DORVO_HANDLER(handlers, OnViewADBtnClicked);
}

void SummonBoxView::OnViewOpenAnimationBegin()
{
    m_line = std::max(Player().ShopInfo->GetSummonBoxType() - 1, 0);
    RefreshView(Summons::LineArt(m_line).Text("_SummonTxt", Word("Summon_Ad_Text4", Summons::AdSize(m_line))));
}

void SummonBoxView::OnViewADBtnClicked()
{
    if (m_canSummon)
        Summons::SummonForAd(m_line, {this, &SummonBoxView::OnSummoned});
}

void SummonBoxView::OnSummoned()
{
    // Cleared at once, so no tap counts while the box waits to close.
    m_canSummon = false;
    Close();
}

}
