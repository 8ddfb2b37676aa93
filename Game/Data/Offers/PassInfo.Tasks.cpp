/*
 * Chooses the pass's daily and weekly tasks and tracks which of their rewards were taken. Each day
 * draws up to three daily tasks, whose ids are kept in m_dayTask, while the weekly list is every
 * weekly task in the table. Claims live in the two progress records, but how far a task has come
 * is asked of QuestInfo. NewWeek and NewDay do not save; their callers do.
 */
#include "Game/Data/Offers/PassInfo.h"

#include "Engine/Core/Random.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Quests/QuestInfo.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr size_t TasksADay = 3;

/// A pass task's UpdateCycle.
constexpr int Daily = 1;
constexpr int Weekly = 2;

/// The fields of a task record. The first stays 0, for progress is counted by QuestInfo.
constexpr size_t ProgressField = 1;
constexpr size_t TakenField = 2;

QuestList TasksOfCycle(int cycle)
{
    QuestList tasks = QuestsOfType(QuestType::Pass);
    std::erase_if(tasks, [cycle](const QuestConfig* task) { return task->UpdateCycle != cycle; });
    return tasks;
}

std::vector<int> RandomGetDayTaskList()
{
    QuestList candidates = TasksOfCycle(Daily);
    std::vector<int> drawn;
    // Drawn without repeats, as each pick leaves the candidates. With two daily tasks in the table
    // the day simply has two.
    while (drawn.size() < TasksADay && !candidates.empty())
    {
        const auto pick = candidates.begin() + Random::Get().Range(0, static_cast<int>(candidates.size()));
        drawn.push_back((*pick)->Id);
        candidates.erase(pick);
    }
    return drawn;
}

}

void PassInfo::NewWeek(DateTime monday)
{
    m_curWeekTime = monday.ToFileTime();
    m_weekTaskProgress.Reset({});
    // Writing a 0 creates the entry, so each weekly task is in the record before anything is
    // claimed.
    for (const QuestConfig* task : GetWeekTaskList())
        m_weekTaskProgress.Set(task->Id, TakenField, 0);
}

void PassInfo::NewDay(DateTime today)
{
    m_curDayTime = today.ToFileTime();
    m_dayTask.Reset(RandomGetDayTaskList());
    // The copy starts with all flags at 0. Claims are then marked in the copy, while m_dayTask
    // remains the list of what was drawn.
    m_dayTaskProgress = m_dayTask;
}

QuestList PassInfo::GetWeekTaskList()
{
    return TasksOfCycle(Weekly);
}

QuestList PassInfo::GetDayTaskListByCache() const
{
    QuestList tasks;
    for (const int id : m_dayTask.Ids())
    {
        // A task drawn earlier may have left the table since, and is then skipped.
        if (const Row<QuestConfig> task = Tables().GetQuest(id))
            tasks.push_back(task.Get());
    }
    return tasks;
}

bool PassInfo::IsTaskGotReward(int id) const
{
    return m_weekTaskProgress.IsSet(id, TakenField) || m_dayTaskProgress.IsSet(id, TakenField);
}

void PassInfo::GetTaskReward(int id)
{
    // The quest's row must exist. The cycle picks the record, and only the mark is made here; the
    // reward itself is not granted.
    const bool isWeekly = Tables().GetQuest(id)->UpdateCycle == Weekly;
    (isWeekly ? m_weekTaskProgress : m_dayTaskProgress).Set(id, TakenField);
    Save();
}

std::string PassInfo::GetNewTaskProgress(std::string_view value, int id, int count)
{
    ClaimRecord record(RecordWidth);
    record.Read("a task record", value);
    // Set would append a missing id, so the check keeps foreign tasks out of the text.
    if (record.Contains(id))
        record.Set(id, ProgressField, count);
    return record.Text();
}

bool PassInfo::TaskItemHaveRed(const QuestConfig& quest) const
{
    // A task whose ReceiveDep is 1 pays out only with the paid track. Progress is looked up by
    // ActiveId, not by the task's own Id.
    return !IsTaskGotReward(quest.Id) && (m_bought || quest.ReceiveDep != 1) &&
           Player().QuestInfo->GetQuestPassCount(quest.ActiveId) >= quest.Max;
}

bool PassInfo::TaskHaveRed()
{
    const auto canTake = [this](const QuestConfig* task) { return TaskItemHaveRed(*task); };
    // IsShowPassBtn comes first because it may start a season and draw new tasks, which the lists
    // must already reflect.
    return IsShowPassBtn() &&
           (std::ranges::any_of(GetWeekTaskList(), canTake) || std::ranges::any_of(GetDayTaskListByCache(), canTake));
}

}
