/*
 * Codes a whole text as one XXTEA block of 32-bit words, lowest byte first. Encrypt appends the
 * byte count as a last word, and Decrypt uses that word both to cut the filling off and to notice
 * a wrong key. The Base64 forms wrap these two.
 */
#include "Framework/Runtime/Security/XXTEA.h"

#include "Engine/Core/Error.h"
#include "Framework/Runtime/Security/HashTool.h"

#include <vector>

namespace Framework::Runtime::inline Security::XXTEA
{
namespace
{

constexpr uint32_t Delta = 0x9E3779B9;

// Short blocks get more rounds: 2 words take 32, 10 take 11, and more than 52 take 6. Below two
// words there is no neighbour to mix with, and the test also keeps zero out of the division.
uint32_t Rounds(size_t wordCount)
{
    return wordCount < 2 ? 0 : static_cast<uint32_t>(6 + 52 / wordCount);
}

/// What a round adds to the word at `index`, from its two neighbours.
uint32_t Mix(std::span<const uint32_t> words, size_t index, uint32_t sum, const Key& key)
{
    // Adding size - 1 avoids an unsigned index below zero: index 0 of 3 words gives 2, the last.
    const uint32_t before = words[(index + words.size() - 1) % words.size()];
    const uint32_t after = words[(index + 1) % words.size()];
    // The lowest two bits of index ^ sum >> 2 pick the key word: index 5 and sum 8 give 5 ^ 2 = 7,
    // so word 3.
    return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
           ((sum ^ after) + (key[(index ^ sum >> 2) & 3] ^ before));
}

void Pack(std::string_view bytes, std::span<uint32_t> words)
{
    // Bytes are ORed in, so the words must start at zero. Those beyond the span are ignored: a key
    // counts up to 16 bytes, and a shorter one is filled with zeros. The cast to unsigned char
    // stops a byte such as 0x80 from spreading its sign into the higher bytes.
    for (size_t i = 0; i < bytes.size() && i / 4 < words.size(); ++i)
        words[i / 4] |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << i % 4 * 8;
}

std::vector<uint32_t> ToWords(std::string_view bytes)
{
    std::vector<uint32_t> words((bytes.size() + 3) / 4);
    Pack(bytes, words);
    return words;
}

Key ToKey(std::string_view bytes)
{
    Key key{};
    Pack(bytes, key);
    return key;
}

std::string ToBytes(const std::vector<uint32_t>& words, size_t count)
{
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(words[i / 4] >> i % 4 * 8);
    return bytes;
}

}

void EncryptWords(std::span<uint32_t> words, const Key& key)
{
    for (uint32_t round = 1; round <= Rounds(words.size()); ++round)
    {
        // Works in place, so each word after the first is mixed with a neighbour that this round
        // has already changed.
        for (size_t i = 0; i < words.size(); ++i)
            words[i] += Mix(words, i, round * Delta, key);
    }
}

void DecryptWords(std::span<uint32_t> words, const Key& key)
{
    for (uint32_t round = Rounds(words.size()); round > 0; --round)
    {
        // Exactly the reverse order of EncryptWords, in rounds and in words, so that Mix sees the
        // same neighbours and the same sum as when the word was encrypted.
        for (size_t i = words.size(); i-- > 0;)
            words[i] -= Mix(words, i, round * Delta, key);
    }
}

std::string Encrypt(std::string_view data, std::string_view key)
{
    if (data.empty())
        return {};
    std::vector<uint32_t> words = ToWords(data);
    // Five bytes make two data words and this one, so 12 bytes come out.
    words.push_back(static_cast<uint32_t>(data.size()));
    EncryptWords(words, ToKey(key));
    return ToBytes(words, words.size() * 4);
}

std::string Decrypt(std::string_view data, std::string_view key)
{
    if (data.empty())
        return {};
    std::vector<uint32_t> words = ToWords(data);
    DecryptWords(words, ToKey(key));
    const size_t count = words.back();
    // For 3 words a count of 5 fits, as (5 + 3) / 4 is 2. Zero needs its own test, because a
    // single word holding 0 would otherwise match.
    if (count == 0 || (count + 3) / 4 != words.size() - 1)
        throw Engine::Error("the data is damaged, or the key is wrong");
    return ToBytes(words, count);
}

std::string EncryptToBase64String(std::string_view data, std::string_view key)
{
    return ToBase64(Encrypt(data, key));
}

std::string DecryptBase64String(std::string_view text, std::string_view key)
{
    return Decrypt(FromBase64(text), key);
}

}
