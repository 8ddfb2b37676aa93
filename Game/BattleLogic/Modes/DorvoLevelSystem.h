#pragma once

#include "Engine/Core/Maths.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tween/Tween.h"
#include "Game/BattleLogic/BattleTypes.h"
#include "Game/BattleLogic/Waves/DorvoEnemyGroup.h"

namespace Engine
{
class SceneObject;
class Slider;
}

namespace Game::inline Views
{
class DorvoMainView;
}

namespace Game::inline BattleLogic
{

class BossPreShow;

/// The main line: level after level of four waves and a boss. After a defeat the four waves loop until the player
/// challenges the boss. Meanwhile it sends the reward box flying past.
class DorvoLevelSystem : public Object
{
public:
    void SetView(DorvoMainView& view);

    /// Prepares the saved level and puts the party on the field. Throws Cancelled when the main line is left, or
    /// prepared again, before that is done.
    Task<> InitLevelAsync();

    /// Starts the present wave.
    void StartBattle(bool showEnterMask, bool skipMove);

    /// Nothing of the main line goes on after it. A second call does nothing.
    void ExitLevel();

    /// Only while the waves loop.
    void ChallengeBoss();

    /// Launches the box when it is due.
    void FlyBox();
    void StopFlyBox();
    void TogglePauseFlyBox();

private:
    static constexpr int WaveCount = 5;
    static constexpr const char* FlyBoxTicker = "FlyBoxTicker";
    static constexpr const char* FlyBoxLaunch = "FlyBoxLaunch";

    void OnDestroy() override;

    void Listen(bool listen);
    void CacheLevel();
    void BeginWave(bool skipMove);
    void StopShows();
    static bool IsLooping();
    bool IsBossWave() const { return m_curWarIndex == WaveCount; }

    void OnBattleWinStep();
    void OnBattleFail(BattleFailType failType);
    void OnRoleDead() { m_bossTweener.Kill(); }
    void OnEnemyDead(double gold);
    void OnChangeRole() { ChangeRoleAsync().Forget(); }
    void OnBattlePasue();
    void OnBattleContinue();
    Task<> ChangeRoleAsync();

    void PlayBossPreShow();
    void StartNextLevelBattle();
    void StartNewLevelBattle(int levelId);
    void CacheNewLevel(int levelId);
    void ResolveDefeat();
    void LoopCurLevel();
    void ReportPassLevel(int levelId);

    void ShowHideLevelBattleItem(bool show);
    void RefreshLevelUI();
    void RefreshLevelInfoUI();
    void ShowProgress(double seconds);
    void EnemyStepTimeDown();

    void TimerFlyBox();
    void StartFlight();
    void ShowHideFlyBox(bool show, int boxId);

    Ref<DorvoMainView> m_view;
    Ref<BossPreShow> m_bossPreShow;
    Ref<Slider> m_levelProgress;
    Ref<Slider> m_bossTimeProgress;
    Tween m_progressTweener;
    Tween m_bossTweener;

    int m_levelId = 1;
    Checked<const LevelConfig> m_curLevelConfig;
    DorvoEnemyMul m_dorvoEnemyMul;
    std::vector<DorvoEnemyGroup> m_enemyGroup;
    int m_curWarIndex = 1; ///< Counted from 1.
    bool m_isRunning = false;

    /// The awaited step that is under way; whatever interrupts the main line cancels it.
    Cancellation m_step;

    Ref<SceneObject> m_flyTrans;
    Vec2 m_flyBoxPos{0, 0};
    Tween m_flyBoxTweener;
    Tween m_flyBoxUpDownTweener;
};

}
