#pragma once

#include "Desktop/Sandbox/Sandbox.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Graphics/Text.h"
#include "Framework/Runtime/GameApplication.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Purchase/PurchaseManager.h"
#include "Game/Views/Main/DorvoMainView.h"
#include "Game/Views/Main/MainBottomView.h"
#include "Tests/Game/Support/PlayerTest.h"

namespace Tests
{

/// A test of the whole game. It changes tables with WriteTable, and then calls Launch. The tutorial is off.
class SessionTest : public PlayerTest
{
protected:
    explicit SessionTest(BackEndKind kind = BackEndKind::Settling) : PlayerTest(kind)
    {
        WriteTable("const", R"({"Guide_OPEN": {"strVal": "0"}})");
    }
    void SetUp() override {}

    /// Ends the running session, if there is one, and returns when the next one's screens have opened.
    void Launch(std::optional<DateTime> now = {})
    {
        if (m_application)
            Upload();
        Begin(now);
        WaitForStartUp();
    }

    /// Starts the next session without waiting for its start-up, and without saving first, as after a kill.
    void Begin(std::optional<DateTime> now = {})
    {
        Settings.Now = now.value_or(Now());
        Settings.WaitForRequests = true;
        Restart();
        Desktop::Sandbox::Install(Desktop::Sandbox::Manner::Yes);
        m_application = &GameApplication::Launch();
    }

    void WaitForStartUp()
    {
        RunUntil([this] { return m_application->IsStartupOver() && Screens().GetOpenedView<MainBottomView>(); });
        Settle();
    }

    /// Pays, and the game ends before the store's answer.
    void PayAndCrash(int payId)
    {
        Desktop::Sandbox::Get().Answers = Desktop::Sandbox::Manner::Mute;
        PurchaseManager& purchases = *PurchaseManager::Instance();
        purchases.Purchase(purchases.GetPurchaseItem(ToText(payId)).value(), payId).Forget();
        Run(1);
    }

    void Settle()
    {
        RunUntil([] { return !Screens().HaveProcessingView(); });
        Step();
    }

    static DorvoMainView& Main() { return *Screens().GetOpenedView<DorvoMainView>(); }
    static LevelInfo& Progress() { return *Player().LevelInfo; }

    /// By a path from the scene's root, such as "DorvoMainView/MainLineBtn".
    static SceneObject& At(std::string_view path) { return Scene::Get().Root().Require(path); }
    static bool Shows(std::string_view path) { return At(path).IsActiveInHierarchy(); }
    static std::string TextAt(std::string_view path) { return At(path).GetComponentInChildren<Text>()->GetText(); }

private:
    const GameApplication* m_application = nullptr;
};

}
