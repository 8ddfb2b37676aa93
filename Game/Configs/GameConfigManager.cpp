/*
 * Loads the table texts at start-up, closes tables at shutdown, and implements the shorthand
 * functions for words and constants. Startup returns the task of a completion, which LoadTexts
 * fulfils or fails while running by itself. The "OtherConfigs" label must come first, because its
 * default language is the name of the translation table, which has to be registered before it can
 * be read.
 */
#include "Game/Configs/GameConfigManager.h"

#include "Engine/Assets/TextAsset.h"
#include "Framework/Runtime/EventBus.h"
#include "Framework/Runtime/ResourceManagement/AssetManager.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Configs
{

GameConfigManager::GameConfigManager()
{
    // Built in place in the list, since a ConfigTable cannot be copied.
    for (const char* name :
         {"mine001", "mine002", "mine003", "mine004", "mine005", "mine006", "mine007", "mine008", "mine009", "mine010",
          "mine011", "mine012", "mine013", "mine014", "mine015", "mine016", "mine025", "mine026", "mine030", "mine101"})
        m_mineMapConfig.emplace_back(m_registry, name);
}

GameConfigManager::~GameConfigManager() = default;

Task<> GameConfigManager::Startup()
{
    m_registry.ForgetMissingTexts();
    const Completion<> started;
    // Nobody awaits this task, so a failed load reaches the caller only through the completion.
    LoadTexts(started).Forget();
    return started.GetTask();
}

Task<> GameConfigManager::LoadTexts(Completion<> started)
{
    try
    {
        co_await LoadLabel("OtherConfigs");
        m_multilingualConfig =
            std::make_unique<Table<MultilingualConfig, std::string>>(m_registry, GetOtherConfig()->DefaultLanguage);
        co_await LoadLabel("GameConfigs");
    }
    catch (const std::exception&)
    {
        started.TrySetException(std::current_exception());
        co_return;
    }
    started.TrySetResult();
    // Sent after the result is set, so a listener that throws can no longer make the start-up
    // fail.
    Events().Broadcast(GameDataEvents::LOADING_CHANGED, 0.1f);
}

Task<> GameConfigManager::LoadLabel(std::string label)
{
    try
    {
        // The assets stay loaded for the whole run, so the cache shares their texts rather than keep a copy.
        for (const auto& [name, asset] : co_await Assets().LoadAssetsByLabelAsync<TextAsset>(label))
            m_registry.AddText(name, std::shared_ptr<const std::string>(asset, &asset->Text()));
    }
    catch (const Cancelled&)
    {
        throw; // The player has quit during the load.
    }
    catch (const std::exception& failure)
    {
        // Adds the label to the message. Cancelled has its own handler above, so that it keeps its
        // type instead of becoming an Error here.
        throw Error(Format("cannot load the tables of \"{0}\": {1}", label, failure.what()));
    }
}

Task<> GameConfigManager::Shutdown()
{
    m_registry.DropTexts();
    // Tables that are not in this list go on answering with the rows they have already parsed.
    for (ConfigTable* table : std::initializer_list<ConfigTable*>{
             &m_LevelConfig, &m_enemyConfig, &m_BulletConfig, &m_constConfig, &m_propConfig, &m_propLevelConfig,
             &m_heroConfig, &m_levelUnlockConfig, &m_gearLevelConfig, &m_gearConfig, &m_partnerConfig,
             &m_partnerLevelConfig, &m_partnerTagConfig, &m_assetsConfig, &m_summonWidgetConfig, &m_mineResearchConfig,
             &m_chargevipConfig})
        table->Close();
    co_return;
}

// Needs the module to exist, as it dereferences the instance.
GameConfigManager& Tables()
{
    return *GameConfigManager::Instance();
}

const std::string& Word(std::string_view key)
{
    return Tables().GetCustomWorld(key)->Str;
}

const std::string& ConstText(std::string_view key)
{
    return Tables().GetConst(key)->StrVal;
}

double ConstDouble(std::string_view key)
{
    const std::string& text = ConstText(key);
    // "2.5" gives 2.5; a text that does not parse falls through to the error, which quotes both
    // key and text.
    if (const std::optional<double> number = TryParseDouble(text))
        return *number;
    throw Error(Format("constant \"{0}\" is no number: \"{1}\"", key, text));
}

int ConstInt(std::string_view key)
{
    // Goes through the double, so a constant written as "3.0" is accepted as well.
    return ToInt(ConstDouble(key));
}

}
