/*
 * Converts between doubles and the short texts of large numbers, in which a letter suffix stands
 * for a power of 1000. Formatting and parsing share one suffix table, so its order fixes the
 * meaning of texts in both directions.
 */
#include "Game/Utility/BigNumbers.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game::inline Utility
{
namespace
{

const std::vector<std::string>& NumberSuffix()
{
    static const std::vector<std::string> numberSuffix = [] {
        std::vector<std::string> suffixes;
        // Gives A to Z, then AA to AZ, BA to BZ and CA to CZ: 104 suffixes, where index 0 is 10^3
        // and each next one is 1000 times more.
        for (const std::string first : {"", "A", "B", "C"})
        {
            for (char last = 'A'; last <= 'Z'; ++last)
                suffixes.push_back(first + last);
        }
        return suffixes;
    }();
    return numberSuffix;
}

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// A number whose whole part may hold thousands separators.
std::optional<double> TryParseGrouped(std::string_view text)
{
    const size_t wholeEnd = text.find_first_of(".eE");
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // A comma is dropped only in the whole part and after a digit: "1,234.5" becomes 1234.5,
        // while ",5" keeps its comma.
        if (text[i] != ',' || i > wholeEnd || plain.empty() || !IsDigit(plain.back()))
            plain += text[i];
    }
    return TryParseDouble(plain);
}

double ValueOfSuffix(std::string_view suffix)
{
    const std::vector<std::string>& suffixes = NumberSuffix();
    const auto found = std::ranges::find(suffixes, suffix);
    // "B" has index 1, so it gives 10^6. An unknown suffix gives 1, which leaves the number
    // unscaled.
    return found == suffixes.end() ? 1 : std::pow(10.0, 3.0 * static_cast<double>(found - suffixes.begin() + 1));
}

}

std::string CommonUtils::DoubleToString(double number)
{
    size_t steps = 0;
    // 1234567 takes two steps to 1.234567 and becomes "1.23B". Infinity would never fall below
    // 1000, hence the finite check. The largest double takes 102 steps, which stays inside the
    // table.
    for (; number >= 1000 && std::isfinite(number); ++steps)
        number /= 1000;
    return DoubleToF2String(number) + (steps > 0 ? NumberSuffix().at(steps - 1) : "");
}

std::string CommonUtils::DoubleToF2String(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";

    // Adding 0 turns a negative zero into a plain one.
    if (ToText(number).find('.') == std::string::npos)
        return fmt::format("{:.0f}", std::trunc(number) + 0.0);

    // Rounds the decimal digits and not the binary value, in which 1.005 lies just below the half.
    const std::optional<double> hundredths = TryParseDouble(ToText(number * 100));
    return fmt::format("{:.2f}", hundredths ? std::round(*hundredths) / 100 + 0.0 : number);
}

double CommonUtils::ConfigStringToDouble(std::string_view configStr)
{
    if (const std::optional<double> number = TryParseGrouped(configStr))
        return *number;

    // Reached when the text did not parse as a whole. A text with "e+" is not tried for a suffix:
    // if either part fails, it ends in the error below.
    if (const size_t split = configStr.find("e+"); split != std::string_view::npos)
    {
        const std::optional<double> mantissa = TryParseGrouped(configStr.substr(0, split));
        const std::optional<int> exponent = TryParseInt(configStr.substr(split + 2));
        if (mantissa && exponent)
            return *mantissa * std::pow(10.0, *exponent);
    }
    else
    {
        // Tries the longest prefix first and leaves at least one character for the suffix: "2.5AA"
        // fails as "2.5A", then gives 2.5 times 10^81.
        for (size_t length = configStr.size(); length-- > 1;)
        {
            // A suffix never begins with a digit: "1e400" is out of range, not 1e40 and a "0".
            const std::optional<double> number = TryParseGrouped(configStr.substr(0, length));
            if (number && IsDigit(configStr[length]))
                break;
            if (number)
                return *number * ValueOfSuffix(configStr.substr(length));
        }
    }
    throw Error(Format("expected a big number, found \"{0}\"", configStr));
}

double CommonUtils::DoubleRemoveDecimal(double value)
{
    // Values above the int maximum, and NaN, come back unchanged; 3.7 gives 3, and -0.5 gives a
    // plain 0.
    return value <= std::numeric_limits<int>::max() ? std::trunc(value) + 0.0 : value;
}

}
