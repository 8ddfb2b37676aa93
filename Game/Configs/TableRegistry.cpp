#include "Game/Configs/TableRegistry.h"

#include "Game/Configs/ConfigTable.h"

namespace Game::inline Configs
{

void TableRegistry::AddTable(ConfigTable& table)
{
    if (m_configLoaders.Contains(table.Name()))
        throw Error(Format("there is already a table named \"{0}\"", table.Name()));
    m_configLoaders.Set(table.Name(), &table);
}

void TableRegistry::AddText(const std::string& name, const std::string& text)
{
    if (FindText(name))
        throw Error(Format("table \"{0}\" comes twice", name));
    m_cachedConfigDatas.Set(name, text);
}

void TableRegistry::DropTexts()
{
    m_documents.Stop();
    m_cachedConfigDatas.Clear();
}

void TableRegistry::ReadAhead()
{
    std::vector<std::string> names;
    auto texts = std::make_shared<OrderedMap<std::string, std::string>>();
    for (const auto& [name, table] : m_configLoaders)
    {
        if (const std::string* text = FindText(name); text && table->IsUnread())
        {
            names.push_back(name);
            texts->Set(name, *text);
        }
    }
    // The thread reads copies: the cache may be emptied while it runs.
    m_documents.Start(std::move(names), [texts](const std::string& name) { return JsonData::Parse(texts->At(name)); });
}

JsonData TableRegistry::ReadDocument(std::string_view name)
{
    std::string* text = m_cachedConfigDatas.Find(name);
    if (!text)
        throw Error(Format("table \"{0}\" has no text", name));
    const std::string read = std::exchange(*text, {});
    if (std::optional<JsonData> document = m_documents.Take(name))
        return std::move(*document);
    return JsonData::Parse(read);
}

std::vector<std::string> TableRegistry::Names() const
{
    return m_configLoaders.Keys();
}

bool TableRegistry::CacheConfig(std::string_view name)
{
    ConfigTable* const* table = m_configLoaders.Find(name);
    return table && (*table)->Cache();
}

void TableRegistry::ForgetMissingTexts()
{
    for (const auto& [name, table] : m_configLoaders)
        table->ForgetMissingText();
}

}
