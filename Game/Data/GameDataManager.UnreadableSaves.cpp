#include "Game/Data/GameDataManager.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Utility/LoadingTips.h"
#include "Game/Views/Common/MsgBoxView.h"

namespace Game::inline Data
{
namespace
{

/// Answers once the back end has confirmed; a failure is a network one, and is shown as such.
Task<> SaveUntilConfirmedAsync(std::string dataName, std::string text, double retryMilliseconds)
{
    while (!co_await GameNetManager::Instance()->SaveData(dataName, text))
    {
        CommonUtils::LoadingViewTips(Word("NetError"));
        co_await Delay(retryMilliseconds, TimeBase::Real);
    }
}

}

Task<> GameDataManager::SettleUnreadableSaveAsync(UnreadableSave unreadable)
{
    const Completion<bool> afresh;
    const auto answer = [afresh](bool value) { return [afresh, value] { afresh.TrySetResult(value); }; };
    // A tap beside the box tries again, which loses nothing.
    Screens().OpenView<MsgBoxView>(MsgBoxViewData(Format(Word("UnreadableSave"), unreadable.DataName),
                                                  Word("StartAfresh"), {this, answer(true)}, Word("TryAgain"),
                                                  {this, answer(false)}));
    CommonUtils::LoadingViewBehindViews(true);
    const bool startAfresh = co_await afresh.GetTask();
    CommonUtils::LoadingViewBehindViews(false);
    if (!startAfresh)
        co_return;

    // The text goes aside before the store is cleared, so that a failure between the two loses nothing.
    const std::string keptName = Format("{0}.unreadable.{1}", unreadable.DataName, Now().ToString());
    co_await SaveUntilConfirmedAsync(keptName, unreadable.Text, RetryMilliseconds);
    Log::Warning(Format("The save of {0} could not be read; it is kept on the back end as {1}, and {0} starts afresh",
                        unreadable.DataName, keptName));
    co_await SaveUntilConfirmedAsync(unreadable.DataName, ClearedText, RetryMilliseconds);
}

}
