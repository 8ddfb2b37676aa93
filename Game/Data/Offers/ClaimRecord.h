#pragma once

#include "Framework/Runtime/Utility/JsonMapping.h"
#include "Game/Namespaces.h"

namespace Game::inline Data
{

/// Which rewards were taken, saved as a text "id,0,1;id,0,0". Fields are counted from the id, which is field 0.
class ClaimRecord
{
public:
    /// The first `numbers` of an entry's `width` fields must be integers; the others are flags, set when they are "1".
    explicit ClaimRecord(size_t width, size_t numbers = 1) : m_width(width), m_numbers(numbers) {}

    /// Reads or writes the member `key`. An entry that cannot be read is logged and skipped.
    void Map(JsonFields& fields, std::string_view key);
    void Read(std::string_view what, std::string_view text);
    std::string Text() const;

    /// Starts again with these entries, all of whose fields are 0.
    void Reset(const std::vector<int>& ids);

    std::vector<int> Ids() const { return m_entries.Keys(); }
    bool Contains(int id) const { return m_entries.Contains(id); }
    bool IsEmpty() const { return m_entries.empty(); }

    /// False for a missing entry.
    bool IsSet(int id, size_t field) const;
    int Number(int id, size_t field) const { return ParseInt(m_entries.At(id).at(field)); }

    /// A missing entry is appended, so that no claim goes unrecorded.
    void Set(int id, size_t field, int value = 1);

private:
    std::vector<std::string>& FindOrAppend(int id);

    size_t m_width;
    size_t m_numbers;
    OrderedMap<int, std::vector<std::string>> m_entries;
};

}
