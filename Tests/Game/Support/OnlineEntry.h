#pragma once

#include "Framework/Runtime/GameEntries.h"
#include "Framework/Runtime/GameModuleManager.h"
#include "Game/Auth/AuthManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/PurchaseManager.h"

namespace Tests
{

/// A game of the online services alone: the tables, the client, the reports and the login, and with `Purchases` the
/// purchase module too.
template <bool Purchases>
struct OnlineEntry : Framework::Runtime::IGameEntry
{
    void RegisterGameModules() override
    {
        auto& modules = *Framework::Runtime::GameModuleManager::Instance();
        modules.AddGameModule(Game::GameConfigManager::Instance());
        modules.AddGameModule(Game::GameNetManager::Instance());
        modules.AddGameModule(Game::DataReportManager::Instance());
        modules.AddGameModule(Game::AuthManager::Instance());
        if constexpr (Purchases)
            modules.AddGameModule(Game::PurchaseManager::Instance());
    }
};

}
