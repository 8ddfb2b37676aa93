/*
 * Cuts, fills and converts texts. Both splitters share one loop, and decoding takes characters off
 * the front of a view until it is empty, so bad input costs a replacement character and never
 * stops it. The same table of smallest characters serves to reject overlong sequences when
 * decoding and to choose the length when encoding.
 */
#include "Engine/Core/Strings.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Engine
{
namespace
{

constexpr std::string_view WhiteSpace = " \t\n\r\f\v";
constexpr char32_t Replacement = 0xFFFD;
// Indexed by the number of bytes: a sequence of 3 must hold at least 0x800, or a shorter one would
// have done.
constexpr std::array<char32_t, 5> SmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators, EmptyPieces empty)
{
    std::vector<std::string> pieces;
    // Start may equal the size, so that a separator at the end leaves one more piece: "a," gives
    // "a" and, with Keep, "".
    for (size_t start = 0; start <= text.size();)
    {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyPieces::Keep)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits are 0 for ASCII, 1 for a stray continuation byte, and otherwise the
    // length of the sequence.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i)
    {
        // The byte that breaks a sequence stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // C0 80 decodes to 0, which is below 0x80 for two bytes, and so is replaced.
    return surrogate || character < SmallestOfLength[length] || character > 0x10FFFF ? Replacement : character;
}

}

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return text.substr(0, 0);
    // The result points into the caller's characters and must not outlive them.
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty)
{
    return SplitAtAny(text, {&separator, 1}, empty);
}

std::vector<std::string> SplitWords(std::string_view text)
{
    return SplitAtAny(text, WhiteSpace, EmptyPieces::Skip);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // The search goes on behind what was replaced, so `to` may contain `from`: "a" to "aa" turns
    // "aba" into "aabaa". An empty `from` changes nothing.
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from))
    {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments)
{
    std::string text;
    while (!pattern.empty())
    {
        const bool braced = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        // A character below '0' wraps round to a huge index, so the one comparison refuses it too.
        // Only one digit fits between the braces.
        if (const auto index = braced ? static_cast<size_t>(pattern[1] - '0') : SIZE_MAX; index < arguments.size())
        {
            text += arguments.begin()[index];
            pattern.remove_prefix(3);
        }
        else
        {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t character : text)
    {
        int more = 0;
        while (more < 3 && character >= SmallestOfLength[more + 2])
            ++more;
        // The shift leaves more + 1 leading ones in the low byte. U+00E9 has more = 1, so it gives
        // C0 | 3 = C3, then A9.
        bytes += static_cast<char>(more == 0 ? character : 0xFF80U >> more | character >> 6 * more);
        while (more-- > 0)
            bytes += static_cast<char>(0x80 | (character >> 6 * more & 0x3F));
    }
    return bytes;
}

}
