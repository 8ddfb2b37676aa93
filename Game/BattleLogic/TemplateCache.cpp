/*
 * Keeps one load task per template name, so that callers who ask while it runs await the same one;
 * a failure erases it and is rethrown.
 */
#include "Game/BattleLogic/TemplateCache.h"

#include "Framework/Runtime/ResourceManagement/AssetManager.h"

namespace Game::inline BattleLogic
{

Task<std::shared_ptr<Template>> TemplateCache::LoadAsync(std::string name)
{
    if (!m_loads.Contains(name))
        m_loads.Set(name, Assets().LoadAssetAsync<Template>(name));
    try
    {
        co_return co_await m_loads.At(name);
    }
    catch (const std::exception&)
    {
        m_loads.Erase(name);
        throw;
    }
}

}
