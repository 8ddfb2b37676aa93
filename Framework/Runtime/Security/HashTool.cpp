/*
 * Wraps OpenSSL's one-call digests and its Base64 block coders for std::string. Digests leave
 * through BinToHex, and both Base64 directions share Recode.
 */
#include "Framework/Runtime/Security/HashTool.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Strings.h"

#include <array>
#include <fmt/core.h>
#include <openssl/evp.h>

namespace Framework::Runtime::inline Security
{
namespace
{

std::string Digest(const EVP_MD* kind, std::string_view bytes)
{
    // Sized for the longest digest; length then tells how much was written: 20 bytes for SHA-1,
    // hence 40 hex digits, and 16 for MD5, hence 32.
    std::array<char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &length, kind,
                   nullptr) != 1)
        throw Engine::Error("this system does not offer the digest");
    return HashTool::BinToHex({digest.data(), length});
}

/// Runs one of OpenSSL's block coders; a negative length is its failure.
std::string Recode(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input)
{
    // Encoding writes four characters for each started group of three bytes, and a closing zero: 4
    // bytes need 9, and 4 / 3 * 4 + 5 is 9. Decoding needs less.
    std::string output(input.size() / 3 * 4 + 5, '\0');
    const int length = coder(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (length < 0)
        throw Engine::Error("the text is not Base64");
    output.resize(length);
    return output;
}

}

std::string HashTool::CalSha1(std::string_view bytes)
{
    return Digest(EVP_sha1(), bytes);
}

std::string HashTool::CalMD5(std::string_view bytes)
{
    return Digest(EVP_md5(), bytes);
}

std::string HashTool::BinToHex(std::string_view bytes)
{
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string ToBase64(std::string_view bytes)
{
    return Recode(EVP_EncodeBlock, bytes);
}

std::string FromBase64(std::string_view text)
{
    // EVP_DecodeBlock refuses white space inside the text, such as line breaks.
    const std::string compact = Engine::Join(Engine::SplitWords(text), "");
    std::string bytes = Recode(EVP_DecodeBlock, compact);
    // EVP_DecodeBlock counts padding as zero bytes: QQ== comes back as three bytes, and cutting
    // two leaves the single A.
    bytes.resize(bytes.size() - (compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0));
    return bytes;
}

}
