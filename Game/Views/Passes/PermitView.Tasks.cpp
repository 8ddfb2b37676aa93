/*
 * Fills the tasks page and pays out finished tasks. Weekly and daily tasks are merged into one
 * list, sorted by a state that StateOf works out from the player's data, and drawn row by row. A
 * row carries its quest's id, which the click handler uses to find the quest again, test its
 * state, grant the experience and redraw.
 */
#include "Game/Views/Passes/PermitView.h"

#include "Engine/Core/Clock.h"
#include "Game/BattleLogic/TemplateCache.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/PassInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Utility/FlyEffects.h"

#include <algorithm>

namespace Game::inline Views
{
namespace
{

/// In the order of the list.
enum class TaskState
{
    // Ranks above Claimable, so tasks waiting for the paid track head the list whether or not
    // their progress is complete.
    NeedsPaidTrack,
    Claimable,
    Unfinished,
    Taken
};

bool NeedsPaidTrack(const QuestConfig& quest)
{
    return quest.ReceiveDep == 1 && !Player().PassInfo->IsBoughtPass();
}

// The order of the tests matters. A taken task stays Taken whatever the track, and a finished task
// that needs the unpaid track is not Claimable, which is what keeps the click handler from paying
// it out.
TaskState StateOf(const QuestConfig& quest)
{
    if (Player().PassInfo->IsTaskGotReward(quest.Id))
        return TaskState::Taken;
    if (NeedsPaidTrack(quest))
        return TaskState::NeedsPaidTrack;
    return Player().PassInfo->TaskItemHaveRed(quest) ? TaskState::Claimable : TaskState::Unfinished;
}

int HoursUntil(DateTime moment)
{
    // A moment already past gives 0 instead of a negative number of hours.
    return std::max(ToInt(moment.SecondsSince(Now()) / 3600), 0);
}

std::string TaskTimeText(bool isDaily)
{
    // Daily tasks end at the next midnight, so at 21:00 the text says 3 hours. Weekly ones end
    // seven days after the stored start of the week, and 50 hours left reads as 2 days and 2
    // hours.
    if (isDaily)
        return ToText(HoursUntil(Now().Date().AddDays(1))) + Word("Hour");
    const int hours = HoursUntil(DateTime::FromFileTime(Player().PassInfo->CurWeekTime()).AddDays(7));
    return ToText(hours / 24) + Word("Day") + ToText(hours % 24) + Word("Hour");
}

Binding TaskRow(const QuestConfig* quest)
{
    // Progress beyond the goal is cut to it, so 7 of 5 is shown as 5/5.
    const int progress = std::min(Player().QuestInfo->GetQuestPassCount(quest->ActiveId), quest->Max);
    const TaskState state = StateOf(*quest);
    const bool isTaken = state == TaskState::Taken;
    const bool isDaily = quest->UpdateCycle == 1;
    const ResIcon icon = Player().GetItemIcon(quest->Asset);
    // The serial is what comes back with a click. The panel with the reward appears for any
    // finished task not yet taken, but its button only when the task is Claimable.
    return Bind()
        .Serial(quest->Id)
        .Text("TitleTxt", Word(isDaily ? "DayTask" : "WeekTask"))
        .Text("TimeTxt", TaskTimeText(isDaily))
        .Text("TaskTxt", Format("{0}({1}/{2})", quest->Title, progress, quest->Max))
        .Slider("Slider", Ratio(progress, quest->Max))
        .Text("SliderTxt", Format("{0}/{1}", progress, quest->Max))
        .Image("QualityImg", icon.QualityIconName)
        .Image("ResourceImg", icon.IconName)
        .Text("ResourceTxt", ToText(quest->Count))
        .Show("MaskBtn", isTaken || NeedsPaidTrack(*quest))
        .Panel("CanGetPanel", Bind().Image("RewardImg", icon.IconName).Show("GetBtn", state == TaskState::Claimable))
        .Shown(!isTaken && progress >= quest->Max)
        .Show("ActivePanel", NeedsPaidTrack(*quest))
        .Show("GotPanel", isTaken);
}

}

void PermitView::InitTaskPanel()
{
    if (m_curIndex != Page::Tasks)
        return;
    QuestList tasks = PassInfo::GetWeekTaskList();
    std::ranges::copy(Player().PassInfo->GetDayTaskListByCache(), std::back_inserter(tasks));
    // Tasks in the same state are ordered by id. The sort itself is not stable, so without the id
    // equal rows could change places between refreshes.
    std::ranges::sort(tasks, {}, [](const QuestConfig* quest) { return std::pair(StateOf(*quest), quest->Id); });
    RefreshView(Bind().Panel(
        "TaskPanel",
        Bind().List("TaskVScrollRect", tasks, TaskRow).Animated(false).InPlace(std::exchange(m_taskRefresh, true))));
}

void PermitView::OnViewTaskVScrollRectGetBtnGoClicked(const UIGridClickedData& info)
{
    const QuestConfig& quest = *Tables().GetQuest(info.SerialNumber);
    // The state is worked out again at the click, so a row drawn before a change cannot pay out on
    // its old state.
    if (StateOf(quest) != TaskState::Claimable)
        return;
    Player().PassInfo->GetTaskReward(quest.Id);
    Player().OnGetResource(ResourceType::PassExp, quest.Count, GainSource::Pass);
    // The experience is already granted; the flight is only for show and is not waited for. The
    // position is read before InitTaskPanel refills the list.
    FlyExpAsync(info.Sender->WorldPosition()).Forget();
    InitTaskPanel();
    InitTaskProgress();
    InitToggleBtn();
}

Task<> PermitView::FlyExpAsync(Vec2 origin)
{
    const auto coin = co_await TemplateCache::Get().LoadAsync("PassExpCoin");
    // Loading may outlast the view, and the lookups below need its children.
    if (IsDestroyed())
        co_return;
    CommonUtils::FlyWithPrefab(Child("Pool"), {}, coin->Prototype(), Child("Title/TargetImg").WorldPosition(), origin,
                               false, 1, ResourceType::PassExp);
}

}
