#include "Game/Data/DataUploader.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Net/GameNetManager.h"
#include "Game/Purchase/OrderJournal.h"
#include "Game/Views/Common/NetTipsView.h"
#include "Game/Views/Main/MainBottomView.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr int FramesBetweenUploads = 2;
constexpr double RetryMilliseconds = 1000;

Task<bool> TrySaveAsync(std::string dataName, std::string text)
{
    try
    {
        co_return co_await GameNetManager::Instance()->SaveData(dataName, text);
    }
    catch (const std::exception& failure)
    {
        Log::Info(Format("Cannot upload {0}: {1}", dataName, failure.what()));
        co_return false;
    }
}

}

void DataUploader::Queue(GameData& store)
{
    OrderJournal::Get().NoteSaved(store.GetDataName());
    if (!m_stopped && std::ranges::find(m_needPost, &store, &Ref<GameData>::Get) == m_needPost.end())
        m_needPost.emplace_back(store);
}

void DataUploader::Stop()
{
    m_stopped = true;
    ClearQueue();
}

Task<> DataUploader::StartPostDataTickerAsync()
{
    while (!m_stopped)
    {
        if (!m_needPost.empty())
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
    OrderJournal& orders = OrderJournal::Get();
    if (text.empty())
    {
        // The text that was handed out last is on the back end already.
        if (orders.Awaits(dataName))
            Guarded([&] { orders.Confirmed(dataName, store->Serialize().ToJson()); });
        co_return;
    }

    bool saved = false;
    while (!m_stopped && !(saved = orders.Sending(dataName, text) && co_await TrySaveAsync(dataName, text)) &&
           !m_stopped)
    {
        HoldGame();
        co_await Delay(RetryMilliseconds, TimeBase::Real);
    }
    if (saved)
        orders.Confirmed(dataName, text);
    ReleaseGame();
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
