#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Data/GameData.h"

#include <deque>
#include <map>
#include <set>

namespace Game::inline Data
{

/// Sends changed stores to the back end, one at a time and oldest first. While the back end cannot be reached the game
/// stands still behind a notice, so that the player earns nothing that could be lost.
///
/// Where the back end settles orders, the goods of shipped orders reach it only together with the record that the saves
/// hold them: after Settle, the next upload carries every store that has changed, and those orders, in one request,
/// and no store leaves on its own until the back end has taken it. Uploads follow each other, so an older text never
/// arrives after it.
class DataUploader : public Object
{
public:
    /// Does nothing for a store that is already waiting.
    void Queue(GameData& store);
    void ClearQueue() { m_needPost.clear(); }

    /// The goods of these shipped orders have just been granted: call it inside the call that grants them, before the
    /// stores change. The record of orders says which of them the next upload settles.
    void Settle(const std::vector<std::string>& orderIds);
    /// Granted, and not yet settled by the back end.
    const std::vector<std::string>& Unsettled() const { return m_settles; }

    /// Runs until Stop.
    Task<> StartPostDataTickerAsync();

    /// For good: what is waiting is dropped, and no further request is made.
    void Stop();
    bool IsStopped() const { return m_stopped; }
    bool IsBusy() const { return m_posting || !m_needPost.empty() || !m_settles.empty(); }

private:
    Task<> PostDataToServerAsync(Ref<GameData> store);
    Task<> PostSettlementAsync();
    /// The store cannot be saved: it leaves the batch, and so do the orders whose goods it holds, with their stores.
    /// The name is a copy, as it may be a key of `texts`.
    void LeaveOut(std::string dataName, OrderedMap<std::string, std::string>& texts);
    /// Drops the orders that the back end does not list as waiting for their goods; answers whether there were any.
    Task<bool> DropNeedlessAsync(std::vector<std::string> settles);
    /// Holds play behind the network notice until the next try.
    Task<> PauseAfterFailureAsync();
    /// Once for each store in a session: the back end refuses its text as too large, and the rest are saved.
    void TellTooLarge(const std::string& dataName);
    void Forget(const std::vector<std::string>& orderIds);
    void HoldGame();
    void OnNoticeOpened();
    void ReleaseGame();
    static double GetTimeScale();

    std::deque<Ref<GameData>> m_needPost;
    std::vector<std::string> m_settles;
    /// The orders of the grant under way, and the stores that hold each order's goods.
    std::vector<std::string> m_granting;
    std::map<std::string, std::set<std::string>> m_goods;
    bool m_grantOpen = false;
    /// Stores that hold goods of an order that cannot be settled: they stay off the back end for the session.
    std::set<std::string> m_heldBack;
    std::set<std::string> m_toldTooLarge;
    bool m_stopped = false;
    bool m_posting = false;
    bool m_failing = false;
};

}
