#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Engine::Log
{

enum class Level
{
    Info,
    Warning,
    Error,
    Exception
};

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Logs the failure's message, a line feed and its stack trace.
void Exception(const std::exception& failure);
void Exception(const std::exception_ptr& failure);

/// Takes the log's lines for as long as it lives; without one they go to standard error.
class Sink
{
public:
    using Writer = std::function<void(Level level, std::string_view message)>;

    explicit Sink(Writer writer);
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink();

private:
    Writer m_previous;
};

/// What happens to a line that no sink takes.
void WriteToStandardError(Level level, std::string_view message);

}

namespace Engine
{

/// Runs `work`; a failure is logged instead of thrown. Answers whether it ran to its end.
template <class Work>
bool Guarded(Work&& work)
{
    try
    {
        work();
        return true;
    }
    catch (const std::exception& failure)
    {
        Log::Exception(failure);
        return false;
    }
}

}
