/*
 * Prepares saved bytes to travel as text: valid UTF-8 stays as it is, and other bytes become the
 * NotUtf8 mark followed by Base64. The size calculation takes the same branch on the same check,
 * so a change to one form must be made in both.
 */
#include "Server/SavedText.h"

#include <openssl/evp.h>

namespace Server
{

bool IsUtf8(std::string_view bytes)
{
    for (size_t at = 0; at < bytes.size();)
    {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const size_t length = lead < 0x80             ? 1
                              : (lead & 0xE0) == 0xC0 ? 2
                              : (lead & 0xF0) == 0xE0 ? 3
                              : (lead & 0xF8) == 0xF0 ? 4
                                                      : 0;
        if (length == 0 || at + length > bytes.size())
            return false;
        constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        // Keeps the lead byte's payload bits. For E2 82 AC the mask is 0x0F, leaving 2, and the
        // followers make it 0x82 and then 0x20AC.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t next = at + 1; next < at + length; ++next)
        {
            const auto follower = static_cast<unsigned char>(bytes[next]);
            if ((follower & 0xC0) != 0x80)
                return false;
            point = point << 6 | (follower & 0x3F);
        }
        // Refuses overlong forms, such as C0 80, which decodes to 0 where two bytes need at least
        // 0x80, and also surrogates.
        if (point < Least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

size_t AnsweredSize(std::string_view text)
{
    constexpr size_t Quotes = 2;
    if (!IsUtf8(text))
        return Quotes + NotUtf8.size() + 4 * ((text.size() + 2) / 3);
    size_t size = Quotes;
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        const bool shortEscape = c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t';
        size += shortEscape ? 2 : byte < 0x20 ? 6 : 1;
    }
    return size;
}

std::string Carriable(std::string text)
{
    if (IsUtf8(text))
        return text;
    std::string carried(NotUtf8);
    const size_t start = carried.size();
    // The extra byte holds the terminating null that EVP_EncodeBlock writes; the last resize cuts
    // it off.
    carried.resize(start + 4 * ((text.size() + 2) / 3) + 1);
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(carried.data() + start),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    carried.resize(start + written);
    return carried;
}

}
