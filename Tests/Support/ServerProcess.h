#pragma once

#include <cstdio>
#include <string>
#include <sys/types.h>

namespace Tests
{

/// The program dorvo-server, from beside this one, in a process of its own; it is killed without warning at the end.
class ServerProcess
{
public:
    /// `arguments` follow the program's name; the shell runs `setUp` before it, as in "ulimit -n 40".
    explicit ServerProcess(const std::string& arguments, const std::string& setUp = "true");
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    pid_t Id() const { return m_id; }

    /// Asks it to stop, as SIGTERM does, and returns once it has ended.
    void Terminate();

    /// Its first line of output, as in "http://127.0.0.1:40123/apple/dorvo"; empty when it did not start.
    std::string BaseAddress;

private:
    std::string ReadLine();

    FILE* m_output = nullptr;
    pid_t m_id = 0;
};

}
