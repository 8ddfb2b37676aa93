/*
 * Connects the game to the framework at start-up. A static constant registers GameEntry under its
 * name, and RegisterGameModules then installs the answers to the framework's questions, creates
 * the loading view and hands over the modules.
 */
#include "Game/GameEntry.h"

#include "Framework/Runtime/GameModuleManager.h"
#include "Framework/Runtime/GameQueries.h"
#include "Game/Ad/AdManager.h"
#include "Game/Auth/AuthManager.h"
#include "Game/BattleLogic/Relics/DorvoRelicSkillSystem.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/GameManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/PurchaseManager.h"
#include "Game/Views/Main/LoadingTipsView.h"

namespace Game
{
namespace
{

// Nothing reads the value; the constant exists for the call that initializes it.
[[maybe_unused]] const bool Registered = GameEntries::Register<GameEntry>("Game.GameEntry");

class Answers : public GameQueries
{
    // GuideInfo may still be null when the question comes, and the answer is then false.
    bool IsGuiding() const override { return Player().GuideInfo && Player().GuideInfo->IsGuiding(); }
    bool IsInMine() const override { return Player().IsInMine(); }
    // The prefix is needed: a bare Word would find this method and call itself without end.
    std::string Word(std::string_view key) const override { return Configs::Word(key); }
};

}

void GameEntry::RegisterGameModules()
{
    GameQueries::Install(std::make_unique<Answers>());
    LoadingTipsView::Create();

    GameModuleManager& modules = *GameModuleManager::Instance();
    modules.AddGameModule(GameConfigManager::Instance());
    modules.AddGameModule(GameNetManager::Instance());
    modules.AddGameModule(DataReportManager::Instance());
    modules.AddGameModule(AuthManager::Instance());
    modules.AddGameModule(GameDataManager::Instance());
    modules.AddGameModule(DorvoBattleManager::Instance());
    modules.AddGameModule(DorvoRelicSkillSystem::Instance());
    modules.AddGameModule(PurchaseManager::Instance());
    modules.AddGameModule(AdManager::Instance());
    // Its Startup reads the player's data, waits on the PurchaseManager and reports through the
    // DataReportManager, so those three have to come before it.
    modules.AddGameModule(GameManager::Instance());
}

}
