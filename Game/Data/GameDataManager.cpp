/*
 * Brings the player's stores up from the back end's texts and passes their changes to the
 * uploader. Startup waits for LoadServerDataAsync, which repeats LoadAllDataAsync and LoadAll
 * until every store is readable, and only then starts the upload ticker, computes the hero's stats
 * and catches up on missed days. A failed request is retried after a delay, while an unreadable
 * save goes to the player first. The debug erasures at the end stop the uploader before they
 * write.
 */
#include "Game/Data/GameDataManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Activities/ActivityInfo.h"
#include "Game/Data/DataUploader.h"
#include "Game/Data/GameData.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Mine/MineInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/Orders/OrderJournal.h"
#include "Game/Purchase/Orders/OrderRecord.h"
#include "Game/Utility/LoadingTips.h"

#include <algorithm>

namespace Game::inline Data
{

const std::string GameDataManager::ClearedText = "\"\"";

namespace
{

/// Answers false, with a line in the log, when the store's saved text cannot be read. A new store that cannot be made
/// is no fault of the save, and throws.
bool LoadServerData(const OrderedMap<std::string, std::string>& allData, GameData& gameData)
{
    const std::string* text = allData.Find(gameData.GetDataName());
    try
    {
        // A missing text, an empty one and ClearedText all count as no save; so does JSON without
        // members, below. Each of them falls through to Initialize.
        const bool saved = text && !text->empty() && *text != GameDataManager::ClearedText;
        if (const JsonData data = saved ? JsonData::Parse(*text) : JsonData();
            !data.IsNone() && !data.Members().empty())
        {
            gameData.LoadServerData(data);
            return true;
        }
    }
    catch (const std::exception& failure)
    {
        Log::Info(Format("Cannot load {0}: {1}", gameData.GetDataName(), failure.what()));
        return false;
    }

    // This has a try of its own so that the failure is thrown on to the load loop, which retries,
    // and is not reported as an unreadable save.
    try
    {
        gameData.Initialize();
        return true;
    }
    catch (const std::exception& failure)
    {
        throw Error(Format("Cannot make a new {0}: {1}", gameData.GetDataName(), failure.what()));
    }
}

}

Task<> GameDataManager::Startup()
{
    Events().Subscribe(GameDataEvents::GAME_DATA_CHANGED, {this, &GameDataManager::OnLocalDataChanged});
    co_await LoadServerDataAsync();
    Uploader().StartPostDataTickerAsync().Forget();

    // PROP_CHANGE has no handler here until the stores are loaded, so the first computation of the
    // stats is called directly.
    HeroInfo->HeroPropInfo.RefreshHeroProp();

    // Research speeds the pickaxes up, so those regained while away are counted once the stats are known.
    MineInfo->UpdatePixCount();

    Events().Subscribe(GameDataEvents::PROP_CHANGE, {this, &GameDataManager::OnPropChanged});
    Events().Subscribe(GameDataEvents::MAINLINE_CHANGED, {this, &GameDataManager::OnProgressChanged});
    Events().Subscribe(GameDataEvents::LEVEL_BATTLE_PASS, {this, &GameDataManager::OnProgressChanged});
    // The catch-up runs after the subscriptions, so that changes the stores announce while rolling
    // over reach the handlers.
    CatchUpDays();
    CatchUpSixClocks();
    Events().Broadcast(GameDataEvents::LOADING_CHANGED, 0.4F);
}

Task<> GameDataManager::Shutdown()
{
    // The event bus may already be gone at shutdown.
    if (const auto events = EventBus::Instance())
        events->Unsubscribe(GameDataEvents::GAME_DATA_CHANGED, {this, &GameDataManager::OnLocalDataChanged});
    co_return;
}

Task<> GameDataManager::LoadServerDataAsync()
{
    // Each pass ends in one of three ways: all stores loaded, a save for the player to settle
    // followed by an immediate new load, or a failure followed by the network tip and a wait.
    while (true)
    {
        std::optional<UnreadableSave> unreadable;
        try
        {
            const SavedTexts saved = co_await LoadAllDataAsync();
            unreadable = saved.TooLarge;
            if (saved.AllData)
            {
                unreadable = LoadAll(*saved.AllData);
                if (!unreadable)
                    co_return;
            }
        }
        catch (const std::exception& failure)
        {
            Log::Info(failure.what());
            // Stores that were only partly loaded must not remain. The wait comes after the
            // handler because C++ allows no co_await inside one.
            DestroyStores();
        }
        if (unreadable)
        {
            // No network fault: trying again every second would get the same answer for ever.
            co_await SettleUnreadableSaveAsync(std::move(*unreadable));
            continue;
        }
        CommonUtils::LoadingViewTips(Word("NetError"));
        co_await Delay(RetryMilliseconds, TimeBase::Real);
    }
}

// Asks for all saves at once and falls back to one request a store only on ContentTooLarge. An
// answer with neither field set makes the caller try again.
Task<GameDataManager::SavedTexts> GameDataManager::LoadAllDataAsync()
{
    auto response = co_await GameNetManager::Instance()->LoadAllData();
    if (response.StatusCode == HttpStatus::Ok)
    {
        if (!response.Data || !response.Data->AllData)
            throw Error("The back end's answer holds no saves");
        co_return {std::move(response.Data->AllData)};
    }
    if (response.StatusCode != HttpStatus::ContentTooLarge)
        co_return {};

    // The stores are made only to learn their names, and are gone again before the requests begin.
    CreateStores();
    std::vector<std::string> names;
    for (const Ref<GameData>& store : AllStores())
        names.push_back(store->GetDataName());
    DestroyStores();
    OrderedMap<std::string, std::string> allData;
    for (const std::string& name : names)
    {
        const auto save = co_await GameNetManager::Instance()->LoadData(name);
        // NotFound means never saved only if this back end does not answer unsaved stores as
        // empty. If it does, NotFound falls through to the last branch and counts as a failed
        // request.
        const bool neverSaved = save.StatusCode == HttpStatus::NotFound
                                    ? !GameNetManager::Instance()->AnswersUnsavedAsEmpty()
                                    : save.StatusCode == HttpStatus::Ok && save.Data && save.Data->Data.empty();
        // Left out, as the whole load leaves it out.
        if (neverSaved)
            continue;
        if (save.StatusCode == HttpStatus::Ok && save.Data)
            allData.Set(name, save.Data->Data);
        else if (save.StatusCode == HttpStatus::ContentTooLarge)
            co_return {.TooLarge = UnreadableSave{.DataName = name, .TooLarge = true}};
        else
            co_return {};
    }
    co_return {std::move(allData)};
}

std::optional<GameDataManager::UnreadableSave> GameDataManager::LoadAll(
    const OrderedMap<std::string, std::string>& allData)
{
    // A replayed text that cannot be read goes aside, and the load begins again without it: what the store read of it
    // before it failed must not stay.
    while (true)
    {
        // Each attempt makes new stores, so nothing queued in an earlier attempt may carry over.
        Uploader().ClearQueue();
        CreateStores();
        // Goods of orders that were granted, and whose stores the back end never confirmed, come back from the record
        // of orders.
        OrderedMap<std::string, std::string> saved = allData;
        // Replay works on the copy, so allData still holds the back end's own texts for the answer
        // below.
        const auto [replayed, settles] = OrderRecord::Texts().Replay(saved);
        // The search loads the stores as it goes and stops at the first that refuses its text;
        // reaching the end means all are loaded.
        const auto refused = std::ranges::find_if(
            AllStores(), [&](const Ref<GameData>& store) { return !LoadServerData(saved, *store); });
        if (refused == AllStores().end())
        {
            CheckSavedTables();
            // Texts that hold the goods of orders still unsettled leave only with those orders.
            Uploader().Settle(settles);
            // Replayed stores may differ from what the back end holds, so they are queued for
            // upload.
            for (const std::string& dataName : replayed)
                OnLocalDataChanged(dataName);
            return std::nullopt;
        }

        // The name is copied because the store it comes from is destroyed on the next line.
        const std::string dataName = (*refused)->GetDataName();
        DestroyStores();
        // If the refused text was a replayed one, it is dropped and the loop loads the back end's
        // text instead. Should that fail too, the store is no longer among the replayed, and its
        // text is returned as unreadable.
        const std::optional<std::string> text = std::ranges::find(replayed, dataName) != replayed.end()
                                                    ? OrderRecord::Texts().DropUnsaved(dataName)
                                                    : std::nullopt;
        if (!text)
            return UnreadableSave{dataName, allData.Contains(dataName) ? allData.At(dataName) : ""};
        Log::Error(Format("The text of {0} that this device kept for its orders cannot be read, and the back end's is "
                          "used; that text is {1}",
                          dataName, KeepOnDevice(dataName, *text)));
    }
}

DataUploader& GameDataManager::Uploader()
{
    // Made on first use; until then IsUploading finds no uploader and answers false.
    if (!m_uploader)
        m_uploader = New<DataUploader>();
    return *m_uploader;
}

void GameDataManager::OnLocalDataChanged(const std::string& dataName)
{
    // A change announced under a name that has no store is ignored.
    if (const Checked<GameData> store = FindGameData(dataName))
        Uploader().Queue(*store);
}

void GameDataManager::StopUploadData()
{
    Uploader().Stop();
}

bool GameDataManager::IsUploading() const
{
    return m_uploader && m_uploader->IsBusy();
}

Task<bool> GameDataManager::GMClearGameData(std::string gameDataName)
{
    StopUploadData();
    // An upload that is under way must not arrive after the erasure.
    if (IsUploading())
        co_await WaitUntil([this] { return !IsUploading(); });
    co_return co_await GameNetManager::Instance()->SaveData(gameDataName,
                                                            FindGameData(gameDataName) ? ClearedText : "");
}

Task<bool> GameDataManager::GMClearAllGameDataAsync()
{
    // Uploads that are already stopped, as after an earlier erasure, make this answer false
    // without erasing anything.
    if (Uploader().IsStopped())
        co_return false;
    // Texts left in the record of orders would be replayed over the erased saves at the next load.
    OrderRecord::Texts().Clear();
    bool cleared = true;
    // One failed erasure makes the answer false, but the remaining stores are still erased.
    for (const Ref<GameData>& store : AllStores())
        cleared &= co_await GMClearGameData(store->GetDataName());
    co_return cleared;
}

void GameDataManager::OnProgressChanged()
{
    ActivityInfo->UpdateActivityInfo();
}

}
