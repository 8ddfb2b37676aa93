/*
 * Holds one JSON value in a variant whose alternatives stand in the order of Kind, so that the
 * active index is the kind. Typed reads go through one checked accessor, and Set and Add rely on
 * the same check before they change a container.
 */
#include "Engine/Core/JsonData.h"

#include <array>

namespace Engine
{
namespace
{

const char* Describe(JsonData::Kind kind)
{
    // Indexed by Kind, so the texts must keep the order of its values.
    static constexpr std::array Names{"null",          "a bool", "an integer", "a 64-bit integer",
                                      "a real number", "a text", "an array",   "an object"};
    return Names.at(static_cast<size_t>(kind));
}

}

JsonData::JsonData() = default;
JsonData::JsonData(bool value) : m_value(value) {}
JsonData::JsonData(int value) : m_value(value) {}
JsonData::JsonData(int64_t value) : m_value(value) {}
JsonData::JsonData(double value) : m_value(value) {}
JsonData::JsonData(std::string value) : m_value(std::move(value)) {}
// Without this overload a literal would become a bool, since a pointer converts to bool more
// readily than to std::string.
JsonData::JsonData(const char* value) : m_value(std::string(value)) {}
JsonData::JsonData(Array items) : m_value(std::move(items)) {}
JsonData::JsonData(Object members) : m_value(std::move(members)) {}
JsonData::JsonData(const JsonData& other) = default;
JsonData::JsonData(JsonData&& other) noexcept = default;
JsonData::~JsonData() = default;

// Taking the argument by value lets a value be replaced by one of its own members: the member is
// copied or moved out before the old content goes.
JsonData& JsonData::operator=(JsonData other) noexcept
{
    m_value = std::move(other.m_value);
    return *this;
}

bool JsonData::operator==(const JsonData& other) const
{
    // The kind counts as well: the Int 1 differs from the Double 1.0.
    return m_value == other.m_value;
}

// Numbers are not converted: AsDouble on an Int throws "expected a real number, found an integer".
// The deduced return type requires this definition to stand before its first use.
template <JsonData::Kind Wanted>
const auto& JsonData::As() const
{
    if (GetKind() != Wanted)
        throw Error(Format("expected {0}, found {1}", Describe(Wanted), Describe(GetKind())));
    return std::get<static_cast<size_t>(Wanted)>(m_value);
}

bool JsonData::AsBool() const
{
    return As<Kind::Bool>();
}

int JsonData::AsInt() const
{
    return As<Kind::Int>();
}

int64_t JsonData::AsLong() const
{
    return As<Kind::Long>();
}

double JsonData::AsDouble() const
{
    return As<Kind::Double>();
}

const std::string& JsonData::AsString() const
{
    return As<Kind::String>();
}

const JsonData::Array& JsonData::Items() const
{
    return As<Kind::Array>();
}

const JsonData::Object& JsonData::Members() const
{
    return As<Kind::Object>();
}

const JsonData& JsonData::operator[](std::string_view name) const
{
    // Find goes through Members, so a value that is no object throws about its kind, not about the
    // name.
    if (const JsonData* member = Find(name))
        return *member;
    throw Error(Format("no member \"{0}\"", name));
}

JsonData& JsonData::Set(std::string_view name, JsonData value)
{
    if (IsNone())
        m_value = Object();
    return const_cast<Object&>(Members()).Set(name, std::move(value));
}

JsonData& JsonData::Add(JsonData item)
{
    if (IsNone())
        m_value = Array();
    // Items throws for any other kind before anything changes. The answered reference is good
    // until the next Add, which may move the items.
    return const_cast<Array&>(Items()).emplace_back(std::move(item));
}

}
