/*
 * Runs the server through a shell and reads its output over a pipe, first the process id, then the
 * address.
 */
#include "Tests/Support/ServerProcess.h"

#include <csignal>
#include <filesystem>

namespace Tests
{

ServerProcess::ServerProcess(const std::string& arguments, const std::string& setUp)
{
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dorvo-server");
    // exec keeps the shell's process id, so the number echoed first is the server's own. Output of
    // setUp would be read as the address.
    const std::string command = "echo $$; " + setUp + "; exec '" + program.string() + "' " + arguments;
    m_output = popen(command.c_str(), "r");
    if (!m_output)
        throw std::runtime_error("cannot start " + program.string());
    m_id = std::stoi(ReadLine());
    BaseAddress = ReadLine();
}

ServerProcess::~ServerProcess()
{
    kill(m_id, SIGKILL);
    // Reaps the process; until then its id stays taken, so the kill above is harmless after
    // Terminate.
    pclose(m_output);
}

void ServerProcess::Terminate()
{
    kill(m_id, SIGTERM);
    // Its output ends when it does.
    while (fgetc(m_output) != EOF)
        continue;
}

std::string ServerProcess::ReadLine()
{
    std::string line;
    for (int c = 0; (c = fgetc(m_output)) != EOF && c != '\n';)
        line += static_cast<char>(c);
    return line;
}

}
