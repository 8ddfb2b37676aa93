#pragma once

#include <string>
#include <string_view>

namespace Server
{

/// That many bytes from the system's secure source, in hexadecimal.
std::string RandomHex(size_t bytes);

/// SHA-256 in hexadecimal. Tokens and session ids are long and random, so they need neither salt nor stretching.
std::string Digest(std::string_view secret);

}
