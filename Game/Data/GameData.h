#pragma once

#include "Engine/Core/Object.h"
#include "Framework/Runtime/Utility/JsonMapping.h"
#include "Game/Namespaces.h"

namespace Game::inline Data
{

/// One store of the player's saved state, kept on the back end as a JSON text under the name of its class.
///
/// A store lists its saved members once, in MapJson. Every attempt to load makes all stores anew, then calls either
/// Initialize or Deserialize on each; a constructor touches no table and no other store.
class GameData : public Object
{
public:
    /// `crossDay` counts the days crossed; `isInLine` is true from the running clock and false at start-up.
    virtual void DayCross(int /*crossDay*/, bool /*isInLine*/) {}
    virtual void SixClockCross(int /*crossDay*/, bool /*isInLine*/) {}
    virtual void WeekCross() {}

    const std::string& GetDataName() const { return TypeName(); }

    /// Becomes a new player's.
    virtual void Initialize() = 0;
    virtual JsonData Serialize();

    /// Throws for a text that it cannot use. The load then fails, and the text stays on the server as it is. A value
    /// of the wrong kind is refused (see Kinds::Saved), unless the store's SavedKinds, or an OrZero mapping of the
    /// member, reads it as 0 or false.
    virtual void Deserialize(const JsonData& data);

    void LoadServerData(const JsonData& data);

    /// Marks the store as changed. The text is built when its upload begins, so this costs next to nothing.
    void Save() const;

    /// The text to upload; empty when it is the one that was handed out last.
    std::string GetLocalData();

protected:
    virtual void MapJson(JsonFields& fields) = 0;

    /// How the saved numbers and bools of this store read.
    virtual Kinds SavedKinds() const { return Kinds::Saved; }

    /// The reader of a saved text of this store.
    JsonFields Reading(const JsonData& data) const { return {data, Absent::Fails, SavedKinds()}; }

    /// A setter's whole body.
    template <class T>
    void Change(T& field, std::type_identity_t<T> value)
    {
        field = std::move(value);
        Save();
    }

    /// One member for each entry, named by its id. Fill `rows` from the table before reading: a row that the text
    /// lacks then keeps its new-player value, and a member without a row is dropped.
    template <class Id, class Record>
    static void MapRows(JsonFields& fields, OrderedMap<Id, Record>& rows)
    {
        for (auto& [id, record] : rows)
            fields.Optional(ToText(static_cast<int>(id)), record);
    }

    /// The same for records that are saved with their id, under `idKey`; `list` maps the rest of a record.
    template <class Record>
    static void MapRows(JsonFields& fields, OrderedMap<int, Record>& rows, std::string_view idKey, auto list)
    {
        for (auto& entry : rows)
        {
            JsonObject row{[&](JsonFields& members) {
                if (int id = entry.first; !members.IsReading())
                    members(idKey, id);
                list(members, entry.second);
            }};
            fields.Optional(ToText(entry.first), row);
        }
    }

    /// Throws unless a saved index or id lies between `min` and `max`, both included.
    static void CheckRange(std::string_view what, int value, int min, int max);

    /// Throws when the lookup of a saved id has found no row.
    template <class Row>
    static void CheckRow(const Checked<Row>& row)
    {
        static_cast<void>(*row);
    }

private:
    std::string m_jsonStr;
};

}
