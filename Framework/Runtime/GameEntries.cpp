/*
 * Finds the function that makes a game entry by the entry's full class name.
 */
#include "Framework/Runtime/GameEntries.h"

#include "Engine/Core/OrderedMap.h"

namespace Framework::Runtime::GameEntries
{
namespace
{

Engine::OrderedMap<std::string, Factory>& Factories()
{
    // Built at the first call, so Register also works from static initialisers in other source
    // files.
    static Engine::OrderedMap<std::string, Factory> factories;
    return factories;
}

}

bool Register(std::string_view fullName, Factory factory)
{
    Factories().Set(fullName, factory);
    return true;
}

std::unique_ptr<IGameEntry> Create(std::string_view fullName)
{
    const Factory* factory = Factories().Find(fullName);
    return factory ? (*factory)() : nullptr;
}

}
