/*
 * Pays out the challenge's tasks and chests, singly or all at once. Each path tests what can be
 * claimed, marks it with IsGet, saves, grants the reward and refills the screen. The button that
 * takes everything judges chests by m_finishCount, which only a refill brings up to date.
 */
#include "Game/Views/Activities/SevenChallengeView.h"

#include "Game/Data/Activities/SevenChallengeInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Grants.h"
#include "Game/Views/Rewards/AssetTipsView.h"

namespace Game::inline Views
{

void SevenChallengeView::OnViewTaskVScrollRectGetBtnGoClicked(const UIGridClickedData& info)
{
    // The serial number is the task's id, set when the row was built, and not its place in the
    // sorted list.
    TaskData& task = Player().SevenChallengeInfo->TaskList.At(info.SerialNumber);
    if (!Player().SevenChallengeInfo->CanClaim(task))
        return;
    CommonUtils::GetAsset(task.QuestConfig->Asset, task.QuestConfig->Count, GainSource::SevenChallenge);
    task.IsGet = true;
    OnClaimed();
}

void SevenChallengeView::OnViewChestGridClickBtnGoClicked(const UIGridClickedData& info)
{
    ChestData& chest = Player().SevenChallengeInfo->ChestRewardList.At(info.SerialNumber);
    if (chest.IsGet)
        return;
    // A chest that cannot be claimed yet answers a press by showing what it holds, next to the
    // pressed control.
    if (!Player().SevenChallengeInfo->CanClaim(chest))
        return Screens().OpenView<AssetTipsView>(AssetTipsViewData(chest.Config->AssetType, info.Sender));
    CommonUtils::GetAsset(chest.Config->AssetType, chest.Config->Count, GainSource::SevenChallenge);
    chest.IsGet = true;
    OnClaimed();
}

void SevenChallengeView::OnClaimed()
{
    Player().SevenChallengeInfo->Save();
    // Keeps the list where the player left it, and recounts the claimed tasks that decide which
    // chests open.
    RefreshViewData(true);
    Events().Broadcast(GameDataEvents::REFRESH_MAIN_RED);
}

void SevenChallengeView::OnViewOnekeyBtnClicked()
{
    SevenChallengeInfo& challenge = *Player().SevenChallengeInfo;
    OrderedMap<ResourceType, double> amounts;
    for (auto& [id, task] : challenge.TaskList)
    {
        if (!challenge.CanClaim(task))
            continue;
        // Rewards of one kind are added up, so two tasks of 50 each are granted as a single 100.
        amounts.FindOrAdd(static_cast<ResourceType>(task.QuestConfig->Asset)) += task.QuestConfig->Count;
        task.IsGet = true;
    }

    // A chest that these tasks have just opened lights up, and waits for the next press.
    for (auto& [id, chest] : challenge.ChestRewardList)
    {
        // The count dates from the last refill. If it was 4 and the loop above claimed two more
        // tasks, a chest that needs 5 is still passed over.
        if (chest.IsGet || chest.Config->Num > m_finishCount)
            continue;
        amounts.FindOrAdd(static_cast<ResourceType>(chest.Config->AssetType)) += chest.Config->Count;
        chest.IsGet = true;
    }
    challenge.Save();
    if (amounts.empty())
        return;
    CommonUtils::GetAssets(amounts, GainSource::SevenChallenge);
    RefreshViewData(true);
}

}
