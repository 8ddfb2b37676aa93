#pragma once

#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Server/LocalServer.h"

#include <ostream>

namespace Tests
{

/// Two gem rows of the shop table, of different amounts: each arrives with its bonus, and no limit hides a second
/// delivery.
constexpr int SmallGems = 4001;
constexpr int LargeGems = 4002;
constexpr double SmallGemsBring = 440;
constexpr double LargeGemsBring = 2300;

/// What orders of the two rows change: the gems, and the purchase count of each row, which lies in another store.
struct Holdings
{
    double Gems = 0;
    int Small = 0;
    int Large = 0;

    static Holdings Held()
    {
        const Game::ShopDataInfo& shop = *Game::Player().ShopDataInfo;
        return {Game::Player().GetRes(Game::ResourceType::Gem), shop.GetShopBuyCount(SmallGems),
                shop.GetShopBuyCount(LargeGems)};
    }

    /// What `small` orders of the small row and `large` of the large one bring.
    static Holdings Of(int small, int large = 0)
    {
        return {small * SmallGemsBring + large * LargeGemsBring, small, large};
    }

    bool operator==(const Holdings&) const = default;
    Holdings operator+(const Holdings& gain) const
    {
        return {Gems + gain.Gems, Small + gain.Small, Large + gain.Large};
    }
    friend std::ostream& operator<<(std::ostream& out, const Holdings& held)
    {
        return out << held.Gems << " gems, bought " << held.Small << " and " << held.Large;
    }
};

/// A back end that takes new orders but can neither describe nor ship one, as in a session that ends while the store
/// answers.
inline Server::Fault ShipsNothing(const Server::RequestInfo& request)
{
    const bool isCreation = request.Path == "/v1/order/";
    return request.Path.starts_with("/v1/order/") && !isCreation ? Server::Fault::ServerError : Server::Fault::None;
}

}
