/*
 * Shows four pieces of advice and takes the player to the screen behind the one tapped. On
 * opening, each button is greyed by its unlock gate. A tap tests the same gate, asks for a main
 * tab or opens a view, and then goes through Leave.
 */
#include "Game/Views/Dungeons/BattleFailGuideView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Blessings/BlessView.h"
#include "Game/Views/Main/MainBottomView.h"
#include "Game/Views/Passes/PermitView.h"

namespace Game::inline Views
{
namespace
{

// One id serves both the greying and the tap of a button, so the two agree.
constexpr int AttributesGate = 7;
constexpr int ShopGate = 33;
constexpr int BlessingsGate = 49;
constexpr int DungeonsGate = 24;

Binding Advice(std::string_view button, std::string_view caption, std::string_view word, int gate)
{
    return Bind().Text(caption, Word(word)).Button(button).Gray(!CommonUtils::GetLevelUnlockValue(gate));
}

}

DORVO_COMPONENT(BattleFailGuideView);

void BattleFailGuideView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewGoldStrongBtnClicked);
    DORVO_HANDLER(handlers, OnViewSummonBtnClicked);
    DORVO_HANDLER(handlers, OnViewWishBtnClicked);
    DORVO_HANDLER(handlers, OnViewChallengeBtnClicked);
}

void BattleFailGuideView::OnViewOpened()
{
    RefreshView(Advice("GoldStrongBtn", "GoldStrongTxt", "STAGE_FAIL_TEXT1", AttributesGate)
                    .Merge(Advice("SummonBtn", "SummonBtnTxt", "STAGE_FAIL_TEXT2", ShopGate))
                    .Merge(Advice("WishBtn", "WishTxt", "STAGE_FAIL_TEXT3", BlessingsGate))
                    .Merge(Advice("ChallengeBtn", "ChallengeTxt", "STAGE_FAIL_TEXT4", DungeonsGate)));
}

void BattleFailGuideView::OnViewGoldStrongBtnClicked()
{
    // The greying is set once, on opening, and the tap reads the gate afresh.
    if (!CommonUtils::GetLevelUnlockValue(AttributesGate, true))
        return;
    RequestTab(MainTab::Hero, 1);
    Leave();
}

void BattleFailGuideView::OnViewSummonBtnClicked()
{
    if (!CommonUtils::GetLevelUnlockValue(ShopGate, true))
        return;
    RequestTab(MainTab::Shop);
    Leave();
}

void BattleFailGuideView::OnViewWishBtnClicked()
{
    if (!CommonUtils::GetLevelUnlockValue(BlessingsGate, true))
        return;
    // The blessings are a view of their own, not a tab of the main screen.
    Screens().OpenView<BlessView>();
    Leave();
}

void BattleFailGuideView::OnViewChallengeBtnClicked()
{
    if (!CommonUtils::GetLevelUnlockValue(DungeonsGate))
        return;
    RequestTab(MainTab::Dungeon);
    Leave();
}

// Closes the permit view as well, so that neither stays open once the player has chosen where to
// go.
void BattleFailGuideView::Leave()
{
    Screens().CloseView<PermitView>();
    Close();
}

}
