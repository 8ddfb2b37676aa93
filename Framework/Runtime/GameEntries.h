#pragma once

#include <memory>
#include <string_view>

namespace Framework::Runtime
{

/// The game's way in: it adds its modules after the framework's.
class IGameEntry
{
public:
    virtual ~IGameEntry() = default;
    virtual void RegisterGameModules() = 0;
};

/// The entry classes by their full names, of which the text resource "GameEntry" picks one.
namespace GameEntries
{

using Factory = std::unique_ptr<IGameEntry> (*)();

bool Register(std::string_view fullName, Factory factory);

template <class Entry>
bool Register(std::string_view fullName)
{
    return Register(fullName, []() -> std::unique_ptr<IGameEntry> { return std::make_unique<Entry>(); });
}

/// Null for an unknown name.
std::unique_ptr<IGameEntry> Create(std::string_view fullName);

}

}
