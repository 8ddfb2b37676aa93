#pragma once

#include "Game/Views/View.h"

namespace Game::inline BattleLogic
{
class BattleShows;
class DorvoBattleBackground;
class DorvoDungeonSystem;
class DorvoLevelSystem;
}

namespace Game::inline Views
{

class DayClock;
class DorvoBattleSkillItem;

/// The screen that stays open for the whole session: the battle, its modes and its skill bar, the counters, the
/// main-line quest and the ways into the other features. While the game runs it is also the clock of the day.
class DorvoMainView : public UIView
{
public:
    static constexpr int AllSkills = -1;

    /// Done when the first wave has been started.
    Task<> StartLevelBattleAsync(bool showEnterMask, bool skipMove);
    void ExitLevelBattle();

    /// Each leaves the main line for a run, unless one is on.
    void StartBossDungeonBattle(int levelId);
    void StartGoldDungeonBattle(int levelId);
    void StartCaveDungeonBattle(int levelId);
    void StartSnowDungeonBattle();

    /// Each stops its run, which ReturnToMainLineAsync then ends.
    void ExitBossDungeonBattle();
    void ExitGoldDungeonBattle();
    void ExitCaveDungeonBattle();
    void ExitSnowDungeonBattle();
    Task<> ReturnToMainLineAsync(bool showEnterMask);

    /// From the start of a run until the main line is back.
    bool IsInDungeon() const { return m_isInDungeon; }

    /// Ends the cooldowns of that skill's slots, or of AllSkills.
    void ResetSKillCD(int skillId);

    /// The counters bounce.
    void GoldGetAnimation();
    void GemGetAnimation();

    // For the battle modes.

    BattleShows& Shows() const;

    /// It stays hidden when no quest is left.
    void ShowMainLineBtn(bool show);

private:
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewInitialized() override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpened() override;
    void OnDestroyed() override;
    void Update() override;
    void LateUpdate() override { m_refreshCount = 0; }

    void InitView();
    void RefreshResources();
    void RefreshRoleBtn();
    void RefreshCombat();
    void OnMainLineChanged();
    void OnQuestChanged();
    void OnLevelPassed();
    void OnRedDotsChanged();
    void OnGuideOver();

    // The buttons that open other screens.

    void RegisterMenuHandlers(HandlerTable& handlers);
    void OnViewRoleInfoBtnClicked();
    void OnViewGoldBtnClicked() {}
    void OnViewDiamondBtnClicked() {}
    void OnViewTaskBtnClicked();
    void OnViewActivityBtnClicked();
    void OnViewBookBtnClicked();
    void OnViewBuffBtnClicked();
    void OnViewLimitPackageBtnClicked();
    void OnViewTurntableBtnClicked();
    void OnViewPermitBtnClicked();
    void OnViewActivityCenterBtnClicked();
    void OnViewFirstChargeBtnClicked();
    void OnViewFreeAdBtnClicked();
    void OnViewFlyBoxBtnClicked();
    void OnViewLineBtnClicked();
    void OnViewSpeedBtnClicked();
    void OpenMonthCard();
    void OpenSevenLogin();

    // Battles.

    Task<> StartLevelSystem(bool showEnterMask, bool skipMove);
    void OnViewBattleBossBtnClicked();

    template <class System>
    void StartDungeonBattle(Ref<DorvoDungeonSystem>& system, auto... level);
    void DestroyDungeons();

    // The main-line quest.

    void RefreshMainLineView(bool showMainLine, bool onlyRefresh);
    void RefreshFingerView();

    /// Whether the main line has not passed the quest that this constant names, up to which a finger gives hints.
    static bool IsNewUntil(std::string_view lastQuestKey);
    void OnViewMainLineBtnClicked();
    void ClaimMainLine(int questId);
    void LeadToMainLine(int questId);

    // The skill bar. Slots count from 0.

    void RegisterSkillHandlers(HandlerTable& handlers);
    void InitSkillBtnItem();
    void InitSkillFinger();
    void RefreshAutoSkillBtn();
    void OnSkillClicked(int slot);
    void OnAddSkillClicked(int slot);
    void TipsSkillItemUnLock(int slot);
    void OnViewAutoSkillBtnClicked();
    Task<bool> ReleaseSkillAsync(int skillId, Ref<DorvoBattleSkillItem> item);
    Task<> FixedUpdateReleaseSkillAsync();

    // Side buttons, red dots and offers.

    void RefreshOtherInfo();
    void InitOtherBtn();
    void InitSpeedBtn();
    void RefreshRed();
    void RefreshMailRed();
    void RefreshPermitRed();
    void RefreshLineRed();
    void OpenFightFaceView();
    void OnLimitPackage();
    void RefreshLimitPackageBtn();
    void StartLimitPackageTime();
    void ShowLimitPackageTime();

    // The day and the blessings.

    void StartCommonDayTicker();
    void StartSixClockTicker();
    void RefreshBlessTime();
    void RefreshBless();

    Ref<DorvoBattleBackground> m_battleBackground;
    Ref<BattleShows> m_shows;
    Ref<DorvoLevelSystem> m_levelSystem;
    Ref<DorvoDungeonSystem> m_bossRushSystem;
    Ref<DorvoDungeonSystem> m_goldRushSystem;
    Ref<DorvoDungeonSystem> m_caveRushSystem;
    Ref<DorvoDungeonSystem> m_snowRushSystem;
    Ref<DayClock> m_midnight;
    Ref<DayClock> m_sixClock;
    std::vector<Ref<DorvoBattleSkillItem>> m_skillItem;
    int m_refreshCount = 0;
    bool m_isInDungeon = false;
    bool m_canNextAuto = true;

    /// The session's one offer has had its turn.
    bool m_guideBool = false;
};

}
