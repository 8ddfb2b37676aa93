/*
 * Opens the session's screens and settles its old orders side by side. The screens go from the
 * guide to the main view and on to the first battle through callbacks, while Startup itself waits
 * for the orders; the role report and the heart beat follow only after them.
 */
#include "Game/GameManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/PlayerInfo.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Main/DorvoMainView.h"
#include "Game/Views/Main/GuideView.h"
#include "Game/Views/Main/LoadingTipsView.h"

namespace Game
{

Task<> GameManager::Startup()
{
    Events().Broadcast(GameDataEvents::LOADING_CHANGED, 1.0F);
    Screens().OpenView<GuideView>({}, {this, &GameManager::OpenMainView});
    Timers().AddFixedTimeTicker("GAME_GLOBAL_TIMER", 0, {this, &GameManager::OnTimeUpdate}, {}, 1000);

    co_await ShipUnfinishedOrdersAsync();
    // The role level 1 and the VIP level 0 are fixed; only the name and the gold come from the
    // player's data.
    DataReportManager::Instance()->ReportRoleInfo(Player().PlayerInfo->GetPlayerName(), 1, 0,
                                                  ToInt(Player().GetRes(ResourceType::Gold)));
    ReportHeartBeat().Forget();
}

void GameManager::OpenMainView()
{
    const auto play = [this](const Ref<DorvoMainView>& mainView) { StartPlayingAsync(mainView).Forget(); };
    Screens().OpenView<DorvoMainView>({}, {this, play});
}

// Takes the view by value, so that the coroutine holds its own Ref while it waits.
Task<> GameManager::StartPlayingAsync(Ref<DorvoMainView> mainView)
{
    co_await mainView->StartLevelBattleAsync(false, false);
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, mainView);
    // The loading view goes last, once the battle's start has been awaited.
    Engine::Destroy(Scene::Get().Root().Find(LoadingTipsView::ObjectName));
}

Task<> GameManager::ReportHeartBeat()
{
    while (!IsDestroyed())
    {
        Guarded([] { DataReportManager::Instance()->ReportData(DataReportEvents::HeartBeat); });
        // One beat a minute, the first without a wait.
        co_await Delay(60000);
    }
}

}
