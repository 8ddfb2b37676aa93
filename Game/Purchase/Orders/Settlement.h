#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Namespaces.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Game::inline Data
{
class GameData;
}

namespace Game::inline Purchase
{

/// The settling upload's choices, for the uploader that sends them: which orders go with the next batch, which stores
/// hold their goods, which stores stay on the device, and what a refused batch means for its orders. Only orders that
/// the record of orders says to settle ever enter it, so it is empty where the back end does not settle.
class Settlement
{
public:
    /// What the uploader does after an answer to a batch.
    enum class Next
    {
        Done,  ///< Stored: the batch is over.
        Again, ///< Send what is left at once.
        Pause, ///< Wait, behind the notice, and send again.
    };

    /// The goods of these shipped orders are being granted now. Answers whether a grant opened, which the caller
    /// closes with GrantOver once the granting call is over.
    bool Granted(const std::vector<std::string>& orderIds);
    void GrantOver() { m_grantOpen = false; }

    /// A store changed. False when it stays on the device, as its goods wait for orders that cannot be settled yet.
    bool Changed(Data::GameData& store);
    /// Whether a store is left out of every batch of the session.
    bool HeldBack(const std::string& dataName) const { return m_heldBack.contains(dataName); }

    /// Granted, and not yet settled by the back end: they go with the next batch.
    const std::vector<std::string>& Orders() const { return m_settles; }

    /// Whether every text may leave now; each is recorded as on its way.
    static bool MaySend(const OrderedMap<std::string, std::string>& texts);
    struct Step
    {
        Next Then = Next::Pause;
        /// A store that the back end refused as too large, and that the batch left out.
        std::string TooLarge;
    };
    /// The back end's answer to a batch of these texts and orders; `texts` loses what must not be sent again.
    Step Answered(int status, OrderedMap<std::string, std::string>& texts, const std::vector<std::string>& orderIds);

    /// For good: the back end still lists what waits, and the next start grants it.
    void Stop() { m_settles.clear(); }

private:
    /// The store cannot be saved: it leaves the batch, and so do the orders whose goods it holds, with their stores.
    /// The name is a copy, as it may be a key of `texts`.
    void LeaveOut(std::string dataName, OrderedMap<std::string, std::string>& texts);
    /// These orders stay unsettled for the session, and the stores that hold their goods stay on the device.
    void Strand(const std::vector<std::string>& orderIds, OrderedMap<std::string, std::string>& texts,
                const std::string& why);
    void Forget(const std::vector<std::string>& orderIds);

    std::vector<std::string> m_settles;
    /// The orders of the grant under way, and the stores that hold each order's goods.
    std::vector<std::string> m_granting;
    std::map<std::string, std::set<std::string>> m_goods;
    bool m_grantOpen = false;
    /// Stores that hold goods of an order that cannot be settled: they stay off the back end for the session.
    std::set<std::string> m_heldBack;
    /// Batches in a row that the back end refused as naming an order that has not shipped.
    int m_refusals = 0;
};

}
