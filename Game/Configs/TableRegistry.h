#pragma once

#include "Engine/Core/JsonData.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Tasks/ReadAhead.h"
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
    void DropTexts();

    /// Begins to read the texts of the tables that nobody has parsed yet into documents, on a thread of its own, so
    /// that the first use of a long table does not spend its frame on that. Its records are still built there.
    void ReadAhead();
    void AwaitReading() { m_documents.AwaitMaking(); }

    /// The table's document if it was read ahead; otherwise the caller reads the text.
    std::optional<JsonData> TakeDocument(std::string_view name) { return m_documents.Take(name); }
    void ReleaseDocument(JsonData document) { m_documents.Release(std::move(document)); }

    std::vector<std::string> Names() const;

    /// Parses the table if nobody has, and answers whether it is complete.
    bool CacheConfig(std::string_view name);

    /// Lets every table that has found no text look again.
    void ForgetMissingTexts();

private:
    OrderedMap<std::string, ConfigTable*> m_configLoaders;
    OrderedMap<std::string, std::string> m_cachedConfigDatas;
    Engine::ReadAhead<JsonData> m_documents;
};

}
