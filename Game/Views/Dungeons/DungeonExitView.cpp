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
    RefreshView(Bind().Text("BossExitTxt", data->ContentOne).Text("BossExitTipsTxt", data->ContentTwo));
}

void DungeonExitView::OnViewExitBtnClicked()
{
    // In these states the run has not begun, or is about to end by itself.
    const DorvoBattleState state = Battle().GetBattleState();
    if (state != DorvoBattleState::SBS_Wait && state != DorvoBattleState::SBS_Stop)
        DataAs<DungeonExitViewData>()->Exitback();
}

}
