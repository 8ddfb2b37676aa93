/*
 * Runs the research tree around one selected node and at most one running research. m_curId is the
 * node whose details and buttons show, while LvUpID is the research in progress, and the two may
 * differ. Fill rebuilds the whole page after a selection or a change. Tick, run every 100
 * milliseconds while the view is open, redraws just the banner and completes a research whose time
 * is up. The click handlers check current data again before they pay or speed anything up.
 */
#include "Game/Views/Mine/InstituteView.h"

#include "Engine/UI/Controls/ScrollView.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Ad/AdManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/UnitTexts.h"
#include "Game/Views/Common/MsgPopView.h"

#include <cmath>

namespace Game::inline Views
{
namespace
{

constexpr const char* TickerName = "InstituteViewTicker";
constexpr int TickMilliseconds = 100;
constexpr int AdPlacement = 19;

InstituteInfo& Institute()
{
    return *Player().InstituteInfo;
}

bool IsResearching()
{
    // An LvUpID of 0 means that nothing runs, so the ids of researches must be positive.
    return Institute().LvUpID > 0;
}

int Cost(const ResearchData& research)
{
    // NextIndex must be a valid index even at the top level, because Buttons prices UpBtn for a
    // finished research too, though the button is hidden.
    return research.Config->Expends.at(research.NextIndex());
}

bool CanAfford(const ResearchData& research)
{
    // A locked or finished node is not affordable, however many cubes there are. Whether another
    // research is running is left out, and OnViewUpBtnClicked tests that itself.
    return Institute().GetStatus(research.Id) == ResearchStatus::Unlock &&
           Player().GetRes(ResourceType::MineCube) >= Cost(research);
}

int AdsLeft()
{
    // Clamped for a count above the limit: 6 ads against a limit of 5 give 0 and not -1.
    return std::max(ConstInt("MINE_RESEARCH_AD_COUNT") - Institute().ShowAdTime, 0);
}

bool CanFinish()
{
    return IsResearching() && Player().GetRes(ResourceType::Gem) >= Institute().GetFinishPrice();
}

std::string BonusText(const MineResearchConfig& config, int level)
{
    const PropConfig& stat = *Tables().GetProp(config.PropType);
    // Levels count from 1 and Values from 0, so level 3 reads Values[2]. Level 0 has no entry and
    // gives 0.
    return Format("{0}{1} {2}{3}", stat.Name, Word("Add"), level > 0 ? config.Values.at(level - 1) : 0,
                  stat.Percent == 1 ? "%" : "");
}

Binding Details(const ResearchData& research)
{
    const MineResearchConfig& config = *research.Config;
    const bool isMax = research.IsMax();
    Binding card;
    card.Text("NameTxt", config.Name).Image("ItemIconImg", config.Icon).Image("IconBgImg", NodeFrame(isMax));
    card.Slider("ItemCountSlider", Ratio(research.Level, config.MaxLevel));
    card.Text("CountTxt", Format("{0}/{1}", research.Level, config.MaxLevel));
    card.Text("TimeTxt", isMax ? "" : CommonUtils::DaysAndClockText(Institute().GetResearchSeconds(research.Id)));
    card.Text("BeforeTxt", BonusText(config, research.Level));
    // NextIndex counts from 0 and BonusText takes a level, hence the + 1: index 3 is passed as
    // level 4, which reads Values[3].
    card.Text("AfterTxt", BonusText(config, research.NextIndex() + 1)).Shown(!isMax);
    return card.Show("ArrowGameObj", !isMax).Show("TimeGameObj", !isMax);
}

Binding Buttons(const ResearchData& research)
{
    const auto offered = [&](ResearchStatus status) {
        // While a research runs, none of the three buttons below is shown, and the ad and speed
        // buttons take their place.
        return !IsResearching() && Institute().GetStatus(research.Id) == status;
    };
    const bool isRunning = research.Id == Institute().LvUpID;
    Binding row;
    row.Button("UpBtn", ToText(Cost(research))).Shown(offered(ResearchStatus::Unlock)).Gray(!CanAfford(research));
    row.Show("UpRedPointGameObj", CanAfford(research));
    row.Show("LockBtn", offered(ResearchStatus::Lock)).Enabled(false);
    row.Show("MaxBtn", offered(ResearchStatus::Max)).Enabled(false);

    row.Button("AdBtn", Word("SkipTime", ConstInt("MINE_RESEARCH_AD_SkipTime") / 60));
    // Carries on from AdBtn, the control bound just before, so nothing may be bound in between.
    // While a research runs the button shows on whichever node is selected, but is enabled just on
    // the running one.
    row.Shown(IsResearching()).Enabled(isRunning && AdsLeft() > 0);
    row.Text("AdTxt", Format("({0}/{1})", AdsLeft(), ConstInt("MINE_RESEARCH_AD_COUNT")));
    row.Button("SpeedBtn", ToText(Institute().GetFinishPrice()));
    return row.Shown(IsResearching()).Enabled(isRunning && CanFinish());
}

Binding Progress()
{
    if (!IsResearching())
        return Bind().Show("ResearchPanel", false).Show("IdleGameObj");

    const InstituteInfo& institute = Institute();
    const double secondsLeft = institute.GetSecondsLeft();
    Binding banner;
    banner.Text("ResearchTxt", Word("Researching", institute.Researchs.At(institute.LvUpID).Config->Name));
    // Rounded up, so that 0.3 seconds left still count as 1 and the clock does not reach zero
    // before the end.
    banner.Text("ResearchTimeTxt", CommonUtils::DaysAndClockText(std::ceil(secondsLeft)));
    // The bar fills as time passes: 25 of 100 seconds left give 1 - 0.25 = 0.75.
    banner.Slider("ResearchSlider", 1 - Ratio(secondsLeft, institute.GetResearchSeconds(institute.LvUpID)));
    return Bind().Panel("ResearchPanel", banner).Shown(true).Show("IdleGameObj", false);
}

}

DORVO_COMPONENT(InstituteView);

void InstituteView::RegisterHandlers(HandlerTable& handlers)
{
    // The tree's own handlers come from the base and would be lost without this call.
    UpgradeTreeView::RegisterHandlers(handlers);
    DORVO_HANDLER(handlers, OnViewUpBtnClicked);
    DORVO_HANDLER(handlers, OnViewAdBtnClicked);
    DORVO_HANDLER(handlers, OnViewSpeedBtnClicked);
}

void InstituteView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::SIX_COLICK_SPAN, {this, &InstituteView::Fill});
    SubscribeView(GameDataEvents::DAY_SPAN, {this, &InstituteView::Fill}); // Midnight brings the ads back.
    Child<ScrollView>("TreeScroll").SetNormalizedPosition(1);
    SelectNode(1);
    // A research that ran out while the view was closed is completed by the first tick.
    Timers().AddFixedTimeTicker(TickerName, 0, {this, &InstituteView::Tick}, {}, TickMilliseconds);
}

void InstituteView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void InstituteView::OnViewClosed()
{
    UIView::OnViewClosed();
    Timers().StopTimer(TickerName);
}

UpgradeTreeView::Prerequisites InstituteView::Nodes() const
{
    return PrerequisitesOf(Tables().GetMineResearchs());
}

void InstituteView::SelectNode(int id)
{
    m_curId = id;
    Fill();
}

void InstituteView::Fill()
{
    const ResearchData& selected = Institute().Researchs.At(m_curId);
    Binding page = Details(selected).Merge(Buttons(selected)).Merge(Progress());
    page.Text("CoinTxt", CommonUtils::DoubleToString(Player().GetRes(ResourceType::MineCube)));
    // Each node's controls carry its id in their names, so the merged bindings do not collide.
    for (const auto& [id, research] : Institute().Researchs)
        page.Merge(ResearchNode(research));
    RefreshView(page);
}

Binding InstituteView::ResearchNode(const ResearchData& research) const
{
    const int id = research.Id;
    const int maxLevel = research.Config->MaxLevel;
    const bool isLocked = Institute().GetStatus(id) == ResearchStatus::Lock;
    const std::string level = research.IsMax() ? Word("LevelMax") : Format("{0}/{1}", research.Level, maxLevel);
    return NodeBinding(Institute().Researchs, id, id == m_curId, CanAfford(research))
        .Text(Format("Count{0}Txt", id), isLocked ? "" : level)
        .Slider(Format("Level{0}Slider", id), Ratio(research.Level, maxLevel))
        .Shown(!isLocked)
        .Show(Format("Running{0}GameObj", id), id == Institute().LvUpID);
}

void InstituteView::Tick()
{
    if (!IsResearching())
        return;
    if (Institute().GetSecondsLeft() > 0)
        return RefreshView(Progress());
    // LevelUp must leave this research no longer running, or the next tick would call it again.
    Institute().LevelUp();
    Fill();
}

void InstituteView::OnViewUpBtnClicked()
{
    const ResearchData& research = Institute().Researchs.At(m_curId);
    if (const ResearchStatus status = Institute().GetStatus(m_curId); status != ResearchStatus::Unlock)
        return ShowToast(Word(status == ResearchStatus::Lock ? "Lock" : "LevelMax"));
    // UpBtn is grayed and not disabled when cubes are short, so such a click can arrive here.
    if (IsResearching() || !CanAfford(research))
        return;
    Player().UseRes(ResourceType::MineCube, Cost(research), SpendSource::Research);
    Institute().AddLevelUp(m_curId);
    Fill();
}

void InstituteView::OnViewAdBtnClicked()
{
    const auto onAdEnded = [this, id = Institute().LvUpID](bool watched) {
        // Much can change while an ad plays. If it starts with 20 seconds left and lasts 30, the
        // research has run out, and perhaps another has begun. The id taken at the tap and the
        // time left rule out both, and the ad limit is tested again as well.
        if (!watched || Institute().LvUpID != id || Institute().GetSecondsLeft() <= 0 || AdsLeft() <= 0)
            return;
        Institute().SpeedUp();
        Fill();
    };
    Ads().ShowRewardedAd({this, onAdEnded}, AdPlacement);
}

void InstituteView::OnViewSpeedBtnClicked()
{
    Tick(); // Nobody pays for a research that has just ended.
    // If that tick completed the research, nothing runs any more and the click ends without taking
    // gems.
    if (!CanFinish())
        return;
    // The price is read before the speed-up, while the remaining time still stands.
    Player().UseRes(ResourceType::Gem, Institute().GetFinishPrice(), SpendSource::ResearchFinish);
    Institute().BigSpeedUp();
    Fill();
}

}
