/*
 * Shows the chance of each quality at one summon level, starting from the level of the line whose
 * tip was opened. The arrows step through the levels, and ShowLevel keeps the result in range and
 * redraws everything.
 */
#include "Game/Views/Shop/ShopTipView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopInfo.h"
#include "Game/Utility/Grades.h"

namespace Game::inline Views
{
namespace
{

// Weights are divided by this to get percent, so 25000 becomes 2.5%.
constexpr float WeightOfAPercent = 10000;

Binding OddsRow(int weight, int index)
{
    // Qualities count from 1, while the rows count from 0.
    const int quality = index + 1;
    const Color color = CommonUtils::GetQualityColor(quality);
    Binding row;
    row.Control("QualityImg").Tint(color);
    row.Text("TipTxt", CommonUtils::GetQualityString(quality)).Tint(color);
    return row.Text("ValueTxt", ToText(static_cast<float>(weight) / WeightOfAPercent) + "%").Tint(color);
}

}

DORVO_COMPONENT(ShopTipView);

void ShopTipView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewLeftBtnClicked);
    DORVO_HANDLER(handlers, OnViewRightBtnClicked);
}

void ShopTipView::OnViewOpenAnimationBegin()
{
    int level = 0, step = 0, gained = 0;
    Player().ShopInfo->GetShopLevel(Player().ShopInfo->GetOpenTipType(), level, step, gained);
    ShowLevel(level);
}

void ShopTipView::ShowLevel(int level)
{
    // The arrow handlers pass a level one off without a check. A step left from 1 asks for 0 and
    // stays at 1, so the table lookup below gets a level from 1 to MaxLevel.
    m_curLevel = std::clamp(level, 1, ShopInfo::MaxLevel);
    Binding odds;
    odds.Text("LevelTxt", m_curLevel).Grid("TipGrid", Tables().GetSummonWidget(m_curLevel)->Probabilitys, OddsRow);
    odds.Button("LeftBtn").Gray(m_curLevel == 1).Button("RightBtn").Gray(m_curLevel == ShopInfo::MaxLevel);
    RefreshView(odds);
}

}
