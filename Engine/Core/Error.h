#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine
{

/// The failure that our own code throws. It remembers where it was made; names are looked up only when it is logged.
class Error : public std::runtime_error
{
public:
    explicit Error(const std::string& message);

    std::string Trace() const;

private:
    struct Frames;
    std::shared_ptr<const Frames> m_frames;
};

/// Ends a wait or a load that is no longer wanted. A forgotten task that ends with it logs nothing.
class Cancelled : public std::runtime_error
{
public:
    Cancelled() : std::runtime_error("The operation was canceled.") {}
};

/// The stack trace of an Error; empty for other failures.
std::string TraceOf(const std::exception& failure);

/// A class's name without its namespaces.
const std::string& ShortName(const std::type_info& type);

}
