/*
 * Keeps tables and their texts in two maps under the same names, so either can be added first.
 * Parsing is left to the table, which CacheConfig finds by name.
 */
#include "Game/Configs/TableRegistry.h"

#include "Game/Configs/ConfigTable.h"

namespace Game::inline Configs
{

void TableRegistry::AddTable(ConfigTable& table)
{
    if (m_configLoaders.Contains(table.Name()))
        throw Error(Format("there is already a table named \"{0}\"", table.Name()));
    // Only the address is kept, so the table must stay in place while the registry is used.
    m_configLoaders.Set(table.Name(), &table);
}

void TableRegistry::AddText(const std::string& name, std::string text)
{
    AddText(name, std::make_shared<const std::string>(std::move(text)));
}

void TableRegistry::AddText(const std::string& name, std::shared_ptr<const std::string> text)
{
    // Only texts still held count, so after DropTexts a name can be added again.
    if (FindText(name))
        throw Error(Format("table \"{0}\" comes twice", name));
    m_cachedConfigDatas.Set(name, std::move(text));
}

std::vector<std::string> TableRegistry::Names() const
{
    return m_configLoaders.Keys();
}

bool TableRegistry::CacheConfig(std::string_view name)
{
    ConfigTable* const* table = m_configLoaders.Find(name);
    // An unknown name answers false, like a table that is not complete.
    return table && (*table)->Cache();
}

void TableRegistry::ForgetMissingTexts()
{
    for (const auto& [name, table] : m_configLoaders)
        table->ForgetMissingText();
}

}
