#pragma once

#include "Engine/Core/JsonData.h"
#include "Framework/Runtime/Namespaces.h"

/// The readers of every table and save. All throw on a JSON null; none converts between text and number.
namespace Framework::Runtime::inline JsonExtensions
{

/// Throws for another kind.
const std::string& ValueAsString(const JsonData& value);

/// A 64-bit integer gives its low 32 bits; another kind, 0.
int ValueAsInt(const JsonData& value);

/// 0 for anything but an integer.
int64_t ValueAsLong(const JsonData& value);

/// 0 for anything but a real number or a 32-bit integer: a 64-bit integer reads as 0 too.
double ValueAsDouble(const JsonData& value);

/// False for another kind.
bool ValueAsBool(const JsonData& value);

}
