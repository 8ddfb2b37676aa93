/*
 * Plays one script against one game session and turns the result into an exit code. The options
 * are parsed first, the session is built from them, and the script's lines run until one fails.
 * The session quits before its errors are counted, so those logged while quitting count too. An
 * exception that gets this far is printed and gives 1.
 */
#include "Tests/Driver/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace
{

Engine::DateTime ParseMoment(const std::string& text)
{
    // With one separator left, 2027-01-04T10:00:00 splits into 2027, 01, 04, 10, 00 and 00.
    const auto parts = Engine::Split(Engine::Replace(Engine::Replace(text, "T", "-"), ":", "-"), '-');
    if (parts.size() != 6)
        throw Engine::Error(Engine::Format("\"{0}\" is not a moment like 2027-01-04T10:00:00", text));
    const auto part = [&parts](size_t index) { return Engine::ParseInt(parts[index]); };
    return Engine::DateTime::Local(part(0), part(1), part(2), part(3), part(4), part(5));
}

}

int main(int argc, char** argv)
try
{
    Driver::Options options;
    std::string now = "2027-01-04T10:00:00";
    std::string script;
    CLI::App app(
        "Plays Dorvo without a window, one command a line. Fails when a line does, or the game logs an error.");
    // The commands have registered themselves during static initialization, so the help can list
    // them here.
    app.footer(Driver::DescribeCommands());
    app.add_option("--seed", options.Seed)->capture_default_str();
    app.add_option("--now", now, "The calendar at the start")->capture_default_str();
    app.add_option("--data-dir", options.DataDir, "A new temporary directory by default");
    app.add_option("--server", options.ServerUrl, "A back end of its own by default");
    app.add_flag("--tutorial", options.Tutorial, "Play the tutorial, which is skipped by default");
    app.add_option("script", script, "Standard input by default")->check(CLI::ExistingFile);
    // For --help or a bad option this returns from main with the parser's own code, before a
    // session exists.
    CLI11_PARSE(app, argc, argv);
    options.Now = ParseMoment(now);

    Driver::Session session(options);
    std::ifstream file(script);
    const bool ranThrough = Driver::RunScript(session, script.empty() ? std::cin : file, script.empty() ? "-" : script);
    session.Quit();
    return ranThrough && session.ErrorCount() == 0 ? 0 : 1;
}
catch (const std::exception& error)
{
    std::cerr << error.what() << '\n';
    return 1;
}
