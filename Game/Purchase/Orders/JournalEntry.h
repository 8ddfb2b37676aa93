#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Namespaces.h"

#include <string>
#include <vector>

namespace Game::inline Purchase
{

/// How far an order has come, as this device saw it.
enum class OrderStep
{
    Created,  ///< Perhaps paid, perhaps not: the back end knows.
    Shipped,  ///< Delivered by the back end; its goods may not have been granted.
    Granted,  ///< Granted; the texts of the stores that hold the goods have yet to reach the back end.
    SetAside, ///< Its item has no shop row, so it cannot be granted: kept for whoever can tell what was paid.
};

/// One order in the journal. What the start-up's ship_all delivers has an id of this device's own (NewLocalId).
struct JournalEntry
{
    std::string Id;
    std::vector<std::string> PurchaseItemIds;
    OrderStep Step = OrderStep::Created;
    /// Store name to the text that holds the goods.
    OrderedMap<std::string, std::string> Unsaved;
    /// Store name to the digest of the back end's text that the unsaved one was made on: a text is put back only over
    /// that one, never over a newer save of the account.
    OrderedMap<std::string, std::string> Bases;
    /// Whose order it is: the user id of the login, and the back end, by the id that it gives at login or else by its
    /// address without the port, which the game's own back end picks anew at each start. Older files lack both; the
    /// first account to start takes them as its own.
    std::string UserId;
    std::string Server;
    /// The starts at which the back end could not say what became of it.
    int Undescribed = 0;
    /// Kept by a device whose back end settles orders, for an order that it left unsettled as a store of its goods
    /// could not be saved: the texts hold the goods, and the back end lists the order until a save settles it, so the
    /// list, and not this entry, says whether it is granted again.
    bool Listed = false;
    /// Not kept: its goods are being granted in this call.
    bool Granting = false;
    /// Not kept: the file could not be written since it was made, so nothing on the device owes its goods.
    bool Unrecorded = false;

    void MapJson(auto& fields)
    {
        fields("Id", Id)("PurchaseItemIds", PurchaseItemIds)("Step", Step)("Unsaved", Unsaved);
        fields.Optional("Bases", Bases).Optional("UserId", UserId).Optional("Server", Server);
        fields.Optional("Undescribed", Undescribed).Optional("Listed", Listed);
    }
};

}
