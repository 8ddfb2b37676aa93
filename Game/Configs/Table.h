#pragma once

#include "Game/Configs/ConfigTable.h"

#include <memory>

namespace Game::inline Configs
{

/// A table's records, in the order of its text.
template <class Record, class Key = int>
using Rows = OrderedMap<Key, Record>;

/// A table of records by key. Most of the game includes this header, so the methods are in Table.Rows.h, and each
/// record's source file instantiates them once.
template <class Record, class Key = int>
class Table final : public ConfigTable
{
public:
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    Table(TableRegistry& registry, std::string name);
    ~Table() override;

    Row<Record> Find(KeyView key);
    const Rows<Record, Key>& All();
    int Count();

private:
    void AddRow(RowFields& row) override;

    std::shared_ptr<Rows<Record, Key>> m_rows;
};

}
