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

    /// The text, or null. It is empty once its table has read it.
    const std::string* FindText(std::string_view name) const { return m_cachedConfigDatas.Find(name); }
    void DropTexts();

    /// Begins to read the texts of the tables that nobody has parsed yet into documents, on a thread of its own, so
    /// that building their records on the main thread, ahead or at their first use, does not also parse them.
    void ReadAhead();
    void AwaitReading() { m_documents.AwaitMaking(); }

    /// The tables being read ahead, and whether one's document is there to be had without waiting.
    std::vector<std::string> NamesReadAhead() { return m_documents.Names(); }
    bool IsReadAhead(std::string_view name) { return m_documents.IsMade(name); }

    /// The table's document, read ahead or parsed now. Its text is let go either way: a table reads once, and the
    /// name stays, so that a second text of that name is still refused. Throws when there is no text or no JSON.
    JsonData ReadDocument(std::string_view name);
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
