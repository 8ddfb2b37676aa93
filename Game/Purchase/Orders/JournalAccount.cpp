/*
 * Decides which journal entries belong to the logged-in account on the current back end, and
 * finds, makes, drops and adopts entries by that test. Ownership is the pair of user id and
 * server, read from the net manager at each call, so the answers follow the login. Entries of
 * other accounts stay in the list as they are.
 */
#include "Game/Purchase/Orders/JournalAccount.h"

#include "Game/Net/GameNetManager.h"

#include <algorithm>
#include <utility>

namespace Game::inline Purchase
{
namespace
{

/// "http://127.0.0.1:40123/apple/dorvo" as "http://127.0.0.1/apple/dorvo".
std::string WithoutPort(std::string_view url)
{
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    // Without a path, find gives npos, and the clamp to the size makes the whole rest the
    // authority.
    const size_t end = std::min(url.find('/', start), url.size());
    std::string authority(url.substr(start, end - start));
    const size_t colon = authority.rfind(':');
    // The last colon of "[::1]" has a bracket after it, so it is part of the address; in
    // "[::1]:80" it has none, and ":80" goes.
    const bool isPort = colon != std::string::npos && authority.find(']', colon) == std::string::npos &&
                        std::ranges::all_of(authority.substr(colon + 1), [](char c) { return c >= '0' && c <= '9'; });
    if (isPort)
        authority.erase(colon);
    return std::string(url.substr(0, start)) + authority + std::string(url.substr(end));
}

}

std::string CurrentUserId()
{
    return GameNetManager::Instance()->GetUserId();
}

/// A back end that names itself is known by that name, however its address is written.
std::string CurrentServer()
{
    const GameNetManager& net = *GameNetManager::Instance();
    return net.GetBackEndId().empty() ? WithoutPort(net.GetServerUrl()) : "id:" + net.GetBackEndId();
}

bool IsMine(const JournalEntry& entry)
{
    return entry.UserId == CurrentUserId() && entry.Server == CurrentServer();
}

const JournalEntry* FindMine(const std::vector<JournalEntry>& entries, std::string_view orderId)
{
    const auto found =
        std::ranges::find_if(entries, [&](const JournalEntry& entry) { return entry.Id == orderId && IsMine(entry); });
    return found != entries.end() ? &*found : nullptr;
}

JournalEntry* FindMine(std::vector<JournalEntry>& entries, std::string_view orderId)
{
    return const_cast<JournalEntry*>(FindMine(std::as_const(entries), orderId));
}

bool EraseDone(std::vector<JournalEntry>& entries)
{
    // A listed order whose texts a replay gave up is Granted with none left, so it goes here too.
    return std::erase_if(entries, [](const JournalEntry& entry) {
               return IsMine(entry) && entry.Step == OrderStep::Granted && entry.Unsaved.empty();
           }) > 0;
}

JournalEntry MineNamed(std::string orderId)
{
    return {.Id = std::move(orderId), .UserId = CurrentUserId(), .Server = CurrentServer()};
}

void ClaimUnnamed(std::vector<JournalEntry>& entries)
{
    const std::string userId = CurrentUserId();
    // Before a login there is no id to stamp on the entries, so they wait for a later call.
    if (userId.empty())
        return;
    const std::string address = WithoutPort(GameNetManager::Instance()->GetServerUrl());
    for (JournalEntry& entry : entries)
    {
        // Both names must be missing, or the user must match and the server be the bare address;
        // an entry with just one of them missing is left alone.
        if ((entry.UserId.empty() && entry.Server.empty()) || (entry.UserId == userId && entry.Server == address))
        {
            entry.UserId = userId;
            entry.Server = CurrentServer();
        }
    }
}

}
