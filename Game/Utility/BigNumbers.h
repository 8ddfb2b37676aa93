#pragma once

#include "Game/Namespaces.h"

#include <string>
#include <string_view>

/// Big numbers carry a suffix for each factor of 1000: "A" to "Z", then "AA" to "CZ".
namespace Game::inline Utility::CommonUtils
{

/// As screens show an amount: 999, 1.23A, 1.50B. A negative one takes no suffix.
std::string DoubleToString(double number);

/// Two decimals for a fraction, none for a whole number.
std::string DoubleToF2String(double number);

/// Reads "1,200", "1.5e+20" or "250K". An unknown suffix is ignored; throws when the text begins with no number.
double ConfigStringToDouble(std::string_view configStr);

/// Drops the fraction of an amount that is small enough for it to matter.
double DoubleRemoveDecimal(double value);

}
