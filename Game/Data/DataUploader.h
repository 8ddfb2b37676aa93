#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Data/GameData.h"

#include <deque>

namespace Game::inline Data
{

/// Sends changed stores to the back end, one at a time and oldest first. While the back end cannot be reached the game
/// stands still behind a notice, so that the player earns nothing that could be lost.
class DataUploader : public Object
{
public:
    /// Does nothing for a store that is already waiting.
    void Queue(GameData& store);
    void ClearQueue() { m_needPost.clear(); }

    /// Runs until Stop.
    Task<> StartPostDataTickerAsync();

    /// For good: what is waiting is dropped, and no further request is made.
    void Stop();
    bool IsStopped() const { return m_stopped; }
    bool IsBusy() const { return m_posting || !m_needPost.empty(); }

private:
    Task<> PostDataToServerAsync(Ref<GameData> store);
    void HoldGame();
    void OnNoticeOpened();
    void ReleaseGame();
    static double GetTimeScale();

    std::deque<Ref<GameData>> m_needPost;
    bool m_stopped = false;
    bool m_posting = false;
    bool m_failing = false;
};

}
