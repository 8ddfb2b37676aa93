#pragma once

#include "Framework/Runtime/ResourceManagement/AssetManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{

/// A test with the table module, started on the shipped tables or on a few of its own.
class TablesTest : public RuntimeTest
{
protected:
    using Texts = Engine::OrderedMap<std::string, std::string>;

    void StartTables()
    {
        Await(Game::Assets().Startup());
        Await(Game::Tables().Startup());
    }

    static AssetFile OtherConfigFile(std::string_view language = "french")
    {
        return {"otherconfig.json", "text",
                Engine::Format(R"({"defaultLanguage": "{0}", "resLanguage": "", "Languages": ""})", language),
                "OtherConfigs"};
    }

    /// Restarts on these texts, by table name, and a small translation table unless they bring their own.
    void UseTables(Texts texts)
    {
        if (!texts.Contains("french"))
            texts.Set("french", R"({"1": {"name": "Gold", "language": "Or"},
                                    "2": {"name": "Pay", "language": "{1} pour {0}"}})");
        std::vector<AssetFile> files = {OtherConfigFile()};
        for (const auto& [name, text] : texts)
            files.push_back({name + ".json", "text", text, "GameConfigs"});
        UseAssets(files);
    }

    void StartTables(Texts texts)
    {
        UseTables(std::move(texts));
        StartTables();
    }
};

}
