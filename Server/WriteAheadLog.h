#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Server
{

/// Why the bytes of a write-ahead log hold what SQLite would quietly leave out, if they do: a whole frame of the
/// log's round that cannot be read. SQLite stops at the first such frame, so it would serve the file without what
/// was committed from there on, and delete the log at the next checkpoint. A log cut short at its end, as a kill
/// leaves it, or followed by frames of an earlier round, is sound.
std::optional<std::string> LogDamage(const std::string& log);

/// Looks at the log of the database `file` before SQLite opens it, which may change or delete it. A damaged log is
/// first copied aside as it is, and a line on standard error says so. Throws, leaving both files as they are, when
/// the log holds frames but the database beside it is missing or empty: SQLite would start afresh and delete them.
void CheckLogBeforeOpening(const std::filesystem::path& file);

}
