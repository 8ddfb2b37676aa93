#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Framework/Runtime/ResourceManagement/AssetManager.h"

namespace Game::inline BattleLogic
{

Task<std::shared_ptr<Template>> DorvoBattleBackground::LoadIcon(const std::string& name)
{
    if (!m_icons.Find(name))
        m_icons.Set(name, Assets().LoadAssetAsync<Template>(name));
    return m_icons.At(name);
}

Task<> DorvoBattleBackground::FlyGoldAsync(Vec2 originPos)
{
    const auto icon = co_await LoadIcon("GoldCoin");
    if (IsDestroyed())
        co_return;
    CommonUtils::FlyWithPrefab(m_goldPool, m_goldParentPool, icon->Prototype(), m_goldTargetTrans->WorldPosition(),
                               originPos, false, 1, ResourceType::Gold);
}

Task<> DorvoBattleBackground::FlyMainLineGemAsync()
{
    const auto icon = co_await LoadIcon("GemCoin");
    if (IsDestroyed())
        co_return;
    CommonUtils::FlyWithPrefab(m_gemMainLinePool, {}, icon->Prototype(), m_gemMainLineTargetTrans->WorldPosition(),
                               m_gemMainLineFromTrans->WorldPosition(), true, 1, ResourceType::Gem);
}

Task<> DorvoBattleBackground::FlyMainLineKeyAsync(ResourceType resourceType)
{
    const auto icon = co_await LoadIcon(resourceType == ResourceType::GoldKey ? "GoldKeyCoin" : "BossKeyCoin");
    if (IsDestroyed())
        co_return;
    CommonUtils::FlyWithPrefab(m_keyMainLinePool, {}, icon->Prototype(), m_keyMainLineTargetTrans->WorldPosition(),
                               m_keyMainLineFromTrans->WorldPosition(), false, 1.5, ResourceType::BossKey);
}

}
