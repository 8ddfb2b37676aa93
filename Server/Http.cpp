/*
 * Builds refusal answers, escaping the reason as JSON.
 */
#include "Server/Http.h"

#include <nlohmann/json.hpp>

namespace Server
{

Response Refusal(Status code, const std::string& reason)
{
    // dump throws if the reason is not valid UTF-8.
    return {code, nlohmann::json{{"Error", reason}}.dump()};
}

}
