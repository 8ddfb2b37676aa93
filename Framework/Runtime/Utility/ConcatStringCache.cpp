/*
 * Keeps the filled texts in a map of maps, by format and then by argument, so a pair is formatted
 * only once: "OnView{0}Clicked" with "Close" gives "OnViewCloseClicked".
 */
#include "Framework/Runtime/Utility/ConcatStringCache.h"

#include "Engine/Core/OrderedMap.h"

namespace Framework::Runtime::ConcatStringCache
{

const std::string& ConcatString(std::string_view format, std::string_view argument)
{
    static const std::string Empty;
    static Engine::OrderedMap<std::string, Engine::OrderedMap<std::string, std::string>> ConcatStringCaches;
    if (argument.empty())
        return Empty;
    auto& results = ConcatStringCaches.FindOrAdd(format);
    const std::string* known = results.Find(argument);
    return known ? *known : results.Set(argument, Engine::Format(format, argument));
}

}
