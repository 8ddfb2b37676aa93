#pragma once

#include "Framework/Runtime/UI/Binding.h"
#include "Game/BattleLogic/Dungeons/Dungeon.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"

namespace Game::inline BattleLogic
{

/// The frame of a dungeon run: waves against one countdown, on the main screen in place of the main line, which starts
/// again however the run ends. A tutorial aborts it. One object serves every run of its dungeon.
class DorvoDungeonSystem : public Object
{
public:
    void SetView(DorvoMainView& view);

    /// After the run's own InitLevel.
    void StartBattle(bool showEnterMask, bool skipMove);

    /// Stops the run, and records nothing.
    virtual void ExitLevel();

protected:
    struct Rules
    {
        const char* Scene;
        const char* TimeLimit; ///< The constant that holds it.
        DorvoBattleType BattleType;
        int SkillDistanceSub;
        float BgMoveSpeed = 0;
    };

    DorvoDungeonSystem(const Dungeon& dungeon, Rules rules) : m_dungeon(dungeon), m_rules(rules) {}

    /// Ends a set-up that has filled the multipliers, the waves and the store key.
    void BeginRun();

    /// The last wave is cleared. It must leave the level, and then return to the main line.
    virtual void OnWon() = 0;

    /// The level has been left, and the defeat is about to be shown.
    virtual void OnLost() {}

    /// What the run's panel shows.
    virtual Binding Caption() const = 0;
    virtual void OnTick() { RefreshTimeDown(); }

    void RefreshLevelInfoUI();
    void RefreshTimeDown();
    /// Spends one key of the run, then tells the dungeon screen. `before` runs between the two.
    void UseKey(const std::function<void()>& before = {}) const;

    Ref<DorvoMainView> m_view;
    const Dungeon& m_dungeon;
    DorvoEnemyMul m_dorvoEnemyMul;
    std::vector<DorvoEnemyGroup> m_enemyGroup;
    int m_curWarIndex = 1;
    std::string m_storeKey;

private:
    void OnBattleWinStep();
    void OnBattleFail(BattleFailType type);
    void OnRoleDead();
    void OnGuideStart() { ExitAsync().Forget(); }
    Task<> ExitAsync();

    void InitWave();
    void StartWave(bool skipMove);
    void StartFight(bool skipMove);
    void StartTimeDownTicker();
    std::string TickerName() const { return m_dungeon.Named("{0}RushTicker"); }
    std::string PanelName() const { return m_dungeon.Named("_{0}RushPanel"); }

    Rules m_rules;
    double m_tickerStartTime = 0;
};

}
