#include "Game/Views/Dungeons/DungeonExitView.h"

#include "Game/BattleLogic/Manager/DorvoBattleManager.h"

namespace Game::inline Views
{

DORVO_COMPONENT(DungeonExitView);

void DungeonExitView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewExitBtnClicked);
}

void DungeonExitView::OnViewOpenAnimationBegin()
{
    const auto data = DataAs<DungeonExitViewData>();
    m_hasFought = m_isOver = false;
    RefreshView(
        Bind().Text("BossExitTxt", data->ContentOne).Text("BossExitTipsTxt", data->ContentTwo).Show("KeepKeyTxt"));
}

void DungeonExitView::Update()
{
    // The panel stays through the show of a lost or won run, when leaving early is no longer a choice, and until
    // the main line has begun again.
    const DorvoBattleState state = Battle().GetBattleState();
    m_hasFought =
        m_hasFought || (state == DorvoBattleState::SBS_Battle && Battle().GetBattleType() != DorvoBattleType::Level);
    if (m_isOver || !m_hasFought || state != DorvoBattleState::SBS_Stop)
        return;
    m_isOver = true;
    RefreshView(Bind().Show("KeepKeyTxt", false));
}

void DungeonExitView::OnViewExitBtnClicked()
{
    // In these states the run has not begun, or is about to end by itself.
    const DorvoBattleState state = Battle().GetBattleState();
    if (state != DorvoBattleState::SBS_Wait && state != DorvoBattleState::SBS_Stop)
        DataAs<DungeonExitViewData>()->Exitback();
}

}
