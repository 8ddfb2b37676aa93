/*
 * Runs the life of the mine screen and draws it from the player's mine data. Opening subscribes to
 * the data events, finds the list and starts a ticker; closing first completes any pending dig or
 * automatic run, then stops the ticker and the effects. Fill is the one full redraw, used after
 * each change of selection, stock or map, while Tick refreshes just the pick count and recovery
 * time. The fields m_refresh and m_cacheCurDepth tell the next Fill whether the list keeps its
 * place or restarts at a given row.
 */
#include "Game/Views/Mine/MineView.h"

#include "Framework/Runtime/TimeManager.h"
#include "Framework/Runtime/UI/Lists/UIScrollRect.h"
#include "Game/Ad/AdManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/UnitTexts.h"

#include <algorithm>

namespace Game::inline Views
{
namespace
{

constexpr const char* TickerName = "MineViewTicker";
constexpr int TickMilliseconds = 100;
// At 100 milliseconds a tick, the rewards go on the eleventh tick, a little over a second after
// they appear.
constexpr int RewardTicks = 10;

}

DORVO_COMPONENT(MineView);

void MineView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewPixBtnClicked);
    DORVO_HANDLER(handlers, OnViewBombBtnClicked);
    DORVO_HANDLER(handlers, OnViewDrillBtnClicked);
    DORVO_HANDLER(handlers, OnViewAutoBtnClicked);
    DORVO_HANDLER(handlers, OnViewTipBtnClicked);
    DORVO_HANDLER(handlers, OnViewBrickVScrollRectBrickItemBtnClicked);
    DORVO_HANDLER(handlers, OnViewBrickVScrollRectBrickItemBtnPointerEntered);
    DORVO_HANDLER(handlers, OnViewBrickVScrollRectBrickItemBtnPointerExited);
}

void MineView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::MINE_REWARDS, {this, &MineView::ShowRewards});
    SubscribeView(GameDataEvents::SIX_COLICK_SPAN, {this, &MineView::Fill});
    SubscribeView(GameDataEvents::BUY_CARD, {this, &MineView::Fill});
    // Digging and effects use this list, so it is set before any cell can be clicked.
    m_scroll = Child<UIScrollRect>("BrickVScrollRect");
    // Must precede ResetSelection, whose Fill reads the starting row set here.
    JumpToWindow();
    ResetSelection();
    Timers().AddFixedTimeTicker(TickerName, 0, {this, &MineView::Tick}, {}, TickMilliseconds);
    // Shows the pick count and time at once, without relying on the ticker's first call.
    Tick();
}

void MineView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void MineView::OnViewOpened()
{
    Events().Broadcast(GameDataEvents::BATTLE_PAUSE);
    Player().EnterMine();
    // The flag is only ever added to here; it stays set until Fill has started the institute's
    // guide.
    m_doClientGuide |= Player().GuideInfo->IsGuiding();
}

void MineView::OnViewCloseAnimationBegin()
{
    // Both calls do nothing when no run is pending. Otherwise they apply the change now, before
    // OnViewClosed removes the listeners that would have triggered it.
    FinishDig();
    FinishAutomaticMining();
}

void MineView::OnViewClosed()
{
    UIView::OnViewClosed();
    Timers().StopTimer(TickerName);
    Events().Broadcast(GameDataEvents::BATTLE_CONTINUE);
    Player().ExitMine();
    StopEffects();
    HideRewards();
}

void MineView::JumpToWindow()
{
    m_refresh = false;
    // Moving m_lastDepth as well means that the next dig's meters leave out the depth gained by an
    // automatic run.
    m_cacheCurDepth = m_lastDepth = Player().MineInfo->CurDepth;
}

void MineView::Fill()
{
    const MineInfo& mine = *Player().MineInfo;
    const double cubes = Player().GetRes(ResourceType::MineCube);
    const bool hasCard = Player().CardInfo->HaveCard();

    Binding page;
    page.List("BrickVScrollRect", mine.Bricks, [this](const auto& entry) { return Cell(entry.second); });
    // Cells are numbered along the rows, so a depth of 4 starts the list at cell 4 * Columns.
    page.InPlace(m_refresh).StartAt(m_cacheCurDepth * MineInfo::Columns).Animated(false);
    page.Text("DepthTxt", Format("{0}m", mine.Meter)).Text("MineCubeTxt", CommonUtils::DoubleToString(cubes));
    page.Button("AutoBtn").Gray(!hasCard).Show("AutoLockGameObj", !hasCard);
    for (const MineTool& tool : MineTool::All)
        page.Merge(ToolButton(tool));
    RefreshView(page);
    // A restart holds for one Fill; afterwards the list keeps its place until m_refresh is cleared
    // again.
    m_cacheCurDepth = mine.CurDepth;
    m_refresh = true;

    if (m_doClientGuide && cubes >= Tables().GetMineResearch(1)->Expends.at(0))
    {
        // Cleared before the guide starts, so that a Fill during it cannot start it twice.
        m_doClientGuide = false;
        Player().GuideInfo->StratGuide(ClientGuide::Institute);
    }
}

Binding MineView::Cell(const BrickData& brick) const
{
    // A marked cell shows one of two highlights, depending on whether the tool suits the cell
    // under the pointer; the whole selection shares that answer.
    const bool isMarked = std::ranges::count(m_selectList, brick.Index) > 0;
    Binding cell;
    cell.Show("CanGameObj", isMarked && m_isCanUse).Show("NotGameObj", isMarked && !m_isCanUse);
    // Both images start hidden and are turned on below only if the brick has them.
    cell.Show("LockGameObj", !brick.IsCanExcavate).Show("BrickImg", false).Show("IconImg", false);

    if (!brick.IsEmpty())
    {
        const MineRewardConfig& row = *Tables().GetMineReward(static_cast<int>(brick.Type));
        cell.Image("BrickImg", row.Icon2).Shown(true);
        if (!row.Icon.empty() && brick.Type != BrickType::BrokenStone)
            cell.Image("IconImg", row.Icon).NativeSize().Shown(true);
    }
    // The palace picture replaces the brick's own and also appears on an empty cell. A PalaceId of
    // 3 gives "ui_bg_map_03".
    if (brick.PalaceId > 0)
        cell.Image("BrickImg", Format("ui_bg_map_0{0}", brick.PalaceId)).Shown(true);
    return cell;
}

Binding MineView::ToolButton(const MineTool& tool) const
{
    const std::string name = tool.Name;
    const bool inStock = tool.Stock() > 0;
    // An ad is offered only once the stock is gone. With no stock and 2 of 3 ads left, the button
    // stays enabled and reads "(2/3)"; with none left it is disabled.
    const bool offersAd = !inStock && tool.AdsLeft() > 0;
    return Bind()
        .Button(name + "Btn")
        .Enabled(inStock || offersAd)
        .Show(name + "SelectGameObj", tool.Kind == m_selectType)
        .Show(name + "GameObj", inStock)
        .Show(name + "AdGameObj", !inStock)
        .Text(name + "BtnCountTxt",
              inStock ? ToText(tool.Stock()) : Format("({0}/{1})", tool.AdsLeft(), MineTool::AdsADay()))
        .Panel(name + "AdPanel", Bind().Text(name + "AdCountTxt", Format("x {0}", ConstInt(tool.AdAmountConst))))
        .Shown(offersAd);
}

void MineView::Tick()
{
    MineInfo& mine = *Player().MineInfo;
    // The recovered picks are added before the count is read below, and the costlier Fill runs
    // only when there were some.
    if (mine.UpdatePixCount())
        Fill();

    const double held = Player().GetRes(ResourceType::Pix);
    const int cap = ToInt(mine.GetPixMaxCount());
    // With a recovery time of 300 seconds and 120 gone since mine.Time, 180 are left. The
    // countdown is hidden when the picks are at their cap.
    const double secondsLeft = mine.GetRecoverSeconds() - Now().SecondsSince(DateTime::FromFileTime(mine.Time));
    RefreshView(Bind()
                    .Text("PixCountTxt", Format("{0}/{1}", held, cap))
                    .Text("TimeTxt", held < cap ? CommonUtils::MinutesAndSeconds(secondsLeft) : "")
                    .Show("TimeGameObj", held < cap));

    if (m_isReward && ++m_rewardTicks > RewardTicks)
        HideRewards();
}

void MineView::SelectTool(Type type)
{
    // The tool can change during a dig, because the dig keeps its own copy of the kind.
    m_selectType = type;
    Fill();

    const MineTool& tool = MineTool::Of(type);
    const auto onAdEnded = [this, &tool](bool watched) {
        // An ad that was not watched to its end refills nothing; the tool stays selected either
        // way.
        if (!watched)
            return;
        tool.Refill();
        Fill();
    };
    if (tool.Stock() <= 0 && tool.AdsLeft() > 0)
        Ads().ShowRewardedAd({this, onAdEnded}, tool.AdPlacement);
}

}
