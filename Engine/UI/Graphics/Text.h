#pragma once

#include "Engine/Render/TextLayout.h"
#include "Engine/UI/Graphics/Graphic.h"

namespace Engine
{

enum class TextAlignment
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};
std::span<const char* const> NamesOf(TextAlignment alignment);

/// Shows UTF-8 text, six vertices a glyph. What does not fit the rectangle runs over it, and it takes no touches
/// unless told to. Its measures are always those of the present text and rectangle.
class Text : public Graphic
{
public:
    Text() { TouchTarget = false; }

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { ChangeLayout(m_text, std::move(text)); }

    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size) { ChangeLayout(m_fontSize, size); }

    /// Lets the text shrink as far as that size to fit its rectangle; 0 never shrinks.
    void SetMinFontSize(int size) { ChangeLayout(m_minFontSize, size); }

    FontStyle GetFontStyle() const { return m_style; }
    void SetFontStyle(FontStyle style) { ChangeLayout(m_style, style); }

    bool Wraps() const { return m_wraps; }
    void SetWraps(bool wraps) { ChangeLayout(m_wraps, wraps); }

    TextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { Change(m_alignment, alignment); }

    /// At the text's size and style. Rounded up, so that characters whose advances fit a width do fit it.
    int Advance(char32_t character) const;

    /// As it is shown: wrapped and shrunk.
    const TextLayout& Layout();
    int LineCount() { return static_cast<int>(Layout().Lines.size()); }

    /// At full size: the width without wrapping, and the height at the rectangle's present width.
    Vec2 PreferredSize() override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    template <class T>
    void ChangeLayout(T& member, T value)
    {
        if (ChangeContent(member, std::move(value)))
            m_laidOutFor.reset();
    }

    void RefreshLayout();
    float LineHeight(const TextLayout& layout) const;
    float Height(const TextLayout& layout) const;

    std::string m_text;
    FontStyle m_style = FontStyle::Body;
    TextAlignment m_alignment = TextAlignment::Center;
    int m_fontSize = 28;
    int m_minFontSize = 0;
    float m_lineSpacing = 1;
    bool m_wraps = false;

    TextLayout m_layout;
    Vec2 m_preferredSize{0, 0};
    std::optional<Vec2> m_laidOutFor;
};

}
