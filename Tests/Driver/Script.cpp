/*
 * Keeps the table of commands and runs lines of text against it. The command files fill the table
 * through AddCommands while their globals are initialized. RunLine then looks up a line's first
 * word, cuts the rest into arguments as the command's usage lays down, and calls it; a command
 * that takes another command calls RunLine again. Failures travel as exceptions, which RunScript
 * turns into a message and a false result.
 */
#include "Tests/Driver/Script.h"

#include <fmt/core.h>
#include <iostream>
#include <map>

namespace Driver
{
namespace
{

std::map<std::string, Command>& Commands()
{
    // Built on first use, because the files that add commands are initialized in no fixed order
    // and a plain global might not exist yet.
    static std::map<std::string, Command> commands;
    return commands;
}

std::string TakeWord(std::string_view& line)
{
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    line = Trim(line.substr(word.size()));
    // An empty line gives an empty word, by which RunLine notices a missing argument.
    return std::string(word);
}

}

bool AddCommands(std::initializer_list<Command> commands)
{
    // The first command of a name stays; emplace ignores a later one.
    for (const Command& command : commands)
        Commands().emplace(SplitWords(command.Usage).front(), command);
    return true;
}

std::string DescribeCommands()
{
    std::string text = "Commands:\n";
    for (const auto& [name, command] : Commands())
        text += fmt::format("  {:<22}{}\n", command.Usage, command.Meaning);
    return text;
}

void RunLine(Session& session, std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.starts_with('#'))
        return;
    const auto found = Commands().find(TakeWord(line));
    if (found == Commands().end())
        throw UsageError("unknown command; --help lists them");

    const Command& command = found->second;
    // The usage's words serve as a pattern that the values overwrite: for "hold PATH SECONDS", the
    // list starts as PATH and SECONDS, and "hold A/B 2" turns it into A/B and 2.
    Arguments arguments = SplitWords(command.Usage);
    arguments.erase(arguments.begin());
    for (std::string& argument : arguments)
        argument = argument == "TEXT" || argument == "COMMAND" ? std::string(std::exchange(line, {})) : TakeWord(line);
    // Arguments fill from the left, so when any is missing the last is empty as well. Text left
    // over means that there were too many.
    if (!line.empty() || (!arguments.empty() && arguments.back().empty()))
        throw UsageError(Format("usage: {0}", command.Usage));
    command.Run(session, arguments);
}

bool RunScript(Session& session, std::istream& script, std::string_view name)
{
    std::string line;
    // Empty lines and comments are counted too, so the reported number matches the script.
    for (int number = 1; std::getline(script, line); ++number)
    {
        try
        {
            RunLine(session, line);
            std::cout.flush();
        }
        catch (const std::exception& failure)
        {
            std::cerr << Format("{0}:{1}: {2}: {3}\n", name, number, Trim(line), failure.what());
            return false;
        }
    }
    return true;
}

}
