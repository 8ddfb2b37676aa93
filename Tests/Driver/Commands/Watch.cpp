/*
 * Runs another command while checking that the game stays alive. The session's Watch gets two
 * functions: one runs the command, the other looks at the wallet, the view queue and the battle,
 * and throws when one of them is wrong. The two Patience counters and the last battle progress are
 * locals that the check shares by reference, so they carry over from check to check but not from
 * one watch to the next.
 */
#include "Framework/Runtime/GameQueries.h"
#include "Framework/Runtime/UI/UIManager.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Wallet/AssetsInfo.h"
#include "Tests/Driver/Script.h"

namespace Driver
{
namespace
{

using namespace Game;

/// Fails when something that ought to move on has stood still for too long.
class Patience
{
public:
    explicit Patience(std::string_view what) : m_what(what) {}

    void Check(bool movedOn)
    {
        constexpr int MostSeconds = 20;
        // Adds one frame's time per call, so the limit means seconds when this is called once a
        // frame. At 0.05 seconds a frame, it takes about 400 calls in a row without movement to
        // fail.
        m_waited = movedOn ? 0 : m_waited + Engine::Runtime::FrameTime;
        if (m_waited > MostSeconds)
            throw Error(Format("{0} has stood still for {1} seconds", m_what, MostSeconds));
    }

private:
    // Does not own its text, which must outlive this object, as the literals in Watch do.
    std::string_view m_what;
    double m_waited = 0;
};

void CheckWallet()
{
    using enum ResourceType;
    for (const ResourceType type : {Gold, Gem, Exp, BossKey, GoldKey, CaveKey, SnowKey, SP, TraitCoin, TreasureCoin,
                                    MineCube, Pix, Drill, Bomb, PassExp})
    {
        // Zero is a valid balance; an amount below it fails.
        if (const double amount = Player().AssetsInfo->GetRes(type); amount < 0)
            throw Error(Format("the player has {0} of asset {1}", amount, static_cast<int>(type)));
    }
}

/// Changes whenever a wave comes or goes, or an enemy is hit.
std::pair<DorvoBattleState, double> BattleProgress()
{
    // The summed health shows a hit while the battle's state stays the same.
    double hp = 0;
    for (const auto& enemy : Battle().GetCurEnemy())
        hp += enemy->GetData().CurHp;
    return {Battle().GetBattleState(), hp};
}

bool BattleWaitsForPlayer()
{
    // The battle may rightly stand still during a guide or while MineView is open, so this counts
    // as movement and resets the battle's patience.
    return GameQueries::Current().IsGuiding() || Screens().GetOpenedViewByName("MineView");
}

void Watch(Session& session, const Arguments& arguments)
{
    Patience views("the view queue");
    Patience battle("the battle");
    auto progress = BattleProgress();
    const auto check = [&] {
        CheckWallet();
        views.Check(!Screens().HaveProcessingView());
        // Stores the new progress and hands back the old, so each check compares with the one
        // before it and not with the start.
        const auto before = std::exchange(progress, BattleProgress());
        battle.Check(progress != before || BattleWaitsForPlayer());
    };
    session.Watch([&] { RunLine(session, arguments[0]); }, check);
}

const bool Added = AddCommands({
    {"watch COMMAND", "fail as soon as the views stick, the battle freezes or a currency is negative", Watch},
});

}
}
