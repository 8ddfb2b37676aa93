#pragma once

#include "Game/BattleLogic/Dungeons/Dungeon.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The dungeon tab: a card for each dungeon, and the time until the keys are refilled. It takes no key; a run does
/// that when it pays.
class DungeonView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;
    void OnViewClosed() override;

    void OnChallenge(const Dungeon& dungeon);
    void OnTips(const Dungeon& dungeon);
    void OnPrevious(const Dungeon& dungeon) { PickLevel(dungeon, m_levels.At(dungeon.Key) - 1); }
    void OnNext(const Dungeon& dungeon) { PickLevel(dungeon, m_levels.At(dungeon.Key) + 1); }
    void OnKeyEarned(const Dungeon& dungeon);

    void InitView();
    void RefreshCards();
    void RefreshCard(const Dungeon& dungeon);
    void PickLevel(const Dungeon& dungeon, int level);
    void StartRun(const Dungeon& dungeon);
    void StartRecoverTicker();
    void RefreshTime();

    /// The level that each card shows, by its dungeon's key.
    OrderedMap<ResourceType, int> m_levels;
};

}
