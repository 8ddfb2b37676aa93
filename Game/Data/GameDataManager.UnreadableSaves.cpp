#include "Game/Data/GameDataManager.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Utility/LoadingTips.h"
#include "Game/Views/Common/MsgBoxView.h"

namespace Game::inline Data
{
namespace
{

/// One name for each store, so that starting afresh again replaces the copy instead of adding one.
constexpr std::string_view KeptCopySuffix = ".unreadable";

/// Answers once the back end has stored the text or refused it as too large; other failures are network ones, and are
/// shown as such.
Task<int> SaveUntilAnsweredAsync(std::string dataName, std::string text, double retryMilliseconds)
{
    while (true)
    {
        const int status = co_await GameNetManager::Instance()->SaveDataStatus(dataName, text);
        if (status == HttpStatus::Ok || status == HttpStatus::ContentTooLarge)
            co_return status;
        CommonUtils::LoadingViewTips(Word("NetError"));
        co_await Delay(retryMilliseconds, TimeBase::Real);
    }
}

}

std::string GameDataManager::KeepOnDevice(const std::string& dataName, const std::string& text)
{
    const std::string& folder = Runtime::Current().Settings().DataFolder;
    if (folder.empty())
        return "lost: this game keeps no files";
    const std::string path = folder + "/" + dataName + std::string(KeptCopySuffix);
    if (!Guarded([&] { Files::WriteAtomically(path, text); }))
        return "lost: it cannot be written to " + path;
    return path;
}

Task<bool> GameDataManager::AskToStartAfreshAsync(std::string message)
{
    const Completion<bool> afresh;
    const auto answer = [afresh](bool value) { return [afresh, value] { afresh.TrySetResult(value); }; };
    // A tap beside the box tries again, which loses nothing.
    Screens().OpenView<MsgBoxView>(
        MsgBoxViewData(message, Word("StartAfresh"), {this, answer(true)}, Word("TryAgain"), {this, answer(false)}));
    CommonUtils::LoadingViewBehindViews(true);
    const bool startAfresh = co_await afresh.GetTask();
    CommonUtils::LoadingViewBehindViews(false);
    co_return startAfresh;
}

Task<> GameDataManager::SettleUnreadableSaveAsync(UnreadableSave unreadable)
{
    const std::string& dataName = unreadable.DataName;
    if (!co_await AskToStartAfreshAsync(Word(unreadable.TooLarge ? "SaveTooLargeToLoad" : "UnreadableSave", dataName)))
        co_return;

    // The text goes aside before the store is cleared, so that a failure between the two loses nothing.
    std::string keptAt;
    if (unreadable.TooLarge)
        keptAt = "lost: it is too large to load";
    else if (const std::string keptName = dataName + std::string(KeptCopySuffix);
             co_await SaveUntilAnsweredAsync(keptName, unreadable.Text, RetryMilliseconds) == HttpStatus::Ok)
        keptAt = "kept on the back end as " + keptName;
    else if (co_await AskToStartAfreshAsync(Word("UnreadableSaveTooLargeToKeep", dataName)))
        keptAt = KeepOnDevice(dataName, unreadable.Text);
    else
        co_return;
    Log::Warning(
        Format("The save of {0} could not be read, and {0} starts afresh; the old text is {1}", dataName, keptAt));
    while (co_await SaveUntilAnsweredAsync(dataName, ClearedText, RetryMilliseconds) != HttpStatus::Ok)
        co_await Delay(RetryMilliseconds, TimeBase::Real);
}

}
