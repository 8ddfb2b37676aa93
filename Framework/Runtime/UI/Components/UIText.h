#pragma once

#include "Engine/UI/Graphics/Text.h"
#include "Framework/Runtime/Namespaces.h"

namespace Framework::Runtime::inline UI
{

class UIText : public Text
{
public:
    /// With an outline, it is the outline that turns grey.
    void SetGray(bool gray);

    /// Each does nothing without that effect on the object.
    void SetGradientColor(Color topColor, Color bottomColor);
    void SetOutlineColor(Color outlineColor);

    /// Shortens a text that is wider than its rectangle, at its end or, reversed, at its start.
    void EllipsisText(std::string_view suffix, bool reverse);
    int CalculateLengthOfText(std::string_view text) const;

    /// As much of the text's start, or reversed of its end, as fits the width.
    std::string Strip(std::string_view text, int maxWidth, bool reverse) const;

    /// Breaks a wrapping text as if its characters were square, and early before a number so that it stays whole.
    void AdaptionText();

private:
    /// The one to return to, while it is grey.
    std::optional<std::shared_ptr<Material>> m_ownMaterial;
};

}
