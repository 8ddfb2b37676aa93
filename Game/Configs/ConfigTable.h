#pragma once

#include "Game/Configs/Record.h"
#include "Game/Configs/TableRegistry.h"

namespace Engine
{
class JsonData;
}

namespace Game::inline Configs
{

/// What tables of every shape share: one parse, at the first use, whose failure is logged and goes no further.
class ConfigTable
{
public:
    ConfigTable(TableRegistry& registry, std::string name);
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;
    virtual ~ConfigTable() = default;

    const std::string& Name() const { return m_name; }

    /// Parses the table if nobody has tried, and answers whether it holds all its rows.
    bool Cache();
    void ForgetMissingText();

    /// From here on the table answers nothing. Records that were handed out stay valid.
    void Close() { m_state = State::Closed; }

protected:
    /// Parses the table if need be, and answers whether its rows may be handed out.
    bool Open();

    /// Unless overridden, each member of the document is a row.
    virtual void LoadConfig(const JsonData& document);
    virtual void AddRow(RowFields& row) = 0;

    /// AddRow, with the row and the member named in a failure.
    void ReadRow(const std::string& rowName, const JsonData& json);

private:
    enum class State
    {
        Unread,
        WithoutText,
        Incomplete,
        Complete,
        Closed
    };

    const TableRegistry& m_registry;
    std::string m_name;
    State m_state = State::Unread;
};

}
