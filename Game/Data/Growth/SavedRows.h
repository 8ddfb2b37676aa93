#pragma once

#include "Framework/Runtime/Utility/JsonMapping.h"
#include "Game/Namespaces.h"

namespace Game::inline Data
{

/// A JSON object whose members are listed by a function.
template <class List>
struct JsonObject
{
    List MapJson;
};

/// Maps each record as a member named by its id: an object of the id under `idKey`, then what `list` names.
/// Reading leaves alone a record that the text lacks, since its row is newer than the save.
template <class Record>
void MapRows(JsonFields& fields, OrderedMap<int, Record>& records, std::string_view idKey, auto list)
{
    for (auto& entry : records)
    {
        JsonObject row{[&](JsonFields& members) {
            if (int id = entry.first; !members.IsReading())
                members(idKey, id);
            list(members, entry.second);
        }};
        fields.Optional(ToText(entry.first), row);
    }
}

/// For an id that is saved or about to be: throws the lookup's own failure.
template <class Row>
void RequireRow(const Checked<Row>& row)
{
    static_cast<void>(*row);
}

}
