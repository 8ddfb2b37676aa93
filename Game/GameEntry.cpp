#include "Game/GameEntry.h"

#include "Framework/Runtime/GameModuleManager.h"
#include "Framework/Runtime/GameQueries.h"
#include "Game/Configs/GameConfigManager.h"

namespace Game
{
namespace
{

[[maybe_unused]] const bool Registered = GameEntries::Register<GameEntry>("Game.GameEntry");

class Answers : public GameQueries
{
    // TODO(GameDataManager): answer IsGuiding and IsInMine

    std::string Word(std::string_view key) const override { return Configs::Word(key); }
};

}

void GameEntry::RegisterGameModules()
{
    GameQueries::Install(std::make_unique<Answers>());

    GameModuleManager& modules = *GameModuleManager::Instance();
    modules.AddGameModule(GameConfigManager::Instance());

    // TODO(GameNetManager): register it, then DataReportManager and AuthManager

    // TODO(GameDataManager): register it

    // TODO(DorvoBattleManager): register it, then DorvoRelicSkillSystem

    // TODO(PurchaseManager): register it, then AdManager

    // TODO(GameManager): register it
}

}
