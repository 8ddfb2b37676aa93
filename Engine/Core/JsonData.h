#pragma once

#include "Engine/Core/OrderedMap.h"

#include <variant>

namespace Engine
{

/// A JSON value. Members keep the order of the text, and the three kinds of number stay apart.
/// Asking a value for what it is not throws an Error that says what it is.
class JsonData
{
public:
    enum class Kind
    {
        None,
        Bool,
        Int,
        Long,
        Double,
        String,
        Array,
        Object
    };
    using Array = std::vector<JsonData>;
    using Object = OrderedMap<std::string, JsonData>;

    JsonData();
    JsonData(bool value);
    JsonData(int value);
    JsonData(int64_t value);
    JsonData(double value);
    JsonData(std::string value);
    JsonData(const char* value);
    JsonData(Array items);
    JsonData(Object members);
    JsonData(const JsonData& other);
    JsonData(JsonData&& other) noexcept;
    JsonData& operator=(JsonData other) noexcept;
    ~JsonData();

    /// A later member of the same name wins. Throws on malformed text and on absurd nesting.
    static JsonData Parse(std::string_view text);

    /// Compact text. A double reads back exactly, and as a double; one that is not finite throws.
    std::string ToJson() const;

    Kind GetKind() const { return static_cast<Kind>(m_value.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }
    bool operator==(const JsonData& other) const;

    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// The member; throws when it is missing.
    const JsonData& operator[](std::string_view name) const;

    /// The member, or null when it is missing.
    const JsonData* Find(std::string_view name) const { return Members().Find(name); }

    /// These turn no value into an object and an array. They answer the value as it is held.
    JsonData& Set(std::string_view name, JsonData value);
    JsonData& Add(JsonData item);

private:
    template <Kind Wanted>
    const auto& As() const;

    std::variant<std::monostate, bool, int, int64_t, double, std::string, Array, Object> m_value;
};

}
