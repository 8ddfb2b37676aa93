#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// Truncates toward zero, stopping at the ends of the integer's range. NaN gives 0.
template <std::integral Integer>
constexpr Integer Saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value > static_cast<double>(Limits::min()))
        return static_cast<Integer>(value);
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : 0;
}

constexpr int ToInt(double value)
{
    return Saturate<int>(value);
}

constexpr int64_t ToLong(double value)
{
    return Saturate<int64_t>(value);
}

/// `part / whole`, or 0 when `whole` is 0.
constexpr double Ratio(double part, double whole)
{
    return whole == 0 ? 0 : part / whole;
}

/// Parsing never depends on the locale. White space around the number and a leading "+" are allowed; anything else
/// left over, a number out of range and one that is not finite are refused.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// As above, but throw an Error that quotes the text.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);

/// A number as a player reads it: up to 15 significant digits (7 of a float), no trailing zeros.
std::string ToText(double value);
std::string ToText(float value);

std::string ToText(std::integral auto value)
{
    return std::to_string(value);
}

}
