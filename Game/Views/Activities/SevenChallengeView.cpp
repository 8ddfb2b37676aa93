/*
 * Draws the challenge screen: the day tabs, the chosen day's tasks, the chests along the progress
 * bar and the time left. RefreshTime sets m_curDay, which ShowToday needs to choose a tab and
 * DayTabs to tell open days from later ones. RefreshViewData recounts the claimed tasks, fills the
 * lists and then places the chest cells by hand. A ticker repeats RefreshTime, which closes the
 * screen when no time is left.
 */
#include "Game/Views/Activities/SevenChallengeView.h"

#include "Framework/Runtime/TimeManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Activities/ActivityInfo.h"
#include "Game/Data/Activities/SevenChallengeInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/ItemUtils.h"
#include "Game/Views/Activities/ActivityTime.h"
#include "Game/Views/Common/MsgPopView.h"

#include <algorithm>

namespace Game::inline Views
{
namespace
{

constexpr const char* Ticker = "SevenChallengeTicker";
constexpr int Days = 7;
constexpr Color LaterDayColor{0.66F, 0.63F, 0.8F, 1};

/// How far each cell of the row must move from its mark, in units, so that no two cells touch and
/// none leaves the row. Marks come in rising order.
std::vector<float> ShiftsApart(const SceneObject& row, const std::vector<float>& marks)
{
    constexpr float Gap = 8;
    const float width = row.Size().x;
    // The first cell stands for all of them in width. An empty row has none to measure.
    const float cell = row.ChildCount() > 0 ? row.Child(0).Size().x : 0;
    std::vector<float> places;
    // First pass, left to right: a cell takes its mark, or the nearest free place to the right of
    // its neighbour. With a width of 400, cells of 60 and marks at 0.05, 0.1 and 1, the wanted
    // places 20, 40 and 400 become 30, 98 and 400.
    for (const float mark : marks)
        places.push_back(std::max(mark * width, places.empty() ? cell / 2 : places.back() + cell + Gap));
    // Second pass, right to left: a cell beyond the right edge is pulled back, and the limit for
    // its left neighbour follows from where it ends up. In the same example the last place falls
    // from 400 to 370 and the others stay, so the shifts are 10, 58 and -30.
    float limit = width - cell / 2;
    for (auto place = places.rbegin(); place != places.rend(); ++place)
        limit = (*place = std::min(*place, limit)) - cell - Gap;
    std::vector<float> shifts;
    for (size_t index = 0; index < marks.size(); ++index)
        shifts.push_back(places[index] - marks[index] * width);
    return shifts;
}

int ProgressOf(const TaskData& task)
{
    return Player().QuestInfo->GetQuestSevenTaskCount(task.QuestConfig->Id);
}

std::vector<const TaskData*> TasksOf(int day)
{
    std::vector<const TaskData*> tasks;
    for (const auto& [id, task] : Player().SevenChallengeInfo->TaskList)
    {
        // The pointers lead into TaskList itself, so they serve for one refill and must not
        // outlive a change to that map.
        if (task.SevenChallengeConfig->Day == day)
            tasks.push_back(&task);
    }
    // False sorts before true, so finished tasks that wait to be claimed come first, then
    // unfinished ones, then claimed ones. The id settles ties and keeps the order steady between
    // refills.
    std::ranges::sort(tasks, {}, [](const TaskData* task) {
        return std::tuple(task->IsGet, ProgressOf(*task) < task->QuestConfig->Max, task->Id);
    });
    return tasks;
}

Binding TaskRow(const TaskData* task)
{
    const QuestConfig& quest = *task->QuestConfig;
    // A count past the goal is cut to it: 12 of 10 reads as 10/10, and the label beneath as
    // finished.
    const int progress = std::min(ProgressOf(*task), quest.Max);
    const ResIcon icon = Player().GetItemIcon(quest.Asset);
    // The id travels with the row as its serial, because sorting makes the row's index useless for
    // finding the task again.
    return Bind()
        .Serial(task->Id)
        .Text("TaskNameTxt", Format("{0} ({1}/{2})", quest.Title, progress, quest.Max))
        .Image("RewardIconImg", icon.IconName)
        .Image("RewardIconBgImg", icon.QualityIconName)
        .Text("RewardCountTxt", ToText(quest.Count))
        .Slider("Slider", Ratio(progress, quest.Max))
        .Text("TaskCountTxt", progress < quest.Max ? Format("{0}/{1}", progress, quest.Max) : Word("Finished"))
        .Show("GetGameObj", task->IsGet)
        .Button("GetBtn", Word(task->IsGet ? "Seven2" : "GetReward"))
        .Enabled(Player().SevenChallengeInfo->CanClaim(*task));
}

// Only a claimed chest stops taking presses. One that is still shut must stay pressable, since a
// press shows its contents.
Binding ChestCell(const ChestData& chest)
{
    return Bind()
        .Serial(chest.Id)
        .Show("SelectGameObj", chest.IsGet)
        .Show("LightGameObj", Player().SevenChallengeInfo->CanClaim(chest))
        .Text("CountTxt", ToText(chest.Config->Count))
        .Image("IconImg", ItemUtils::GetResourceIcon(chest.Config->AssetType))
        .Gray(chest.IsGet)
        .Button("ClickBtn")
        .Interactable(!chest.IsGet);
}

}

DORVO_COMPONENT(SevenChallengeView);

void SevenChallengeView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewTglGroupToggleEnabled);
    DORVO_HANDLER(handlers, OnViewTaskVScrollRectGetBtnGoClicked);
    DORVO_HANDLER(handlers, OnViewChestGridClickBtnGoClicked);
    DORVO_HANDLER(handlers, OnViewOnekeyBtnClicked);
}

void SevenChallengeView::OnViewOpenAnimationBegin()
{
    // A change of day runs the same path as opening, so the selection jumps to the new day
    // whatever tab was open.
    SubscribeView(GameDataEvents::DAY_SPAN, {this, &SevenChallengeView::ShowToday});
    ShowToday();

    // It ticks until the screen has closed, so a Close that came during the opening is made again.
    Timers().AddFixedTimeTicker(Ticker, 0, {this, &SevenChallengeView::RefreshTime}, {}, 100);
}

void SevenChallengeView::OnViewClosed()
{
    Timers().StopTimer(Ticker);
    UIView::OnViewClosed();
}

void SevenChallengeView::ShowToday()
{
    // Comes first because it sets m_curDay, from which the tab is chosen.
    RefreshTime();
    // The day may lie outside the tabs: 0 selects the first tab and 9 the seventh.
    m_selectDay = std::clamp(m_curDay, 1, Days);
    RefreshViewData(false);
}

void SevenChallengeView::RefreshTime()
{
    // Renewed with every tick, so a tap on a tab is judged by the latest day.
    m_curDay = Player().ActivityInfo->GetDay(ActivityType::SevenChallenge);
    if (const double secondsLeft = ChallengeSecondsLeft(); secondsLeft > 0)
        RefreshView(Bind().Text("TimeTxt", ActivityTimeText(secondsLeft)));
    else
        Close();
}

void SevenChallengeView::RefreshViewData(bool keepPlace)
{
    const SevenChallengeInfo& challenge = *Player().SevenChallengeInfo;
    // Taken in the map's order, which must also be the order of rising Num, as ShiftsApart builds
    // on rising marks.
    const std::vector<ChestData> chests = challenge.ChestRewardList.Values();
    const size_t taskCount = challenge.TaskList.size();
    // Counts tasks whose reward was taken, not those merely finished. The bar, the chest marks and
    // the button that claims everything all go by this count.
    m_finishCount = static_cast<int>(std::ranges::count(challenge.TaskList.Values(), true, &TaskData::IsGet));

    RefreshView(
        DayTabs()
            .List("TaskVScrollRect", TasksOf(m_selectDay), TaskRow)
            .Animated(false)
            .InPlace(keepPlace)
            .Grid("ChestGrid", chests, ChestCell)
            .Grid("ValueGrid", chests, [](const auto& chest) { return Bind().Text("CountTxt", chest.Config->Num); })
            .Text("CountTxt", Format("{0}{1}:{2}/{3}", Word("Task"), Word("Finished"), m_finishCount, taskCount))
            .Slider("CountSlider", Ratio(m_finishCount, static_cast<double>(taskCount)))
            .Button("OnekeyBtn")
            .Enabled(challenge.GetIsRedPoint()));

    // Each mark stands where the bar will be when its chest opens, and each chest above its mark, moved aside just
    // enough not to cover a neighbour whose mark is close.
    std::vector<float> marks;
    // With 35 tasks, a chest that asks for 7 gets its mark at 0.2 of the row.
    for (const ChestData& chest : chests)
        marks.push_back(static_cast<float>(Ratio(chest.Config->Num, static_cast<double>(taskCount))));
    // Both grids are pinned to the same marks, but only the chests are moved aside. The numbers
    // keep a shift of 0 and so show the true marks.
    for (const char* grid : {"ChestGrid", "ValueGrid"})
    {
        SceneObject& row = Child(grid);
        const std::vector<float> shifts =
            std::string_view(grid) == "ChestGrid" ? ShiftsApart(row, marks) : std::vector<float>(marks.size());
        // Relies on the refill above having given each grid one cell per chest, in the same order
        // as the marks.
        for (int index = 0; index < std::ssize(chests); ++index)
        {
            // Using one point for both anchors ties the cell to a share of the row's width, and
            // the shift is then an offset from that point in units.
            const Vec2 anchor(marks[index], 0.5F);
            SceneObject& cell = row.Child(index);
            cell.SetAnchors(anchor, anchor);
            cell.SetAnchoredPosition({shifts[index], 0});
        }
    }
}

Binding SevenChallengeView::DayTabs() const
{
    bool isRedPoint = false;
    std::vector<int> dayList;
    Player().SevenChallengeInfo->GetTaskRedPoint(isRedPoint, dayList);

    Binding tabs;
    std::vector<bool> redDots;
    std::vector<bool> laterDays;
    for (int day = 1; day <= Days; ++day)
    {
        redDots.push_back(std::ranges::count(dayList, day) > 0);
        // Only tomorrow wears the lock; every day to come is grey, as it refuses a tap.
        laterDays.push_back(day > m_curDay);
        // On day 3 this shows Lock4GameObj and hides the other locks. Day 1 is left out, as it can
        // never be tomorrow's tab.
        if (day > 1)
            tabs.Show(Format("Lock{0}GameObj", day), day == m_curDay + 1);
    }
    // The index counts from 0, so on day 3 the indices 0 to 2 are in full colour and the rest are
    // tinted.
    const auto tab = [this](int index) {
        return Bind().Text("DayTxt", Word("DayIndexs", index + 1)).Tint(index < m_curDay ? Color(1) : LaterDayColor);
    };
    return tabs.Toggles("TglGroup", m_selectDay - 1).Items(Days, tab).RedDots(redDots).Grays(laterDays);
}

void SevenChallengeView::OnViewTglGroupToggleEnabled(int toggleIndex)
{
    // A refused tap leaves m_selectDay alone, which is how DayTabs can put the old selection back.
    // A tap on the day already shown stores the same value and refills nothing.
    if (const int day = toggleIndex + 1; day > m_curDay)
    {
        ShowToast(Word("Seven1"));
        RefreshView(DayTabs()); // The group has already selected the refused tab.
    }
    else if (std::exchange(m_selectDay, day) != day)
        RefreshViewData(false);
}

}
