/*
 * Holds claim entries as lists of text fields keyed by id, and turns them into one saved string
 * and back. Map joins the two directions: it offers the current text to the JSON fields and, when
 * reading, parses what came back. Entries are made in FindOrAppend or Read, and a made one has
 * m_width fields, which the checked access by field number relies on.
 */
#include "Game/Data/Offers/ClaimRecord.h"

#include "Game/Data/SavedEntries.h"

namespace Game::inline Data
{

void ClaimRecord::Map(JsonFields& fields, std::string_view key)
{
    std::string text = Text();
    fields(key, text);
    if (fields.IsReading())
        Read(key, text);
}

void ClaimRecord::Read(std::string_view what, std::string_view text)
{
    m_entries.Clear();
    ReadSavedEntries(what, text, m_width, [this](std::vector<std::string> fields) {
        // Parsed just to reject a bad entry before it is stored, so that Number can later parse
        // the same field. Field 0 is checked by the id below.
        for (size_t field = 1; field < m_numbers; ++field)
            ParseInt(fields[field]);
        const int id = ParseInt(fields[0]);
        m_entries.Set(id, std::move(fields));
    });
}

std::string ClaimRecord::Text() const
{
    std::vector<std::string> entries;
    for (const auto& [id, fields] : m_entries)
        entries.push_back(Join(fields, ","));
    return Join(entries, ";");
}

void ClaimRecord::Reset(const std::vector<int>& ids)
{
    m_entries.Clear();
    for (const int id : ids)
        FindOrAppend(id);
}

bool ClaimRecord::IsSet(int id, size_t field) const
{
    const auto* fields = m_entries.Find(id);
    // Only the exact text "1" counts as set. A field at or past the width throws if the entry
    // exists.
    return fields && fields->at(field) == "1";
}

void ClaimRecord::Set(int id, size_t field, int value)
{
    FindOrAppend(id).at(field) = ToText(value);
}

std::vector<std::string>& ClaimRecord::FindOrAppend(int id)
{
    std::vector<std::string>& fields = m_entries.FindOrAdd(id);
    // An empty list means that the entry was just added, since a stored one has at least its id.
    // With a width of 3, id 7 becomes "7,0,0".
    if (fields.empty())
    {
        fields.push_back(ToText(id));
        fields.resize(m_width, "0");
    }
    return fields;
}

}
