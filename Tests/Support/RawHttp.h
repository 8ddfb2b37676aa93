#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tests
{

/// A plain connection to the back end at the address, as in "http://127.0.0.1:40123/apple/dorvo"; it sends nothing.
int Connect(const std::string& address);

/// Sends all of the text; false once the other side no longer takes it.
bool SendAll(int socket, std::string_view text);

/// A request as the game sends it, for a raw connection; `path` follows the game's base path.
std::string RequestText(const std::string& method, const std::string& path, const std::string& sessionId,
                        const std::string& body = "", const std::string& moreHeaders = "");

/// The heads of saves whose bodies never come, each framed in a way that a listener has misjudged as short: chunked,
/// a length in escapes, a long head right after a short request, a length after a bare line feed, and a plain one.
std::vector<std::string> StallingBodyHeads();

}
