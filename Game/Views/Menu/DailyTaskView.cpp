/*
 * Lists the daily quests and claims the finished ones, with or without an advertisement.
 * RefreshViewData collects the daily ids, sorts them and has TaskRow describe a row from the quest
 * table and DailyTaskInfo. A touch on a row's button claims the task directly or after a rewarded
 * ad, and then gems fly from the row. Changes in tasks, quests or the day rebuild the list without
 * the opening animation.
 */
#include "Game/Views/Menu/DailyTaskView.h"

#include "Framework/Runtime/UI/Lists/UIScrollRect.h"
#include "Game/Ad/AdManager.h"
#include "Game/BattleLogic/TemplateCache.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Quests/DailyTaskInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/FlyEffects.h"

#include <algorithm>

namespace Game::inline Views
{
namespace
{

constexpr int AdPlacement = 9;

bool IsTaken(int id)
{
    return Player().DailyTaskInfo->GetDailyTaskGotById(id);
}

bool IsFinished(int id)
{
    return Player().DailyTaskInfo->DailyTaskIsFinshWithOutAd(id);
}

bool IsClaimable(int id)
{
    return IsFinished(id) && !IsTaken(id);
}

Binding TaskRow(int id)
{
    const QuestConfig& quest = *Tables().GetQuest(id);
    const int counter = Player().DailyTaskInfo->GetDailyTaskCurValue(quest.ActiveId);
    const bool isAd = quest.Ad == 1;
    // The serial carries the quest id to the button handler. A finished quest shows its maximum
    // whatever the counter says: with a maximum of 5 and a counter of 7 the name ends in (5/5).
    return Bind()
        .Serial(id)
        .Text("_NameTxt", Format("{0}({1}/{2})", quest.Title, IsFinished(id) ? quest.Max : counter, quest.Max))
        .Text("_CountTxt", ToText(quest.Count))
        .Image("_ResImg", Player().GetResIcon(quest.Asset).IconName)
        .Text("_GetTxt", isAd ? "" : Word("GetReward"))
        .Text("_SliderTxt", IsFinished(id) || IsTaken(id) ? Word("Finished") : "")
        .Slider("_Slider", Ratio(counter, quest.Max))
        .Show("_AdGrayGameObj", isAd && !IsClaimable(id))
        .Show("_AdGameObj", isAd && IsClaimable(id))
        .Show("_FinishedGameObj", IsTaken(id))
        .Image("GetBtn", isAd ? "ui_btn_02" : "ui_btn_01")
        .Gray(!IsClaimable(id));
}

Task<> FlyMainLineGemAsync(Vec2 origin)
{
    co_await TemplateCache::Get().LoadAsync("GemCoin");
    CommonUtils::TopFlyDiamond(origin, true);
}

}

DORVO_COMPONENT(DailyTaskView);

void DailyTaskView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewDailyVScrollRectGetBtnClicked);
}

void DailyTaskView::OnViewOpenAnimationBegin()
{
    for (const auto event :
         {GameDataEvents::DAILY_TASK_CHANGED, GameDataEvents::QUEST_CHANGED, GameDataEvents::DAY_SPAN})
        SubscribeView(event, {this, &DailyTaskView::OnTasksChanged});
    RefreshViewData(true);
}

void DailyTaskView::RefreshViewData(bool animation)
{
    std::vector<int> ids;
    for (const auto& [id, quest] : Tables().GetQuestConfig())
    {
        if (quest.Type == QuestType::DailyTask)
            ids.push_back(id);
    }
    // False sorts before true, so claimable 7 gives (false, false, 7), unfinished 3 (false, true,
    // 3) and taken 1 (true, true, 1): the list reads 7, 3, 1.
    std::ranges::sort(ids, {}, [](int id) { return std::tuple(IsTaken(id), !IsClaimable(id), id); });
    RefreshView(Bind().List("DailyVScrollRect", ids, TaskRow).Animated(animation).InPlace(!animation));
}

void DailyTaskView::OnViewDailyVScrollRectGetBtnClicked(int index)
{
    const auto& list = Child<UIScrollRect>("DailyVScrollRect");
    const int id = list.GetDatas()->Datas.at(index).SerialNumber;
    if (!IsClaimable(id))
        return;

    const Ref<SceneObject> cell = list.CellOf(index);
    // Taken before the claim, which may reorder the rows. Without a cell for the row, the view's
    // own position is the start.
    const Vec2 origin = (cell ? cell->Require("_ResImg") : Node()).WorldPosition();
    if (Tables().GetQuest(id)->Ad != 1)
    {
        Player().DailyTaskInfo->GetDailyTask(id);
        return FlyMainLineGemAsync(origin).Forget();
    }
    // Holds copies and not this view, so the reward does not depend on the view still being open
    // when the ad ends.
    const auto onWatched = [id, origin](bool earned) {
        if (!earned)
            return;
        Player().DailyTaskInfo->AdFinished(id);
        FlyMainLineGemAsync(origin).Forget();
    };
    Ads().ShowRewardedAd(Unowned{onWatched}, AdPlacement);
}

}
