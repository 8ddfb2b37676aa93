#include "Game/GameEntry.h"

#include "Framework/Runtime/GameModuleManager.h"
#include "Framework/Runtime/GameQueries.h"

namespace Game
{
namespace
{

[[maybe_unused]] const bool Registered = GameEntries::Register<GameEntry>("Game.GameEntry");

class Answers : public GameQueries
{
    // TODO(GameDataManager): answer IsGuiding and IsInMine

    // TODO(GameConfigManager): answer Word
};

}

void GameEntry::RegisterGameModules()
{
    GameQueries::Install(std::make_unique<Answers>());

    [[maybe_unused]] GameModuleManager& modules = *GameModuleManager::Instance();
    // TODO(GameConfigManager): register it

    // TODO(GameNetManager): register it, then DataReportManager and AuthManager

    // TODO(GameDataManager): register it

    // TODO(DorvoBattleManager): register it, then DorvoRelicSkillSystem

    // TODO(PurchaseManager): register it, then AdManager

    // TODO(GameManager): register it
}

}
