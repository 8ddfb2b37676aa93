#pragma once

#include "Framework/Runtime/Utility/JsonExtensions.h"

#include <optional>

/// A record names its members once, and that list both reads and writes it:
///
///     void MapJson(JsonFields& fields) { fields("Id", Id)("Level", Level); }
///
/// A member is a number, a bool, a text, an enumeration, JsonData, another record, or a vector, an optional or an
/// OrderedMap of these. Values go through the ValueAs readers, and a failure names the member.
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
void FromJsonData(const JsonData& json, T& value, Absent absent = Absent::Fails);

class JsonFields
{
public:
    explicit JsonFields(JsonData& target) : m_target(&target) {}
    JsonFields(const JsonData& source, Absent absent) : m_source(&source), m_absent(absent) {}

    bool IsReading() const { return m_source != nullptr; }

    template <class T>
    JsonFields& operator()(std::string_view key, T& member)
    {
        return Map(key, member, m_absent);
    }

    /// A member that older texts lack.
    template <class T>
    JsonFields& Optional(std::string_view key, T& member)
    {
        return Map(key, member, Absent::KeepsItsValue);
    }

private:
    template <class T>
    JsonFields& Map(std::string_view key, T& member, Absent absent)
    {
        if (m_target)
            m_target->Set(key, ToJsonData(member));
        else if (const JsonData* json = Find(key, absent))
        {
            try
            {
                FromJsonData(*json, member, m_absent);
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
void FromJsonData(const JsonData& json, T& value, [[maybe_unused]] Absent absent)
{
    if constexpr (std::is_same_v<T, JsonData>)
        value = json;
    else if constexpr (std::is_same_v<T, std::string>)
        value = ValueAsString(json);
    else if constexpr (std::is_same_v<T, bool>)
        value = ValueAsBool(json);
    else if constexpr (std::is_same_v<T, int64_t>)
        value = ValueAsLong(json);
    else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
        value = static_cast<T>(ValueAsInt(json));
    else if constexpr (std::is_floating_point_v<T>)
        value = static_cast<T>(ValueAsDouble(json));
    else if constexpr (requires { value.has_value(); })
        json.IsNone() ? value.reset() : FromJsonData(json, value.emplace(), absent);
    else if constexpr (requires { typename T::mapped_type; })
    {
        value.Clear();
        for (const auto& [key, item] : json.Members())
        {
            if constexpr (std::is_same_v<typename T::key_type, std::string>)
                FromJsonData(item, value.FindOrAdd(key), absent);
            else
                FromJsonData(item, value.FindOrAdd(static_cast<T::key_type>(ParseInt(key))), absent);
        }
    }
    else if constexpr (requires { typename T::value_type; })
    {
        value.clear();
        for (const JsonData& item : json.Items())
        {
            typename T::value_type read{};
            FromJsonData(item, read, absent);
            value.push_back(std::move(read));
        }
    }
    else
    {
        JsonFields fields(json, absent);
        value.MapJson(fields);
    }
}

}
