#pragma once

#include "Engine/Core/JsonData.h"
#include "Framework/Runtime/Namespaces.h"

/// The readers of every table, answer and save. All throw on a JSON null; none converts between text and number.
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

/// How a number or a bool reads.
enum class Kinds
{
    /// The ValueAs readers' way, which the tables and the back end's answers follow.
    Shared,
    /// A save's: a number reads as its value in any JSON form (5.0 as the int 5, 3000000000 as a double), so long as
    /// the member can hold it exactly; any other number, and any other kind, throws. So a save is never read as 0 where
    /// it held something else.
    Saved,
    /// The shared readers' rule for a save, without their narrowing: a value that is no number (or, for a bool, no
    /// bool) and a fraction in a whole-number member read as 0 or false; a number that the member can hold reads as
    /// itself in any form; a whole number that it cannot hold throws, for its low bits would be no value the player
    /// ever had.
    SavedOrZero
};

int ReadInt(const JsonData& value, Kinds kinds);
int64_t ReadLong(const JsonData& value, Kinds kinds);
double ReadDouble(const JsonData& value, Kinds kinds);
bool ReadBool(const JsonData& value, Kinds kinds);

}
