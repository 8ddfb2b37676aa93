#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Namespaces.h"

#include <memory>

namespace Game::inline Configs
{

class ConfigTable;

/// The tables and their texts, by name.
class TableRegistry
{
public:
    /// All throw when the name is taken.
    void AddTable(ConfigTable& table);
    void AddText(const std::string& name, std::string text);

    /// Shares a text that someone else keeps, such as a loaded asset's, rather than copying it.
    void AddText(const std::string& name, std::shared_ptr<const std::string> text);

    /// The text, or null. It stays after its table is parsed.
    const std::string* FindText(std::string_view name) const
    {
        const auto* text = m_cachedConfigDatas.Find(name);
        return text ? text->get() : nullptr;
    }
    void DropTexts() { m_cachedConfigDatas.Clear(); }

    std::vector<std::string> Names() const;

    /// Parses the table if nobody has, and answers whether it is complete.
    bool CacheConfig(std::string_view name);

    /// Lets every table that has found no text look again.
    void ForgetMissingTexts();

private:
    OrderedMap<std::string, ConfigTable*> m_configLoaders;
    OrderedMap<std::string, std::shared_ptr<const std::string>> m_cachedConfigDatas;
};

}
