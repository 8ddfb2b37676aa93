#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The corrected block TEA cipher. A key is cut or filled with zeros to 16 bytes.
namespace Framework::Runtime::inline Security::XXTEA
{

using Key = std::array<uint32_t, 4>;

/// The cipher itself, on two words or more.
void EncryptWords(std::span<uint32_t> words, const Key& key);
void DecryptWords(std::span<uint32_t> words, const Key& key);

/// Bytes, or UTF-8 text, as little-endian words followed by their count. Decrypt throws when the key does not fit.
std::string Encrypt(std::string_view data, std::string_view key);
std::string Decrypt(std::string_view data, std::string_view key);

std::string EncryptToBase64String(std::string_view data, std::string_view key);
std::string DecryptBase64String(std::string_view text, std::string_view key);

}
