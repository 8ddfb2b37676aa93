#include "Game/Data/DataUploader.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/OrderJournal.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Common/NetTipsView.h"
#include "Game/Views/Main/MainBottomView.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr int FramesBetweenUploads = 2;
constexpr double RetryMilliseconds = 1000;

Task<int> TrySaveAsync(std::string dataName, std::string text)
{
    try
    {
        co_return co_await GameNetManager::Instance()->SaveDataStatus(dataName, text);
    }
    catch (const std::exception& failure)
    {
        Log::Info(Format("Cannot upload {0}: {1}", dataName, failure.what()));
        co_return HttpStatus::InternalServerError;
    }
}

Task<int> TrySaveAllAsync(OrderedMap<std::string, std::string> texts, std::vector<std::string> settles)
{
    try
    {
        co_return co_await GameNetManager::Instance()->SaveAllData(std::move(texts), std::move(settles));
    }
    catch (const std::exception& failure)
    {
        Log::Info(Format("Cannot upload the stores that settle orders: {0}", failure.what()));
        co_return HttpStatus::InternalServerError;
    }
}

/// The orders of this device keep what the back end cannot.
bool IsJournaled()
{
    return !GameNetManager::Instance()->SettlesOrders();
}

}

void DataUploader::Queue(GameData& store)
{
    if (IsJournaled())
        OrderJournal::Get().NoteSaved(store.GetDataName());
    if (!m_stopped && std::ranges::find(m_needPost, &store, &Ref<GameData>::Get) == m_needPost.end())
        m_needPost.emplace_back(store);
}

void DataUploader::Settle(const std::vector<std::string>& orderIds)
{
    if (!IsJournaled() && !m_stopped)
        m_settles.insert(m_settles.end(), orderIds.begin(), orderIds.end());
}

void DataUploader::Stop()
{
    m_stopped = true;
    ClearQueue();
    // The back end still lists them, and the next start grants them again.
    m_settles.clear();
}

Task<> DataUploader::StartPostDataTickerAsync()
{
    while (!m_stopped)
    {
        if (!m_settles.empty())
        {
            m_posting = true;
            co_await PostSettlementAsync();
            m_posting = false;
        }
        else if (!m_needPost.empty())
        {
            const Ref<GameData> store = m_needPost.front();
            m_needPost.pop_front();
            m_posting = true;
            co_await PostDataToServerAsync(store);
            m_posting = false;
        }
        if (!m_stopped)
            co_await DelayFrames(FramesBetweenUploads);
    }
    ReleaseGame();
}

Task<> DataUploader::PostDataToServerAsync(Ref<GameData> store)
{
    const std::string dataName = store->GetDataName();
    std::string text;
    try
    {
        text = store->GetLocalData();
    }
    catch (const std::exception& failure)
    {
        Log::Error(Format("Cannot save {0}: {1}", dataName, failure.what()));
    }
    const bool journaled = IsJournaled();
    if (text.empty())
    {
        // The text that was handed out last is on the back end already.
        if (journaled && OrderJournal::Get().Awaits(dataName))
            Guarded([&] { OrderJournal::Get().Confirmed(dataName, store->Serialize().ToJson()); });
        co_return;
    }

    int status = HttpStatus::InternalServerError;
    while (!m_stopped)
    {
        status = !journaled || OrderJournal::Get().Sending(dataName, text) ? co_await TrySaveAsync(dataName, text)
                                                                           : HttpStatus::InternalServerError;
        if (m_stopped || status == HttpStatus::Ok || status == HttpStatus::ContentTooLarge)
            break;
        HoldGame();
        co_await Delay(RetryMilliseconds, TimeBase::Real);
    }
    if (status == HttpStatus::Ok && journaled)
        OrderJournal::Get().Confirmed(dataName, text);
    else if (status == HttpStatus::ContentTooLarge)
        TellTooLarge(dataName);
    ReleaseGame();
}

Task<> DataUploader::PostSettlementAsync()
{
    // Kept from one try to the next, each store at its newest, so that a retry never leaves one behind.
    OrderedMap<std::string, std::string> texts;
    while (!m_stopped)
    {
        for (const Ref<GameData>& store : std::exchange(m_needPost, {}))
        {
            if (!store)
                continue;
            try
            {
                if (std::string text = store->GetLocalData(); !text.empty() || !texts.Contains(store->GetDataName()))
                    texts.Set(store->GetDataName(), text.empty() ? store->Serialize().ToJson() : std::move(text));
            }
            catch (const std::exception& failure)
            {
                Log::Error(Format("Cannot save {0}: {1}", store->GetDataName(), failure.what()));
            }
        }
        const std::vector<std::string> settles = m_settles;
        const int status = co_await TrySaveAllAsync(texts, settles);
        if (m_stopped)
            break;
        if (status == HttpStatus::Ok)
        {
            Forget(settles);
            break;
        }
        if (status == HttpStatus::ContentTooLarge && !texts.empty())
        {
            // The largest is the likeliest to be too large on its own; the goods in the others still arrive.
            const auto largest =
                std::ranges::max_element(texts, {}, [](const auto& entry) { return entry.second.size(); });
            const std::string dataName = largest->first;
            texts.Erase(dataName);
            TellTooLarge(dataName);
            continue;
        }
        if (status == HttpStatus::Conflict || status == HttpStatus::NotFound)
        {
            // Not an order that a save can settle: the stores go on without it, and the back end keeps it as it is.
            Log::Error(Format("The back end settles none of the orders {0}, and the stores are saved without them",
                              Join(settles, ", ")));
            Forget(settles);
            continue;
        }
        HoldGame();
        co_await Delay(RetryMilliseconds, TimeBase::Real);
    }
    ReleaseGame();
}

void DataUploader::Forget(const std::vector<std::string>& orderIds)
{
    std::erase_if(m_settles, [&](const std::string& id) { return std::ranges::find(orderIds, id) != orderIds.end(); });
}

void DataUploader::TellTooLarge(const std::string& dataName)
{
    Log::Error(Format("The back end refuses the text of {0} as too large; the other stores are still saved", dataName));
    if (m_toldTooLarge.insert(dataName).second)
        Screens().OpenView<MsgBoxView>(MsgBoxViewData(Word("SaveTooLarge", dataName)));
}

void DataUploader::HoldGame()
{
    m_failing = true;
    Screens().OpenView<NetTipsView>(NetTipsViewData(Word("NetDisconnect")), {this, &DataUploader::OnNoticeOpened});
}

void DataUploader::OnNoticeOpened()
{
    // The notice may have waited its turn for longer than the trouble lasted.
    if (m_failing && !m_stopped)
        Clock::Get().SetTimeScale(0);
    else
        ReleaseGame();
}

void DataUploader::ReleaseGame()
{
    m_failing = false;
    Clock::Get().SetTimeScale(GetTimeScale());
    Screens().CloseView<NetTipsView>();
}

double DataUploader::GetTimeScale()
{
    const Ref<MainBottomView> tabBar = Screens().GetOpenedView<MainBottomView>();
    return tabBar ? tabBar->GetTimeScale() : 1;
}

}
