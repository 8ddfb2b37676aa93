/*
 * Grays, outlines and fits text to its box. The fitting methods count whole characters, not UTF-8
 * bytes: CalculateLengthOfText and Strip add up advances for EllipsisText, while AdaptionText only
 * estimates from the font size.
 */
#include "Framework/Runtime/UI/Components/UIText.h"

#include "Framework/Runtime/UI/Components/UIImage.h"
#include "Framework/Runtime/UI/Effects/UIFastOutline.h"
#include "Framework/Runtime/UI/Effects/UIGradient.h"

namespace Framework::Runtime::inline UI
{

DORVO_COMPONENT(UIText);

void UIText::SetGray(bool gray)
{
    if (auto* outline = Node().FindComponent<UIFastOutline>())
    {
        outline->SetGray(gray);
        outline->UpdateMaterial();
        return;
    }
    // Kept once, before the first swap; taken again on a second SetGray(true), it would be the
    // gray material.
    if (!m_ownMaterial)
        m_ownMaterial = GetMaterial();
    SetMaterial(gray ? GrayMaterial() : *m_ownMaterial);
}

void UIText::SetGradientColor(Color topColor, Color bottomColor)
{
    if (auto* gradient = Node().FindComponent<UIGradient>())
        gradient->SetColor(topColor, bottomColor);
}

void UIText::SetOutlineColor(Color outlineColor)
{
    if (auto* outline = Node().FindComponent<UIFastOutline>())
    {
        outline->OutlineColor = outlineColor;
        outline->UpdateMaterial();
    }
}

int UIText::CalculateLengthOfText(std::string_view text) const
{
    int length = 0;
    for (const char32_t character : DecodeUtf8(text))
        length += Advance(character);
    return length;
}

std::string UIText::Strip(std::string_view text, int maxWidth, bool reverse) const
{
    const std::u32string characters = DecodeUtf8(text);
    size_t count = 0;
    // With advances of 10 and a maxWidth of 25, "abcd" passes the limit at the third character, so
    // count stays 2: "ab", or "cd" in reverse.
    for (int width = 0; count < characters.size(); ++count)
    {
        width += Advance(characters[reverse ? characters.size() - 1 - count : count]);
        if (width > maxWidth)
            break;
    }
    return EncodeUtf8(characters.substr(reverse ? characters.size() - count : 0, count));
}

void UIText::EllipsisText(std::string_view suffix, bool reverse)
{
    const int width = ToInt(Node().Size().x);
    if (CalculateLengthOfText(GetText()) <= width)
        return;
    // If the suffix alone is wider than the box, nothing is kept and only the suffix shows.
    const std::string kept = Strip(GetText(), width - CalculateLengthOfText(suffix), reverse);
    SetText(reverse ? std::string(suffix) + kept : kept + std::string(suffix));
}

void UIText::AdaptionText()
{
    if (!Wraps())
        return;
    constexpr int RoomForANumber = 6;
    const double columns = Ratio(Node().Size().x, FontSize());
    const auto isDigit = [](char32_t character) { return character >= '0' && character <= '9'; };

    std::u32string broken;
    int column = 0;
    for (const char32_t character : DecodeUtf8(GetText()))
    {
        // A column above 0 also means that `broken` is not empty, so back() is valid.
        const bool startsNumber = column > 0 && isDigit(character) && !isDigit(broken.back());
        // A box 200 wide at font size 20 has 10 columns: a plain character breaks at column 10,
        // but a number that would start at column 4 or later moves down, to leave room for its
        // digits. The column > 0 test gives even a very narrow box one character per line.
        if (character != '\n' && column > 0 && column + 1 > columns - (startsNumber ? RoomForANumber : 0))
        {
            broken += '\n';
            column = 0;
        }
        broken += character;
        column = character == '\n' ? 0 : column + 1;
    }
    SetText(EncodeUtf8(broken));
}

}
