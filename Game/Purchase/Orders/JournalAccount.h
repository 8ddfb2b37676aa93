#pragma once

#include "Game/Purchase/Orders/JournalEntry.h"

#include <string>
#include <string_view>
#include <vector>

/// Whose entries the journal holds: each belongs to one account on one back end, and only the logged-in account's are
/// read or changed.
namespace Game::inline Purchase
{

std::string CurrentUserId();
/// The back end by the id that it gives at login, or else by its address without the port, which the game's own back
/// end picks anew at each start.
std::string CurrentServer();
bool IsMine(const JournalEntry& entry);
/// The logged-in account's entry of the order, or null.
JournalEntry* FindMine(std::vector<JournalEntry>& entries, std::string_view orderId);
const JournalEntry* FindMine(const std::vector<JournalEntry>& entries, std::string_view orderId);
/// Drops the logged-in account's granted entries whose texts have all reached the back end; answers whether any went.
bool EraseDone(std::vector<JournalEntry>& entries);
/// A new entry of the logged-in account.
JournalEntry MineNamed(std::string orderId);
/// Entries written before entries named their account, when this device knew no other, or before the back end said
/// what it is, when it was known by its address, become the logged-in account's.
void ClaimUnnamed(std::vector<JournalEntry>& entries);

}
