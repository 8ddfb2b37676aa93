/*
 * Takes a table from its text to its rows. Open calls Cache, which parses the text and passes the
 * document through LoadConfig and ReadRow to the derived class's AddRow. The state guards all of
 * this: a parse starts only from Unread.
 */
#include "Game/Configs/ConfigTable.h"

#include "Engine/Core/Log.h"
#include "Game/Configs/RowFields.h"

namespace Game::inline Configs
{

ConfigTable::ConfigTable(TableRegistry& registry, std::string name) : m_registry(registry), m_name(std::move(name))
{
    registry.AddTable(*this);
}

bool ConfigTable::Cache()
{
    if (m_state != State::Unread)
        return m_state == State::Complete;

    // Marked before the parse, so that neither a failure nor a row that asks for its own table starts another.
    const std::string* text = m_registry.FindText(m_name);
    m_state = text ? State::Incomplete : State::WithoutText;
    if (!text)
        return false;
    try
    {
        LoadConfig(JsonData::Parse(*text));
        m_state = State::Complete;
    }
    catch (const std::exception& failure)
    {
        Log::Exception(Error(Format("table \"{0}\": {1}", m_name, failure.what())));
    }
    return m_state == State::Complete;
}

void ConfigTable::ForgetMissingText()
{
    // A failed parse is not forgotten here, and a closed table stays closed.
    if (m_state == State::WithoutText)
        m_state = State::Unread;
}

bool ConfigTable::Open()
{
    Cache();
    // An incomplete table counts as open too, so the rows read before the failure can still be
    // handed out.
    return m_state != State::Closed;
}

void ConfigTable::LoadConfig(const JsonData& document)
{
    for (const auto& [rowName, json] : document.Members())
        ReadRow(rowName, json);
}

void ConfigTable::ReadRow(const std::string& rowName, const JsonData& json)
{
    RowFields row(rowName, json);
    try
    {
        AddRow(row);
    }
    catch (const std::exception& failure)
    {
        // Ends the loop over the rows as well; Cache catches this and logs it.
        throw Error(row.Place() + failure.what());
    }
}

}
