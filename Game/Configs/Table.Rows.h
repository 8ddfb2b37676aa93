/*
 * Holds the bodies of the Table templates, for the source files that instantiate them. Rows come
 * in through AddRow, which reads a record, settles its key and refuses duplicates. Lookups go
 * through All, which opens the table first, so Find and Count need no check of their own.
 */
#pragma once

#include "Game/Configs/RowFields.h"
#include "Game/Configs/RowTexts.h"
#include "Game/Configs/Table.h"

namespace Game::inline Configs
{

template <class Key>
std::string DescribeKey(const Key& key)
{
    if constexpr (std::is_same_v<Key, QualityLevel>)
        return Format("of quality {0} and level {1}", key.Quality, key.Level);
    else
        return Format(std::is_same_v<Key, int> ? "{0}" : "\"{0}\"", key);
}

template <class Record, class Key>
Table<Record, Key>::Table(TableRegistry& registry, std::string name)
    : ConfigTable(registry, std::move(name)), m_rows(std::make_shared<Rows<Record, Key>>())
{}

template <class Record, class Key>
Table<Record, Key>::~Table() = default;

template <class Record, class Key>
Row<Record> Table<Record, Key>::Find(KeyView key)
{
    if (const Record* record = All().Find(key))
        return record;
    /* A failed lookup does not throw here; the returned Row carries the message. A table that does
       not open ends here too, since All is then empty. */
    return Row<Record>::Missing(Format("no row {0} in {1}", DescribeKey(key), Name()));
}

template <class Record, class Key>
const Rows<Record, Key>& Table<Record, Key>::All()
{
    /* All returns a reference, so the empty answer needs an object that outlives the call. */
    static const Rows<Record, Key> none;
    return Open() ? *m_rows : none;
}

template <class Record, class Key>
int Table<Record, Key>::Count()
{
    return static_cast<int>(All().size());
}

template <class Record, class Key>
void Table<Record, Key>::AddRow(RowFields& row)
{
    Record record;
    /* The record is read before the key is chosen, because TableKey answers from a field that Read
       fills. */
    record.Read(row);

    Key key{};
    if constexpr (requires { record.TableKey(); })
        key = record.TableKey();
    else
        row.Key(key);
    /* Checked before Set, so the row that came first stays as it was. */
    if (m_rows->Contains(key))
        throw Error(Format("there is already a row {0}", DescribeKey(key)));
    m_rows->Set(key, std::move(record));
}

}
