#pragma once

#include "Tests/Driver/Session.h"

#include <iosfwd>

namespace Driver
{

using Arguments = std::vector<std::string>;

/// A line that is no command, as against a command that fails.
class UsageError : public Error
{
public:
    using Error::Error;
};

struct Command
{
    /// Its name and its arguments, "tap PATH". A last argument TEXT or COMMAND takes the rest of the line.
    std::string_view Usage;
    std::string_view Meaning;

    /// Gets as many arguments as the usage names, and fails by throwing.
    void (*Run)(Session& session, const Arguments& arguments);
};

/// Each file in Commands/ adds its own: `const bool Added = AddCommands({...});`.
bool AddCommands(std::initializer_list<Command> commands);
std::string DescribeCommands();

/// Throws when the line fails. An empty one, and one that begins with "#", do nothing.
void RunLine(Session& session, std::string_view line);

/// Stops at the first line that fails, and reports it on standard error. Answers whether all lines succeeded.
bool RunScript(Session& session, std::istream& script, std::string_view name);

}
