#pragma once

#include "Engine/Core/Checked.h"
#include "Framework/Runtime/GameModule.h"
#include "Game/Namespaces.h"

namespace Game
{

inline namespace Configs
{
struct ShopConfig;
}

inline namespace Views
{
class DorvoMainView;
}

/// The last module to start, which turns the start-up into a session of play.
class GameManager : public SingletonGameModule<GameManager>
{
public:
    /// Does not wait for the screens or the first battle, which go ahead even when the back end fails it.
    Task<> Startup() override;
    Task<> Shutdown() override { co_return; }

    /// Does nothing: the session's manager and its Instance last until the runtime ends.
    void Destroy() override {}

    /// Delivers what was paid for in an earlier session and never arrived. The item list, without which nothing can
    /// be bought, is asked for every second until it comes.
    Task<> ShipUnfinishedOrdersAsync();

    /// The first row that sells this purchase item, or none.
    static Checked<const ShopConfig> GetShopConfigByPid(std::string_view pid);

private:
    Task<> FetchPurchaseItemsAsync();
    /// Grants the rows of the shipped items as one grant, and settles the orders, if the back end named them.
    static void Deliver(const std::vector<std::string>& shipped, const std::vector<std::string>& orderIds = {});
    void OpenMainView();
    Task<> StartPlayingAsync(Ref<DorvoMainView> mainView);
    Task<> ReportHeartBeat();
    void OnTimeUpdate() {}
};

}
