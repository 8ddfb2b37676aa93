#pragma once

#include "Framework/Runtime/GameModuleManager.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Actors/DorvoPartnetActor.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Game/BattleLogic/Relics/DorvoRelicSkillSystem.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/GameDataEvents.h"
#include "Tests/Game/Support/PlayerTest.h"
#include "Tests/Support/LayoutSource.h"

namespace Tests
{

/// Ticks the battle's modules, and notes what the battle says.
struct Ringside : Component
{
    std::vector<double> Hits;
    int Wins = 0;
    int Defeats = 0;
    Action AfterWin;

    void Update() override { Battle().Update(); }
    void FixedUpdate() override { RelicSkills().FixedUpdate(); }
    void OnHit(double damage) { Hits.push_back(damage); }
    void OnDefeat() { ++Defeats; }
    void OnWin()
    {
        ++Wins;
        AfterWin();
    }
};

/// A new player's hero on the real stage, without the main screen. Nothing is critical unless a test says so.
class BattleTest : public PlayerTest
{
protected:
    static constexpr int Slime = 101, SlimeKing = 103, Pip = 3101, Mossy = 3102;

    void SetUp() override
    {
        WriteTable("prop", R"({"5": {"base": 0}})");
        WriteTable("levelUnlock", R"({"32": {"unlockType": 1, "unlockValue": 0}})");
        Reload();
    }

    /// After the last reload.
    void EnterStage()
    {
        SceneObject& stage = ShowLayout("<BattleStage/>");
        Ring = stage.AddComponent<Ringside>();
        Await(RelicSkills().Startup());
        Battle().InitManager({}, stage.GetComponent<DorvoBattleBackground>());
        Battle().OnBattleWinStep += {Ring.Get(), &Ringside::OnWin};
        Battle().OnBattleFail += {Ring.Get(), &Ringside::OnDefeat};
        Events().Subscribe(GameDataEvents::ENEMY_HURT, {Ring.Get(), &Ringside::OnHit});
        Await(Battle().ApplyFormation());
    }

    static void Fight(DorvoEnemyGroup wave, DorvoEnemyMul mul = {}, bool skipMove = true)
    {
        Battle().InitEnemyData(mul, std::move(wave), "level");
        Battle().StartBattleAsync(skipMove, 0, 50, DorvoBattleType::Level).Forget();
    }

    /// Harmless enemies that never fall; returns when all stand before the hero.
    void Spar(const std::string& wave)
    {
        Fight(DorvoEnemyGroup(wave), {.MultiHP = 1e12, .MultiAttack = 0, .MultiBossHP = 1e12, .MultiBossAttack = 0});
        Run(10);
        Ring->Hits.clear();
    }

    /// The hits of the next seconds that are not the hero's plain shots, in multiples of `unit`.
    std::vector<double> OtherHits(double seconds, double unit)
    {
        Ring->Hits.clear();
        Run(seconds);
        std::vector<double> hits;
        for (const double hit : Ring->Hits)
        {
            if (hit != Attack())
                hits.push_back(std::round(hit / unit * 1000) / 1000);
        }
        return hits;
    }

    static double Attack() { return HeroStat(PropType::Atk); }

    static void Enlist(int site, int partnerId)
    {
        Player().PartnerInfo->AddPartner(partnerId, 1, 0);
        Player().PartnerInfo->Equip(site, partnerId);
    }

    Ref<Ringside> Ring;
};

}
