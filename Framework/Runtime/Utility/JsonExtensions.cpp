/*
 * Reads numbers, bools and texts from JSON by the rules of Kinds. Under Shared, the Read functions
 * pass the value to the ValueAs readers, which give 0 or false for a kind they do not take.
 * Otherwise whole numbers go through Whole, and ReadInt checks the range of what ReadLong returns.
 * Kinds are tested through Is, which throws on null, so a null does not pass for 0.
 */
#include "Framework/Runtime/Utility/JsonExtensions.h"

#include <cmath>
#include <optional>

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

bool IsNumber(const JsonData& value)
{
    return Is(value, JsonData::Kind::Int) || Is(value, JsonData::Kind::Long) || Is(value, JsonData::Kind::Double);
}

/// 2^63, the first double beyond the 64-bit integers.
constexpr double LongEnd = 9223372036854775808.0;

/// None for a fraction. Throws for a whole number beyond the 64-bit integers, and for a value that is no number.
std::optional<int64_t> Whole(const JsonData& value)
{
    if (Is(value, JsonData::Kind::Int))
        return value.AsInt();
    if (Is(value, JsonData::Kind::Long))
        return value.AsLong();
    const double number = value.AsDouble(); // Any other kind throws here, naming itself.
    // 5.0 goes on as 5, while 5.5 gives none. So does NaN, which is unequal even to itself.
    if (std::trunc(number) != number)
        return std::nullopt;
    // The bounds differ because -2^63 fits and 2^63 does not. The test must precede the cast,
    // which is undefined for a double out of range; it stops infinity too.
    if (number < -LongEnd || number >= LongEnd)
        throw Error(Format("{0} is beyond the 64-bit integers", ToText(number)));
    return static_cast<int64_t>(number);
}

}

const std::string& ValueAsString(const JsonData& value)
{
    return value.AsString();
}

int ValueAsInt(const JsonData& value)
{
    // 4294967301, which is 2^32 + 5, reads as 5.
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

int ReadInt(const JsonData& value, Kinds kinds)
{
    if (kinds == Kinds::Shared)
        return ValueAsInt(value);
    const int64_t number = ReadLong(value, kinds);
    // 3000000000 throws here, where ValueAsInt would make it -1294967296.
    if (!std::in_range<int>(number))
        throw Error(Format("{0} is beyond the 32-bit integers", number));
    return static_cast<int>(number);
}

int64_t ReadLong(const JsonData& value, Kinds kinds)
{
    if (kinds == Kinds::Shared)
        return ValueAsLong(value);
    const bool orZero = kinds == Kinds::SavedOrZero;
    // A text gives 0, but a null still throws, from within IsNumber.
    if (orZero && !IsNumber(value))
        return 0;
    if (const std::optional<int64_t> number = Whole(value))
        return *number;
    if (orZero)
        return 0;
    // Reached only under Saved, by a fraction such as 5.5 or by NaN.
    throw Error(Format("{0} is no whole number", ToText(value.AsDouble())));
}

double ReadDouble(const JsonData& value, Kinds kinds)
{
    if (kinds == Kinds::Shared)
        return ValueAsDouble(value);
    if (Is(value, JsonData::Kind::Int))
        return value.AsInt();
    if (Is(value, JsonData::Kind::Long))
        return static_cast<double>(value.AsLong()); // The nearest double, as the member would hold it anyway.
    // A text gives 0 under SavedOrZero; under Saved it goes to AsDouble, which throws.
    return kinds == Kinds::SavedOrZero && !IsNumber(value) ? 0 : value.AsDouble();
}

bool ReadBool(const JsonData& value, Kinds kinds)
{
    if (kinds == Kinds::Saved)
        return value.AsBool();
    // Shared and SavedOrZero agree here, since a bool has no range to exceed.
    return ValueAsBool(value);
}

}
