/*
 * Sends earned gold, gems and keys flying across the stage to their counters. Each method waits
 * for its icon's template, makes sure the stage still exists and then hands the flight to
 * CommonUtils::FlyWithPrefab.
 */
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/BattleLogic/TemplateCache.h"

namespace Game::inline BattleLogic
{

Task<> DorvoBattleBackground::FlyGoldAsync(Vec2 originPos)
{
    const auto icon = co_await TemplateCache::Get().LoadAsync("GoldCoin");
    // The stage can be destroyed while the icon loads, and the members used below would be gone
    // with it.
    if (IsDestroyed())
        co_return;
    CommonUtils::FlyWithPrefab(m_goldPool, m_goldParentPool, icon->Prototype(), m_goldTargetTrans->WorldPosition(),
                               originPos, false, 1, ResourceType::Gold);
}

Task<> DorvoBattleBackground::FlyMainLineGemAsync()
{
    const auto icon = co_await TemplateCache::Get().LoadAsync("GemCoin");
    if (IsDestroyed())
        co_return;
    // Unlike gold, which starts wherever the caller says, gems leave from a fixed point of the
    // layout. Both ends are read after the load, so they are up to date.
    CommonUtils::FlyWithPrefab(m_gemMainLinePool, {}, icon->Prototype(), m_gemMainLineTargetTrans->WorldPosition(),
                               m_gemMainLineFromTrans->WorldPosition(), true, 1, ResourceType::Gem);
}

Task<> DorvoBattleBackground::FlyMainLineKeyAsync(ResourceType resourceType)
{
    // Any type other than GoldKey gets the boss key's icon.
    const auto icon =
        co_await TemplateCache::Get().LoadAsync(resourceType == ResourceType::GoldKey ? "GoldKeyCoin" : "BossKeyCoin");
    if (IsDestroyed())
        co_return;
    CommonUtils::FlyWithPrefab(m_keyMainLinePool, {}, icon->Prototype(), m_keyMainLineTargetTrans->WorldPosition(),
                               m_keyMainLineFromTrans->WorldPosition(), false, 1.5, ResourceType::BossKey);
}

}
