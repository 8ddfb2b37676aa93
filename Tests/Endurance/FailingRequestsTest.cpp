/*
 * Checks that a single failing request costs the player neither goods nor a second payment. A
 * clean run counts the requests up to the first restart; the same play is then repeated once for
 * each of them, with that one failing. Each outcome has to equal the clean one.
 */
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Tests/Driver/Script.h"
#include "Tests/Support/Faults.h"

#include <atomic>
#include <gmock/gmock.h>

namespace Tests
{
namespace
{

using namespace Driver;
using Game::Player;
using Server::Fault;

constexpr int AdFreePackage = 6001;
constexpr int SecondHero = 41102;

struct Outcome
{
    int Requests = 0;
    int Payments = 0;
    std::array<double, 4> Saved{};
};

/// Starts, earns and buys, while request number `failing` meets the fault. As a player would, it tries a purchase that
/// did not go through once more, after a restart.
Outcome Play(int failing, Fault fault)
{
    std::atomic<int> requests = 0;
    std::atomic<int> payments = 0;
    const auto hook = [&](const Server::RequestInfo& request) {
        requests = request.Number;
        // Zero matches no request, which gives the clean run.
        const Fault met = request.Number == failing ? fault : Fault::None;
        // With AnswerLost the payment counts although the game never hears of it, so paying again
        // would make two.
        if (request.Path.ends_with("/pay") && (met == Fault::None || met == Fault::AnswerLost))
            ++payments;
        return met;
    };
    Session session({.Now = DateTime::Local(2027, 1, 4, 10), .Faults = hook});
    Game::Battle().PauseBattle();

    Player().OnGetAssets(static_cast<int>(Game::ResourceType::SP), 5, Game::GainSource::None);
    Player().OnGetAssets(SecondHero, 1, Game::GainSource::None);
    int firstRun = 0;
    // The second attempt runs only if the restarted game still shows no purchase.
    for (int attempt = 0; attempt < 2 && Player().ShopDataInfo->GetShopBuyCount(AdFreePackage) == 0; ++attempt)
    {
        session.Wait(2);
        Player().ShopDataInfo->Order(AdFreePackage);
        session.Wait(4);
        // Kept from the first attempt alone, since a retry would raise the number.
        firstRun = firstRun == 0 ? requests.load() : firstRun;
        session.Restart(0);
        session.Wait(2);
    }
    // Makes the values below come from what was stored, not from memory.
    session.Restart(0);

    return {firstRun,
            payments,
            {Player().GetRes(Game::ResourceType::SP), Player().GetRes(Game::ResourceType::Gem),
             static_cast<double>(Player().RoleInfo->GetHeroLevelById(SecondHero)),
             static_cast<double>(Player().ShopDataInfo->GetShopBuyCount(AdFreePackage))}};
}

void ExpectNothingLostOrPaidForTwice(Fault fault)
{
    const Outcome clean = Play(0, Fault::None);
    // Without a purchase in the clean run, the comparisons would prove nothing.
    ASSERT_EQ(clean.Saved.back(), 1);
    for (int failing = 1; failing <= clean.Requests; ++failing)
    {
        const Outcome outcome = Play(failing, fault);
        EXPECT_EQ(outcome.Saved, clean.Saved) << "request " << failing;
        EXPECT_EQ(outcome.Payments, 1) << "request " << failing;
    }
}

struct EachRequestInTurn : testing::TestWithParam<Fault>
{};

TEST_P(EachRequestInTurn, LosesNothingAndPaysOnce)
{
    ExpectNothingLostOrPaidForTwice(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FailingRequests, EachRequestInTurn, testing::ValuesIn(EveryFault), FaultName);

}
}
