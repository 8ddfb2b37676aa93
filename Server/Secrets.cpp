/*
 * Draws random bytes and hashes secrets through OpenSSL, giving both as lowercase hexadecimal or
 * throwing when OpenSSL fails.
 */
#include "Server/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace Server
{

std::string RandomHex(size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("the system has no random bytes to give");
    // The format applies to each byte, so 0x0a gives "0a" and the text has exactly twice as many
    // characters.
    return fmt::format("{:02x}", fmt::join(random, ""));
}

std::string Digest(std::string_view secret)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data()))
        throw std::runtime_error("SHA-256 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}
