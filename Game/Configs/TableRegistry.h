#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Namespaces.h"

namespace Game::inline Configs
{

class ConfigTable;

/// The tables and their texts, by name.
class TableRegistry
{
public:
    /// Both throw when the name is taken.
    void AddTable(ConfigTable& table);
    void AddText(const std::string& name, const std::string& text);

    /// The text, or null.
    const std::string* FindText(std::string_view name) const { return m_cachedConfigDatas.Find(name); }
    void DropTexts() { m_cachedConfigDatas.Clear(); }

    std::vector<std::string> Names() const;

    /// Parses the table if nobody has, and answers whether it is complete.
    bool CacheConfig(std::string_view name);

    /// Lets every table that has found no text look again.
    void ForgetMissingTexts();

private:
    OrderedMap<std::string, ConfigTable*> m_configLoaders;
    OrderedMap<std::string, std::string> m_cachedConfigDatas;
};

}
