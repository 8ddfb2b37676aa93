/*
 * Sets the main view up, keeps it in step with game events and takes it down. OnViewInitialized
 * creates the level system and ties the view to the battle. The start of the opening animation
 * subscribes to the events and draws everything through InitView, and the opened view brings up
 * the bottom bar and then the offers. From then on most events refresh only their own part, while
 * a shop change repeats InitView.
 */
#include "Game/Views/Main/DorvoMainView.h"

#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Modes/BattleShows.h"
#include "Game/BattleLogic/Modes/DorvoLevelSystem.h"
#include "Game/BattleLogic/Stage/ColliderAnimation.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/Data/Activities/SevenLoginInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Mail/MailBoxInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Views/Main/CombatChangeView.h"
#include "Game/Views/Main/DayClock.h"
#include "Game/Views/Main/DorvoBattleSkillItem.h"
#include "Game/Views/Main/MainBottomView.h"
#include "Game/Views/Rewards/CollectRewardFlyView.h"

namespace Game::inline Views
{

DORVO_COMPONENT(DorvoMainView);

void DorvoMainView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewMainLineBtnClicked);
    DORVO_HANDLER(handlers, OnViewBattleBossBtnClicked);
    RegisterMenuHandlers(handlers);
    RegisterSkillHandlers(handlers);
}

void DorvoMainView::OnViewInitialized()
{
    // Inactive children are included because slots are addressed by index: leaving out a hidden
    // one would shift all those after it.
    m_skillItem = Node().GetComponentsInChildren<DorvoBattleSkillItem>(Inactive::Include);
    m_battleBackground = Node().GetComponentInChildren<DorvoBattleBackground>(Inactive::Include);
    m_shows = New<BattleShows>(Node());
    m_levelSystem = New<DorvoLevelSystem>();
    m_levelSystem->SetView(*this);
    Battle().InitManager(this, m_battleBackground);
}

void DorvoMainView::OnViewOpenAnimationBegin()
{
    using namespace GameDataEvents;
    Screens().OpenView<CombatChangeView>();
    SubscribeView(SKILL_CHANGE, {this, &DorvoMainView::InitSkillBtnItem});
    SubscribeView(GAME_RESOURCE_CHANGED, {this, &DorvoMainView::RefreshResources});
    SubscribeView(RoleId_CHANGE, {this, &DorvoMainView::RefreshRoleBtn});
    // PROP_CHANGE has two handlers, as it can affect both the red dots and the hero button.
    SubscribeView(PROP_CHANGE, {this, &DorvoMainView::RefreshRed});
    SubscribeView(PROP_CHANGE, {this, &DorvoMainView::RefreshRoleBtn});
    SubscribeView(COMBAT_CHANGED, {this, &DorvoMainView::RefreshCombat});
    SubscribeView(MAINLINE_CHANGED, {this, &DorvoMainView::OnMainLineChanged});
    SubscribeView(GUIDE_START, {this, &DorvoMainView::RefreshFingerView});
    SubscribeView(DAILY_TASK_CHANGED, {this, &DorvoMainView::RefreshRed});
    SubscribeView(BLESS_CHANGED, {this, &DorvoMainView::RefreshBlessTime});
    SubscribeView(QUEST_CHANGED, {this, &DorvoMainView::OnQuestChanged});
    SubscribeView(SHOP_DATA_CHANGED, {this, &DorvoMainView::InitView});
    SubscribeView(REFRESH_MAIN_RED, {this, &DorvoMainView::OnRedDotsChanged});
    SubscribeView(GUIDE_OVER, {this, &DorvoMainView::OnGuideOver});
    SubscribeView(MAIL_CHANGE, {this, &DorvoMainView::RefreshMailRed});
    SubscribeView(LEVEL_BATTLE_PASS, {this, &DorvoMainView::OnLevelPassed});
    SubscribeView(MAIN_BTN_REFRESH, {this, &DorvoMainView::InitOtherBtn});
    SubscribeView(LIMIT_PACKAGE, {this, &DorvoMainView::OnLimitPackage});
    Audio().PlayMusic("etfx_bgm");
    // Comes after the subscriptions, so an event raised while the view is being drawn already
    // finds its handler.
    InitView();
}

void DorvoMainView::OnViewOpened()
{
    Screens().OpenView<CollectRewardFlyView>();

    // Runs as the bottom view's callback. During a guide no offer opens; OnGuideOver makes up for
    // it.
    const auto offer = [this] {
        if (!Player().GuideInfo->IsGuiding())
            OpenFightFaceView();
    };
    Screens().OpenView<MainBottomView>({}, {this, offer});
}

void DorvoMainView::OnDestroyed()
{
    // The four differ in type, so the list holds them as references to their common base, Object.
    for (const Ref<Object>& owned : std::initializer_list<Ref<Object>>{m_levelSystem, m_shows, m_midnight, m_sixClock})
        Engine::Destroy(owned);
    DestroyDungeons();
    // The base class goes last, after the systems that were given this view.
    UIView::OnDestroyed();
}

// Runs at the opening and again at each SHOP_DATA_CHANGED, so its steps have to bear repetition:
// the clocks are created only if missing, and the limited-package ticker is stopped before it
// starts anew.
void DorvoMainView::InitView()
{
    InitSkillBtnItem();
    RefreshResources();
    RefreshAutoSkillBtn();
    RefreshRoleBtn();
    RefreshOtherInfo();
    RefreshCombat();
    RefreshMailRed();
    InitOtherBtn();
    RefreshPermitRed();
    RefreshFingerView();
    RefreshLimitPackageBtn();
    InitSpeedBtn();
    StartCommonDayTicker();
    StartSixClockTicker();
}

void DorvoMainView::RefreshResources()
{
    RefreshView(Bind()
                    .Button("GoldBtn", CommonUtils::DoubleToString(Player().GetRes(ResourceType::Gold)))
                    .Button("DiamondBtn", CommonUtils::DoubleToString(Player().GetRes(ResourceType::Gem))));
}

void DorvoMainView::RefreshRoleBtn()
{
    const RoleInfo& heroes = *Player().RoleInfo;
    // The table entry is used without a check, so RoleId must name a hero that the table contains.
    RefreshView(Bind()
                    .Image("RoleInfoBtn", Tables().GetHero(heroes.RoleId)->Icon)
                    .Text("RoleInfoBtn", "Lv." + ToText(heroes.GetHeroLevelById(heroes.RoleId))));
}

void DorvoMainView::RefreshCombat()
{
    RefreshView(Bind().Text("_CombatTxt", CommonUtils::DoubleToString(Player().HeroInfo->GetCombat())));
}

// The animation is looked up by its path, so moving or renaming the button in the view's tree must
// be matched here; the same holds for the gem below.
void DorvoMainView::GoldGetAnimation()
{
    Child<ColliderAnimation>("Info/GoldBtn").Play();
}

void DorvoMainView::GemGetAnimation()
{
    Child<ColliderAnimation>("Info/DiamondBtn").Play();
}

void DorvoMainView::OnMainLineChanged()
{
    // The old value is tested: counting from 0, the first event passes and later ones stop here.
    // Quest progress after that is drawn by OnQuestChanged.
    if (m_refreshCount++ > 0)
        return;
    RefreshMainLineView(true, true);
    OnLevelPassed();
    if (Player().SevenLoginInfo->GetIsRedPoint())
        OpenSevenLogin();
}

void DorvoMainView::OnQuestChanged()
{
    RefreshMainLineView(true, true);
    RefreshRed();
    RefreshPermitRed();
}

// Passing a level can open gates, so the controls that depend on one are read again.
// RefreshOtherInfo may open the blessing view in the process. OnMainLineChanged borrows this for
// its first refresh.
void DorvoMainView::OnLevelPassed()
{
    InitSpeedBtn();
    InitSkillBtnItem();
    InitOtherBtn();
    RefreshOtherInfo();
    Player().MailBoxInfo->SendMail();
}

void DorvoMainView::OnRedDotsChanged()
{
    InitSpeedBtn();
    RefreshLineRed();
    RefreshPermitRed();
    RefreshRed();
}

// Both steps were held back while the guide ran. The offer opens only if OpenFightFaceView has not
// had its one chance yet.
void DorvoMainView::OnGuideOver()
{
    RefreshFingerView();
    OpenFightFaceView();
}

}
