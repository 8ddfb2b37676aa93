/*
 * Turns pointer and button input on the mine grid into changes of the mine store. A click on a
 * suitable cell spends the tool, records the pending dig in m_dig and starts its animation;
 * FinishDig later takes that record and excavates. An automatic run moves m_auto from Idle to
 * Drilling to Dug and back, mining at an animation event and paying out at the end. IsBusy reads
 * both fields, so neither kind of run starts while the other is pending.
 */
#include "Game/Views/Mine/MineView.h"
#include "Engine/Core/Log.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Framework/Runtime/UI/Lists/UIScrollRect.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Utility/Grants.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Passes/ActivityCenterView.h"

namespace Game::inline Views
{
namespace
{

constexpr float ScrollSpeed = 1000;
constexpr int MonthCardGate = 66;

// While the gate is closed the message box gets an action that does nothing; once it is open, the
// button leads to the month card's page.
void OfferCard()
{
    const std::string text = Word("Mine_Aoto_Txt1");
    const Action nothing = Unowned{[] {}};
    if (!CommonUtils::GetLevelUnlockValue(MonthCardGate))
        return Screens().OpenView<MsgBoxView>(MsgBoxViewData(text, "", nothing));

    const Action showCard =
        Unowned{[] { Screens().OpenView<ActivityCenterView>(ActivityCenterViewData(ActivityCenterPage::MonthCard)); }};
    Screens().OpenView<MsgBoxView>(
        MsgBoxViewData(text, Word("BattleFailGuideView_GoldStrongBtn_Text"), showCard, "", nothing));
}

}

std::vector<int> MineView::GetSelectByType(int index) const
{
    return MineTool::Of(m_selectType).Reach(index, Player().MineInfo->CurDepth);
}

void MineView::SetSelectList(int index)
{
    m_selectList = GetSelectByType(index);
    m_isCanUse = MineTool::Of(m_selectType).Suits(Player().MineInfo->Bricks.At(index));
    Fill();
}

void MineView::ResetSelection()
{
    m_selectList.clear();
    m_selectType = Type::Pix;
    Fill();
}

void MineView::OnViewBrickVScrollRectBrickItemBtnPointerEntered(int index)
{
    if (!IsBusy())
        SetSelectList(index);
}

void MineView::OnViewBrickVScrollRectBrickItemBtnPointerExited()
{
    // The highlight stays during a run, since FinishDig or MineAutomatically clears it.
    if (IsBusy())
        return;
    m_selectList.clear();
    Fill();
}

void MineView::OnViewBrickVScrollRectBrickItemBtnClicked(int index)
{
    const MineTool& tool = MineTool::Of(m_selectType);
    if (const BrickData& brick = Player().MineInfo->Bricks.At(index); IsBusy() || !tool.Suits(brick))
    {
        ShowToast(Word(brick.IsCanExcavate ? tool.HintWord : "Mine_Test7"));
        // This also puts the selected tool back to Pix, even in the middle of a dig. The running
        // dig is unaffected, because m_dig holds its own tool and cells.
        return ResetSelection();
    }

    SetSelectList(index);
    if (tool.Stock() <= 0)
        return ShowToast(Word(tool.NoStockWord));

    // From here IsBusy is true. PlayTool has to come last, since it calls FinishDig at once when
    // none of the cells is in sight.
    m_dig = {tool.Kind, m_selectList};
    tool.Spend();
    Fill();
    Audio().PlaySound(Format("etfx_{0}", tool.Name));
    PlayTool();
}

void MineView::FinishDig()
{
    // Taking the dig out of m_dig makes repeated calls harmless: several debris events and the
    // closing of the screen may all arrive here, and only the first finds a dig.
    const std::optional<Dig> dig = std::exchange(m_dig, {});
    if (!dig)
        return;

    MineInfo& mine = *Player().MineInfo;
    if (mine.Excavate(dig->Cells, static_cast<int>(dig->Tool)))
    {
        // The same cells now lie one piece higher in the list.
        m_refresh = false;
        // Fill starts the rebuilt list at this row. If a piece had 10 rows and the last depth was
        // 12, the list would start at row 2, showing the cells the player was looking at.
        m_cacheCurDepth = m_lastDepth - MineInfo::PieceCount / MineInfo::Columns;
        Log::Info(Format("the mine has a new map: depth {0}, shown from {1}", mine.CurDepth, m_cacheCurDepth));
    }
    // A depth below the last one counts from zero: going from 12 to 15 adds 3, while going from 12
    // to 2 adds 2.
    mine.Meter += mine.CurDepth < m_lastDepth ? mine.CurDepth : mine.CurDepth - m_lastDepth;
    m_lastDepth = mine.CurDepth;
    mine.Save();

    // The Fill in here uses m_refresh and m_cacheCurDepth as set above, so it must run before the
    // scroll moves on to the new depth.
    ResetSelection();
    m_scroll->SrollToCell(mine.CurDepth * MineInfo::Columns, ScrollSpeed);
    Player().GuideInfo->StratGuide();
}

void MineView::OnViewAutoBtnClicked()
{
    if (IsBusy())
        return;
    if (!Player().CardInfo->HaveCard())
        return OfferCard();
    if (const int batch = ConstInt("AUTO_MINE_COUNT1"); Player().GetRes(ResourceType::Pix) < batch)
        return ShowToast(Word("Mine_Aoto_Txt3", batch));

    m_auto = AutoState::Drilling;
    Audio().PlaySound("etfx_Drill");
    Shake("clip_mine_rumble");
    PlayEffect(Child("EffectsPanel/AutoGameObj"), {this, &MineView::FinishAutomaticMining}, "shuatu",
               {this, &MineView::MineAutomatically});
}

void MineView::MineAutomatically()
{
    // Both the animation event and FinishAutomaticMining call this; the state lets only the first
    // call of a run mine.
    if (m_auto != AutoState::Drilling)
        return;

    // Idle first: if the store fails, nothing is owed and the screen stays usable.
    m_auto = AutoState::Idle;
    Player().MineInfo->AutomaticMining();
    m_auto = AutoState::Dug;
    JumpToWindow();
    m_selectList.clear();
    Fill();
}

void MineView::FinishAutomaticMining()
{
    // Mines now if the animation has not reached its event, as when the screen closes early.
    MineAutomatically();
    // The state returns to Idle before the payout, so a second call pays nothing.
    if (std::exchange(m_auto, AutoState::Idle) != AutoState::Dug || Player().MineInfo->AutoRewards.empty())
        return;
    CommonUtils::GetAssets(Player().MineInfo->AutoRewards, GainSource::Mine);
    Fill();
}

}
