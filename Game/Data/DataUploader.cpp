#include "Game/Data/DataUploader.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Net/GameNetManager.h"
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
    if (!m_settlement.Changed(store))
        return;
    if (!m_stopped && std::ranges::find(m_needPost, &store, &Ref<GameData>::Get) == m_needPost.end())
        m_needPost.emplace_back(store);
}

void DataUploader::Settle(const std::vector<std::string>& orderIds)
{
    if (m_stopped || !m_settlement.Granted(orderIds))
        return;
    Scheduler::Get().Post([self = Ref<DataUploader>(*this)] {
        if (self)
            self->m_settlement.GrantOver();
    });
}

void DataUploader::Stop()
{
    m_stopped = true;
    ClearQueue();
    m_settlement.Stop();
}

Task<> DataUploader::StartPostDataTickerAsync()
{
    while (!m_stopped)
    {
        if (!Unsettled().empty())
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
    if (text.empty())
    {
        // The text that was handed out last is on the back end already.
        if (OrderRecord::Awaits(dataName))
            Guarded([&] { OrderRecord::Confirmed(dataName, store->Serialize().ToJson()); });
        co_return;
    }

    int status = HttpStatus::InternalServerError;
    while (!m_stopped)
    {
        status = OrderRecord::MaySend(dataName, text) ? co_await TrySaveAsync(dataName, text)
                                                      : HttpStatus::InternalServerError;
        if (m_stopped || status == HttpStatus::Ok || status == HttpStatus::ContentTooLarge)
            break;
        co_await PauseAfterFailureAsync();
        if (!store)
            break;
        // Goods granted meanwhile leave only with their orders, in the batch that settles them.
        if (!Unsettled().empty())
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
        OrderRecord::Confirmed(dataName, text);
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
            if (!store || m_settlement.HeldBack(store->GetDataName()))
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
        const std::vector<std::string> settles = Unsettled();
        const int status =
            Settlement::MaySend(texts) ? co_await TrySaveAllAsync(texts, settles) : HttpStatus::InternalServerError;
        if (m_stopped)
            break;
        const Settlement::Step step = m_settlement.Answered(status, texts, settles);
        if (!step.TooLarge.empty())
            TellTooLarge(step.TooLarge);
        if (step.Then == Settlement::Next::Done)
            break;
        if (step.Then == Settlement::Next::Pause)
            co_await PauseAfterFailureAsync();
    }
    ReleaseGame();
}

Task<> DataUploader::PauseAfterFailureAsync()
{
    HoldGame();
    co_await Delay(RetryMilliseconds, TimeBase::Real);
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
