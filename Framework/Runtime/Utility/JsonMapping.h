#pragma once

#include "Framework/Runtime/Utility/JsonExtensions.h"

#include <optional>

/// A record names its members once, and that list both reads and writes it:
///
///     void MapJson(JsonFields& fields) { fields("Id", Id)("Level", Level); }
///
/// A member is a number, a bool, a text, an enumeration, JsonData, another record, or a vector, an optional or an
/// OrderedMap of these. Numbers and bools are read by the rule of a Kinds, and a failure names the member.
namespace Framework::Runtime
{

/// What reading does about a member that is missing or null.
enum class Absent
{
    Fails,
    KeepsItsValue
};

template <class T>
JsonData ToJsonData(const T& value);

template <class T>
void FromJsonData(const JsonData& json, T& value, Absent absent = Absent::Fails, Kinds kinds = Kinds::Shared);

class JsonFields
{
public:
    explicit JsonFields(JsonData& target) : m_target(&target) {}
    JsonFields(const JsonData& source, Absent absent, Kinds kinds = Kinds::Shared)
        : m_source(&source), m_absent(absent), m_kinds(kinds)
    {}

    bool IsReading() const { return m_source != nullptr; }

    template <class T>
    JsonFields& operator()(std::string_view key, T& member)
    {
        return Map(key, member, m_absent, m_kinds);
    }

    /// A member that older texts lack.
    template <class T>
    JsonFields& Optional(std::string_view key, T& member)
    {
        return Map(key, member, Absent::KeepsItsValue, m_kinds);
    }

    /// A member of a save, and everything in it, whose store reads a value of another kind as 0 or false.
    template <class T>
    JsonFields& OrZero(std::string_view key, T& member, Absent absent)
    {
        return Map(key, member, absent, m_kinds == Kinds::Shared ? Kinds::Shared : Kinds::SavedOrZero);
    }

private:
    template <class T>
    JsonFields& Map(std::string_view key, T& member, Absent absent, Kinds kinds)
    {
        if (m_target)
            m_target->Set(key, ToJsonData(member));
        else if (const JsonData* json = Find(key, absent))
        {
            try
            {
                FromJsonData(*json, member, m_absent, kinds);
            }
            catch (const std::exception& failure)
            {
                Fail(key, failure);
            }
        }
        return *this;
    }

    const JsonData* Find(std::string_view key, Absent absent) const;
    [[noreturn]] static void Fail(std::string_view key, const std::exception& cause);

    JsonData* m_target = nullptr;
    const JsonData* m_source = nullptr;
    Absent m_absent = Absent::Fails;
    Kinds m_kinds = Kinds::Shared;
};

/// A record whose members are listed by a function.
template <class List>
struct JsonObject
{
    List MapJson;
};

template <class T>
JsonData ToJsonData(const T& value)
{
    JsonData json;
    if constexpr (std::is_enum_v<T>)
        json = static_cast<int>(value);
    else if constexpr (requires { value.has_value(); })
        json = value ? ToJsonData(*value) : JsonData();
    else if constexpr (std::is_convertible_v<T, JsonData>)
        json = value;
    else if constexpr (requires { typename T::mapped_type; })
    {
        json = JsonData::Object();
        for (const auto& [key, item] : value)
        {
            if constexpr (std::is_enum_v<typename T::key_type>)
                json.Set(ToText(static_cast<int>(key)), ToJsonData(item));
            else
                json.Set(ToText(key), ToJsonData(item));
        }
    }
    else if constexpr (requires { typename T::value_type; })
    {
        json = JsonData::Array();
        for (const auto& item : value)
            json.Add(ToJsonData<typename T::value_type>(item));
    }
    else
    {
        json = JsonData::Object();
        JsonFields fields(json);
        const_cast<T&>(value).MapJson(fields); // Writing only reads the members.
    }
    return json;
}

template <class T>
void FromJsonData(const JsonData& json, T& value, [[maybe_unused]] Absent absent, [[maybe_unused]] Kinds kinds)
{
    if constexpr (std::is_same_v<T, JsonData>)
        value = json;
    else if constexpr (std::is_same_v<T, std::string>)
        value = ValueAsString(json);
    else if constexpr (std::is_same_v<T, bool>)
        value = ReadBool(json, kinds);
    else if constexpr (std::is_same_v<T, int64_t>)
        value = ReadLong(json, kinds);
    else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
        value = static_cast<T>(ReadInt(json, kinds));
    else if constexpr (std::is_floating_point_v<T>)
        value = static_cast<T>(ReadDouble(json, kinds));
    else if constexpr (requires { value.has_value(); })
        json.IsNone() ? value.reset() : FromJsonData(json, value.emplace(), absent, kinds);
    else if constexpr (requires { typename T::mapped_type; })
    {
        value.Clear();
        for (const auto& [key, item] : json.Members())
        {
            if constexpr (std::is_same_v<typename T::key_type, std::string>)
                FromJsonData(item, value.FindOrAdd(key), absent, kinds);
            else
                FromJsonData(item, value.FindOrAdd(static_cast<T::key_type>(ParseInt(key))), absent, kinds);
        }
    }
    else if constexpr (requires { typename T::value_type; })
    {
        value.clear();
        for (const JsonData& item : json.Items())
        {
            typename T::value_type read{};
            FromJsonData(item, read, absent, kinds);
            value.push_back(std::move(read));
        }
    }
    else
    {
        JsonFields fields(json, absent, kinds);
        value.MapJson(fields);
    }
}

}
