/*
 * Shows the current main-line quest and answers its button. Everything starts from the id that
 * CurrentQuest returns; with none left, the methods hide the button or leave early. A click claims
 * a finished quest and otherwise leads the player to where it can be done.
 */
#include "Game/Views/Main/DorvoMainView.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Modes/DorvoLevelSystem.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Main/MainBottomView.h"

namespace Game::inline Views
{
namespace
{

/// 0 or less when none is left.
int CurrentQuest()
{
    return Player().MainLineInfo->GetMainLineUnLockIndex();
}

}

void DorvoMainView::ShowMainLineBtn(bool show)
{
    RefreshView(Bind().Show("MainLineBtn", show && CurrentQuest() > 0));
}

// With onlyRefresh the button's visibility stays as it is, so a quest change during a dungeon does
// not bring it back, and showMainLine has no effect. Once no quest is left, visibility is set in
// either case, which hides the button.
void DorvoMainView::RefreshMainLineView(bool showMainLine, bool onlyRefresh)
{
    const int id = CurrentQuest();
    if (!onlyRefresh || id <= 0)
        ShowMainLineBtn(showMainLine);
    if (id <= 0)
        return;

    const QuestConfig& quest = *Tables().GetQuest(id);
    // Capped so that 12 of 10 reads (10/10) and the test for equality is enough to tell that the
    // quest is done.
    const int progress = std::min(Player().MainLineInfo->GetMainLineUnLockCurValue(), quest.Max);
    const bool done = progress == quest.Max;
    if (done && id == MainLineInfo::BaseId + 1)
        Player().GuideInfo->StratGuide();

    const bool counts = quest.ActiveId != QuestActiveId::ClearStage;
    // The number shown is the id without its base: if BaseId were 1000, quest 1012 would read 12.
    RefreshView(Bind()
                    .Text("_CountTxt", quest.Count)
                    .Text("_MainLineTxt", Word("Task") + ToText(id % MainLineInfo::BaseId))
                    .Text("_MainLineDexTxt", quest.Title + (counts ? Format("({0}/{1})", progress, quest.Max) : ""))
                    .Show("_MainLineRedGameObj", done)
                    .Image("_ResImg", Player().GetResIcon(quest.Asset).IconName));
    RefreshFingerView();
}

// The finger points at a finished quest, and only for early quests, in the level battle and with
// no guide running. Guide_Weak_End itself is excluded: at 20, number 19 still qualifies and 20
// does not.
void DorvoMainView::RefreshFingerView()
{
    const int id = CurrentQuest();
    if (id <= 0)
        return;
    const bool isNewPlayer = id % MainLineInfo::BaseId < ConstDouble("Guide_Weak_End");
    RefreshView(Bind().Show("_GuideGameObj", isNewPlayer && Player().MainLineInfo->MainLineIsFinsh() &&
                                                 Battle().GetBattleType() == DorvoBattleType::Level &&
                                                 !Player().GuideInfo->IsGuiding()));
}

// Compares the whole id, not the remainder that RefreshFingerView uses, and includes the named
// quest itself. False when no quest is left.
bool DorvoMainView::IsNewUntil(std::string_view lastQuestKey)
{
    return CurrentQuest() > 0 && CurrentQuest() <= ConstDouble(lastQuestKey);
}

void DorvoMainView::OnViewMainLineBtnClicked()
{
    if (const int id = CurrentQuest(); id > 0)
        Player().MainLineInfo->MainLineIsFinsh() ? ClaimMainLine(id) : LeadToMainLine(id);
}

void DorvoMainView::ClaimMainLine(int questId)
{
    const auto reward = static_cast<ResourceType>(Tables().GetQuest(questId)->Asset);
    // Only gems and the two kinds of key have a flight to show; other rewards are claimed with the
    // sound alone.
    if (reward == ResourceType::Gem)
        Battle().FlyMainLineGem();
    else if (reward == ResourceType::BossKey || reward == ResourceType::GoldKey)
        Battle().FlyMainLineKey(reward);
    Audio().PlaySound("etfx_get_item");
    Player().MainLineInfo->FinishMainLine(false);
}

void DorvoMainView::LeadToMainLine(int questId)
{
    const QuestActiveId active = Tables().GetQuest(questId)->ActiveId;
    if (!CommonUtils::GetLevelUnlockValue(QuestInfo::questLevelUnlockId.At(active), true))
        return;

    using enum QuestActiveId;
    // The ranges rely on the order of the enum: an id inserted between SummonGear and
    // SummonPartner leads to the shop, one between EnhanceATK and EnhanceTripleShot to page 1 of
    // the hero tab. An id that fits no branch leads nowhere.
    if (active == ClearStage)
        m_levelSystem->ChallengeBoss();
    else if (active == BossRush || active == GoldRush || active == ClearSnowMonster || active == ClearCaveRush)
        RequestTab(MainTab::Dungeon);
    else if (active >= SummonGear && active <= SummonPartner)
        RequestTab(MainTab::Shop);
    else if (active >= EnhanceATK && active <= EnhanceTripleShot)
        RequestTab(MainTab::Hero, 1);
    else if (active == DestroyMineCell || active == MineResearch)
        RequestTab(MainTab::Gameplay);
}

}
