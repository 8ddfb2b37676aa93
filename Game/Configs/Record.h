#pragma once

#include "Engine/Core/Checked.h"
#include "Game/Namespaces.h"

#include <string>
#include <vector>

/// A record is a plain struct whose Read names each member of its row once. It is held under the row's name, or under
/// its TableKey() when it has one.
namespace Game::inline Configs
{

class RowFields;

/// A record, or none. Using none throws "no row 7 in shop".
template <class Record>
using Row = Checked<const Record>;

/// The id of a row: a number, or a value of the enumeration that names the table's rows.
class RowId
{
public:
    RowId(int id) : m_id(id) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    RowId(Enum id) : m_id(static_cast<int>(id))
    {}

    operator int() const { return m_id; }

private:
    int m_id;
};

/// The key of the items' level tables.
struct QualityLevel
{
    int Quality = 0;
    int Level = 0;

    bool operator==(const QualityLevel&) const = default;
};

}

template <>
struct std::hash<Game::QualityLevel>
{
    size_t operator()(Game::QualityLevel key) const noexcept
    {
        return static_cast<size_t>(key.Quality) << 32U ^ static_cast<unsigned>(key.Level);
    }
};
