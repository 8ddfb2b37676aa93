/*
 * Lays text out on demand and turns its glyphs into quads. Layout, PreferredSize and BuildMesh all
 * rely on RefreshLayout, which returns at once while the rectangle still has the size that it last
 * worked for. The setters that affect the layout clear that remembered size, whereas a change of
 * alignment keeps the layout and moves only the quads.
 */
#include "Engine/UI/Graphics/Text.h"

#include <cmath>

namespace Engine
{

DORVO_COMPONENT(Text);

std::span<const char* const> NamesOf(TextAlignment /*alignment*/)
{
    static constexpr const char* Names[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                            "Right",   "BottomLeft", "Bottom",   "BottomRight"};
    return Names;
}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("text", m_text)("font", m_style)("fontSize", m_fontSize)("minFontSize", m_minFontSize);
    fields("align", m_alignment)("wrap", m_wraps)("lineSpacing", m_lineSpacing);
}

int Text::Advance(char32_t character) const
{
    // A glyph's advance is a fraction of the font size: 0.51 at size 28 is 14.28, which becomes
    // 15.
    return ToInt(std::ceil(Fonts::Get().GlyphOf(character, m_style).Advance * static_cast<float>(m_fontSize)));
}

const TextLayout& Text::Layout()
{
    RefreshLayout();
    return m_layout;
}

Vec2 Text::PreferredSize()
{
    RefreshLayout();
    return m_preferredSize;
}

// Works in three steps: unwrapped at full size for the preferred width, wrapped if that is too
// wide for the preferred height, then ever smaller until it fits. The preferred size is taken
// before any shrinking, so the minimum font size does not affect it.
void Text::RefreshLayout()
{
    const Vec2 room = Node().Size();
    if (m_laidOutFor == room)
        return;

    const auto layOut = [this](int size, float width) {
        return TextLayout(m_text, m_style, static_cast<float>(size), width);
    };
    m_layout = layOut(m_fontSize, TextLayout::NoWrap);
    m_preferredSize.x = m_layout.Width;
    // A rectangle without width sets no limit, so the text stays unwrapped there.
    const float wrapWidth = m_wraps && room.x > 0 ? room.x : TextLayout::NoWrap;
    if (m_layout.Width > wrapWidth)
        m_layout = layOut(m_fontSize, wrapWidth);
    m_preferredSize.y = Height(m_layout);

    // A line may lose the air above and below it before the text counts as too tall.
    const auto fits = [&] {
        // At font size 20 and line spacing 1 a line is 24 high, 4 of it air, so two lines, 48
        // high, still fit a height of 44.
        const float air = LineHeight(m_layout) - m_layout.FontSize;
        return !m_layout.SplitsAWord && m_layout.Width <= room.x + 0.5F && Height(m_layout) - air <= room.y;
    };
    // If no size fits, the layout at the smallest permitted size stays.
    for (int size = m_fontSize - 1; m_minFontSize > 0 && size >= m_minFontSize && !fits(); --size)
        m_layout = layOut(size, wrapWidth);
    // Recorded last, so that a layout that throws is tried again on the next call.
    m_laidOutFor = room;
}

float Text::LineHeight(const TextLayout& layout) const
{
    return layout.FontSize * 1.2F * m_lineSpacing;
}

float Text::Height(const TextLayout& layout) const
{
    return LineHeight(layout) * static_cast<float>(layout.Lines.size());
}

void Text::BuildMesh(Mesh& mesh)
{
    const TextLayout& layout = Layout();
    if (layout.Lines.empty())
        return;

    const Rect rect = Node().LocalRect();
    // Relies on the order of the enumerators, three to a row from the top. Right is 5, so row 1
    // and column 2, which gives the shares 1 across and 0.5 down.
    const auto [row, column] = std::div(static_cast<int>(m_alignment), 3);
    const Vec2 share = Vec2(column, row) / 2.F;
    const float size = layout.FontSize;
    const Color32 tint = GetColor().ToBytes();

    // Capitals are centred in their line, which is what the eye takes for centred text, in either font.
    const float top = rect.Max.y - (rect.Size().y - Height(layout)) * share.y;
    // The pen runs along the baseline. With a line height of 24 and capitals 14 high it starts 19
    // below the top, which leaves 5 above the capitals and 5 below.
    Vec2 pen(0, top - (LineHeight(layout) + Fonts::Get().CapHeight(m_style) * size) / 2);
    for (const TextLayout::Line& line : layout.Lines)
    {
        pen.x = rect.Min.x + (rect.Size().x - line.Width) * share.x;
        for (size_t i = line.Begin; i < line.End; ++i)
        {
            const Glyph& glyph = *layout.Glyphs[i];
            // A glyph with an empty box draws nothing but still moves the pen.
            if (!glyph.Box.IsEmpty())
            {
                mesh.AddQuad({pen + glyph.Box.Min * size, pen + glyph.Box.Max * size}, glyph.Uv, tint);
                mesh.EndRun(&glyph, Blend::Normal, Glyph::FieldRange * size);
            }
            pen.x += glyph.Advance * size;
        }
        pen.y -= LineHeight(layout);
    }
}

}
