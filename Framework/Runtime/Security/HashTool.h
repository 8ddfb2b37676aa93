#pragma once

#include <string>
#include <string_view>

/// Texts and byte arrays are both std::strings here.
namespace Framework::Runtime::inline Security
{

/// Digests as lower-case hexadecimal text.
namespace HashTool
{

std::string CalSha1(std::string_view bytes);
std::string CalMD5(std::string_view bytes);
std::string BinToHex(std::string_view bytes);

}

std::string ToBase64(std::string_view bytes);

/// Skips white space; throws on anything else that is not Base64.
std::string FromBase64(std::string_view text);

}
