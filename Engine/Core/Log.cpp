/*
 * Sends each log line to one writer that the whole program shares. A Sink swaps its own writer in
 * and puts the previous one back when it ends, so nested sinks must end in reverse order.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Error.h"

#include <array>
#include <fmt/core.h>
#include <utility>

namespace Engine::Log
{
namespace
{

// Made on first use, so that static objects can log while the program starts.
Sink::Writer& CurrentWriter()
{
    static Sink::Writer writer = WriteToStandardError;
    return writer;
}

}

void Info(std::string_view message)
{
    CurrentWriter()(Level::Info, message);
}

void Warning(std::string_view message)
{
    CurrentWriter()(Level::Warning, message);
}

void Error(std::string_view message)
{
    CurrentWriter()(Level::Error, message);
}

void Exception(const std::exception& failure)
{
    const std::string trace = TraceOf(failure);
    CurrentWriter()(Level::Exception, trace.empty() ? failure.what() : fmt::format("{}\n{}", failure.what(), trace));
}

void Exception(const std::exception_ptr& failure)
{
    // Rethrowing gives access to the exception, which Guarded then logs through the overload
    // above. The pointer must not be null.
    Guarded([&] { std::rethrow_exception(failure); });
}

Sink::Sink(Writer writer) : m_previous(std::exchange(CurrentWriter(), std::move(writer))) {}

Sink::~Sink()
{
    CurrentWriter() = std::move(m_previous);
}

void WriteToStandardError(Level level, std::string_view message)
{
    static constexpr std::array Labels{"info", "warning", "error", "exception"};
    // Not fmt::print, which throws when the terminal is gone.
    std::fputs(fmt::format("{}: {}\n", Labels.at(static_cast<size_t>(level)), message).c_str(), stderr);
}

}
