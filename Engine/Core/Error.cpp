/*
 * Captures the call stack when an Error is made and turns it into text only on request; also
 * shortens type names.
 */
#include "Engine/Core/Error.h"

#include <boost/core/demangle.hpp>
#include <boost/stacktrace.hpp>
#include <typeindex>
#include <unordered_map>

namespace Engine
{

struct Error::Frames
{
    // Skips the innermost frame and keeps at most 16.
    boost::stacktrace::stacktrace Stack{1, 16};
};

Error::Error(const std::string& message) : std::runtime_error(message), m_frames(std::make_shared<Frames>()) {}

std::string Error::Trace() const
{
    return boost::stacktrace::to_string(m_frames->Stack);
}

std::string TraceOf(const std::exception& failure)
{
    const auto* error = dynamic_cast<const Error*>(&failure);
    return error ? error->Trace() : std::string();
}

const std::string& ShortName(const std::type_info& type)
{
    static std::unordered_map<std::type_index, std::string> names;
    // References into this map stay valid as it grows.
    std::string& name = names[type];
    if (name.empty())
    {
        name = boost::core::demangle(type.name());
        // Searches only before the first "<", so "Engine::Checked<Engine::Asset>" becomes
        // "Checked<Engine::Asset>".
        if (const auto scope = name.rfind("::", name.find('<')); scope != std::string::npos)
            name.erase(0, scope + 2);
    }
    return name;
}

}
