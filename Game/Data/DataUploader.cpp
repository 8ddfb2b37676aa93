#include "Game/Data/DataUploader.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/Orders/OrderJournal.h"
#include "Game/Purchase/Orders/OrderRecord.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Common/NetTipsView.h"
#include "Game/Views/Main/MainBottomView.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr int FramesBetweenUploads = 2;
/// Of real time, so that it passes while the game stands still.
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

}

void DataUploader::Queue(GameData& store)
{
    OrderRecord::Texts().NoteSaved(store.GetDataName());
    // Its goods would arrive without the orders that their grant left unsettled: its newest text stays on the device.
    if (m_heldBack.contains(store.GetDataName()))
    {
        Guarded([&] { OrderRecord::Texts().Sending(store.GetDataName(), store.Serialize().ToJson()); });
        return;
    }
    if (m_grantOpen)
    {
        for (const std::string& orderId : m_granting)
            m_goods[orderId].insert(store.GetDataName());
    }
    if (!m_stopped && std::ranges::find(m_needPost, &store, &Ref<GameData>::Get) == m_needPost.end())
        m_needPost.emplace_back(store);
}

void DataUploader::Settle(const std::vector<std::string>& orderIds)
{
    const std::vector<std::string> settles = OrderRecord::Get().ToSettle(orderIds);
    if (settles.empty() || m_stopped)
        return;
    m_settles.insert(m_settles.end(), settles.begin(), settles.end());
    // The stores that change until the grant's call is over hold its goods.
    m_granting = settles;
    if (!std::exchange(m_grantOpen, true))
        Scheduler::Get().Post([self = Ref<DataUploader>(*this)] {
            if (self)
                self->m_grantOpen = false;
        });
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
    OrderJournal& journal = OrderRecord::Texts();
    if (text.empty())
    {
        // The text that was handed out last is on the back end already.
        if (journal.Awaits(dataName))
            Guarded([&] { journal.Confirmed(dataName, store->Serialize().ToJson()); });
        co_return;
    }

    int status = HttpStatus::InternalServerError;
    while (!m_stopped)
    {
        status =
            journal.Sending(dataName, text) ? co_await TrySaveAsync(dataName, text) : HttpStatus::InternalServerError;
        if (m_stopped || status == HttpStatus::Ok || status == HttpStatus::ContentTooLarge)
            break;
        co_await PauseAfterFailureAsync();
        if (!store)
            break;
        // Goods granted meanwhile leave only with their orders, in the batch that settles them.
        if (!m_settles.empty())
        {
            m_needPost.push_front(store);
            co_return;
        }
        // A retry carries the store as it is now: goods granted meanwhile are in it, and the older text is not.
        Guarded([&] {
            if (std::string newer = store->GetLocalData(); !newer.empty())
                text = std::move(newer);
        });
    }
    if (status == HttpStatus::Ok)
        journal.Confirmed(dataName, text);
    else if (status == HttpStatus::ContentTooLarge)
        TellTooLarge(dataName);
    ReleaseGame();
}

Task<> DataUploader::PostSettlementAsync()
{
    // Kept from one try to the next, each store at its newest, so that a retry never leaves one behind.
    OrderedMap<std::string, std::string> texts;
    OrderJournal& journal = OrderRecord::Texts();
    while (!m_stopped)
    {
        for (const Ref<GameData>& store : std::exchange(m_needPost, {}))
        {
            if (!store || m_heldBack.contains(store->GetDataName()))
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
        const bool maySend =
            std::ranges::all_of(texts, [&](const auto& entry) { return journal.Sending(entry.first, entry.second); });
        const int status = maySend ? co_await TrySaveAllAsync(texts, settles) : HttpStatus::InternalServerError;
        if (m_stopped)
            break;
        if (status == HttpStatus::Ok)
        {
            for (const auto& [dataName, text] : texts)
                journal.Confirmed(dataName, text);
            Forget(settles);
            break;
        }
        if (status == HttpStatus::ContentTooLarge && !texts.empty())
        {
            // The largest is the likeliest to be too large on its own; the goods in the others still arrive.
            const auto largest =
                std::ranges::max_element(texts, {}, [](const auto& entry) { return entry.second.size(); });
            LeaveOut(largest->first, texts);
            continue;
        }
        // A refusal says nothing certain of the orders: only the back end's list of those that wait does.
        if ((status == HttpStatus::Conflict || status == HttpStatus::NotFound) && co_await DropNeedlessAsync(settles))
            continue;
        co_await PauseAfterFailureAsync();
    }
    ReleaseGame();
}

void DataUploader::LeaveOut(std::string dataName, OrderedMap<std::string, std::string>& texts)
{
    texts.Erase(dataName);
    TellTooLarge(dataName);
    // An order is settled only with all of its goods: one whose store cannot be saved stays unsettled, and the stores
    // that hold its other goods stay off the back end, so that the next start grants it once on the texts there.
    std::vector<std::string> stranded;
    for (const std::string& orderId : m_settles)
    {
        if (const auto goods = m_goods.find(orderId); goods != m_goods.end() && goods->second.contains(dataName))
            stranded.push_back(orderId);
    }
    OrderedMap<std::string, std::string> kept;
    for (const std::string& orderId : stranded)
    {
        for (const std::string& held : m_goods[orderId])
        {
            m_heldBack.insert(held);
            texts.Erase(held);
            if (const Checked<GameData> store = Player().FindGameData(held))
                Guarded([&] { kept.Set(held, store->Serialize().ToJson()); });
        }
    }
    if (!stranded.empty())
    {
        Log::Error(Format("The orders {0} stay unsettled, and their goods unsaved, as {1} cannot be saved",
                          Join(stranded, ", "), dataName));
        // Kept on the device until a save can settle them, with whatever the player does meanwhile.
        OrderRecord::Texts().KeepUnsettled(stranded, kept);
        Forget(stranded);
    }
}

Task<bool> DataUploader::DropNeedlessAsync(std::vector<std::string> settles)
{
    std::optional<UnsettledOrdersResponse> listed;
    try
    {
        listed = co_await GameNetManager::Instance()->GetUnsettledOrders();
    }
    catch (const std::exception& failure)
    {
        Log::Info(Format("Cannot ask which orders wait for their goods: {0}", failure.what()));
    }
    if (!listed)
        co_return false;
    std::vector<std::string> needless;
    for (const std::string& orderId : settles)
    {
        if (std::ranges::find(listed->Orders, orderId, &Order::Id) == listed->Orders.end())
            needless.push_back(orderId);
    }
    if (needless.empty())
        co_return false;
    Log::Error(Format("The back end lists none of the orders {0} as waiting for their goods, and the stores are saved "
                      "without them",
                      Join(needless, ", ")));
    Forget(needless);
    co_return true;
}

Task<> DataUploader::PauseAfterFailureAsync()
{
    HoldGame();
    co_await Delay(RetryMilliseconds, TimeBase::Real);
}

void DataUploader::Forget(const std::vector<std::string>& orderIds)
{
    for (const std::string& orderId : orderIds)
        m_goods.erase(orderId);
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
