#include "Framework/Runtime/Utility/JsonExtensions.h"

namespace Framework::Runtime::inline JsonExtensions
{
namespace
{

bool Is(const JsonData& value, JsonData::Kind kind)
{
    if (value.IsNone())
        throw Error("expected a value, found null");
    return value.GetKind() == kind;
}

}

const std::string& ValueAsString(const JsonData& value)
{
    return value.AsString();
}

int ValueAsInt(const JsonData& value)
{
    return static_cast<int>(ValueAsLong(value));
}

int64_t ValueAsLong(const JsonData& value)
{
    if (Is(value, JsonData::Kind::Int))
        return value.AsInt();
    return Is(value, JsonData::Kind::Long) ? value.AsLong() : 0;
}

double ValueAsDouble(const JsonData& value)
{
    if (Is(value, JsonData::Kind::Int))
        return value.AsInt();
    return Is(value, JsonData::Kind::Double) ? value.AsDouble() : 0;
}

bool ValueAsBool(const JsonData& value)
{
    return Is(value, JsonData::Kind::Bool) && value.AsBool();
}

}
