/*
 * Parses numbers from text and writes them for display. The parsers share one template that
 * answers nothing on failure; the throwing ones wrap it and quote the text they were given.
 */
#include "Engine/Core/Numbers.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Strings.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace Engine
{
namespace
{

template <class Number>
std::optional<Number> TryParse(std::string_view text)
{
    text = Trim(text);
    // from_chars accepts no leading plus, so it is dropped here. "+-5" keeps its plus and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end check refuses leftovers, as in "12px" or "1.5" for an integer. from_chars reads
    // "inf" and "nan" as floating-point numbers, so these need a check of their own.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class Number>
Number Parse(std::string_view text)
{
    if (const auto value = TryParse<Number>(text))
        return *value;
    throw Error(fmt::format("\"{}\" is not a {}", text, std::integral<Number> ? "whole number" : "number"));
}

}

std::optional<int> TryParseInt(std::string_view text)
{
    return TryParse<int>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text)
{
    return TryParse<int64_t>(text);
}

std::optional<double> TryParseDouble(std::string_view text)
{
    return TryParse<double>(text);
}

int ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

int64_t ParseLong(std::string_view text)
{
    return Parse<int64_t>(text);
}

double ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

float ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

std::string ToText(double value)
{
    return fmt::format("{:.15G}", value == 0 ? 0 : value); // Never "-0".
}

std::string ToText(float value)
{
    // Seven digits hide the rounding of a float: 0.1F is written "0.1".
    return fmt::format("{:.7G}", value == 0 ? 0 : value);
}

}
