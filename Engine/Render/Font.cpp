/*
 * Opens the font files, measures glyphs and draws their distance fields. Fonts looks up a
 * character, borrowing from the body font or falling back to a space or dash, and keeps each glyph
 * it creates. Creating a glyph only measures it; the picture is drawn when the function from
 * Decoding runs, with a face that belongs to the running thread. Measuring and drawing load the
 * glyph at the same size with the same flags, which is why Box and Uv fit the picture.
 */
#include "Engine/Render/Font.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace Engine
{
namespace
{

constexpr int EmPixels = 80;
constexpr int SpreadPixels = Glyph::FieldPixels / 2;

/// Outlines eat into the gaps between words, which the body font keeps narrow.
constexpr float NarrowestBlank = 0.25F;

/// Room around the shape for its soft edge, which at small sizes is several of the field's pixels wide.
constexpr float MarginPixels = 4;

void Check(FT_Error error, const std::string& what)
{
    if (error)
        throw Error(Format("cannot {0} (FreeType error {1})", what, error));
}

// The slot belongs to the face and is overwritten by the next load, so callers must take what they
// need before that.
FT_GlyphSlot LoadGlyph(FT_Face face, unsigned index)
{
    Check(FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a glyph");
    return face->glyph;
}

FT_Face OpenFace(FT_Library library, const std::string& path)
{
    FT_Face face = nullptr;
    Check(FT_New_Face(library, path.c_str(), 0, &face), "read the font " + path);
    Check(FT_Set_Pixel_Sizes(face, 0, EmPixels), "size the font " + path);
    return face;
}

/// A face serves one thread at a time, so each thread that draws glyphs has faces of its own.
FT_Face ThreadFace(const std::string& path)
{
    struct Library
    {
        FT_Library Handle = nullptr;
        std::unordered_map<std::string, FT_Face> Faces;

        Library() { Check(FT_Init_FreeType(&Handle), "start the font library"); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        // This also frees the faces opened from the library, so the map need not close them.
        ~Library() { FT_Done_FreeType(Handle); }
    };
    thread_local Library library;
    if (const auto found = library.Faces.find(path); found != library.Faces.end())
        return found->second;
    // The right side is evaluated first, so a font that fails to open leaves no null face in the
    // map.
    return library.Faces[path] = OpenFace(library.Handle, path);
}

Pixels DrawGlyph(FT_Face face, unsigned index)
{
    const FT_GlyphSlot slot = LoadGlyph(face, index);
    Check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL), "draw a glyph");

    const PixelSize size(slot->bitmap.width, slot->bitmap.rows);
    Pixels pixels(size + Glyph::FieldPixels);
    std::ranges::fill(pixels.Data, Color32{.A = 0});
    for (int y = 0; y < size.y; ++y)
    {
        // Rows in FreeType's bitmap are pitch bytes apart, which can be more than its width.
        for (int x = 0; x < size.x; ++x)
            pixels.At(x + SpreadPixels, y + SpreadPixels).A = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    }
    // The top left in the outline's space, where y points up: hence minus for the left and plus
    // for the top. It has to be taken before the glyph is loaded again.
    const Vec2 corner(slot->bitmap_left - SpreadPixels, slot->bitmap_top + SpreadPixels);
    // Rendering has turned the slot into a bitmap, so a second load brings back the outline.
    ToDistanceField(pixels, LoadGlyph(face, index)->outline, corner, SpreadPixels);
    return pixels;
}

}

// The order must match the enum, since FaceOf uses the style as index and the name as file name.
std::span<const char* const> NamesOf(FontStyle /*style*/)
{
    static constexpr const char* Names[] = {"Body", "Title"};
    return Names;
}

const float Glyph::FieldRange = float{FieldPixels} / EmPixels;

Glyph::Glyph(FT_Face face, std::shared_ptr<const std::string> fontPath, unsigned index)
    : m_fontPath(std::move(fontPath)), m_index(index)
{
    const FT_GlyphSlot slot = LoadGlyph(face, index);
    // The advance comes in 1/65536 pixel: 2621440 is 40 pixels, or 0.5 for a font size of 1.
    Advance = static_cast<float>(slot->linearHoriAdvance) / 65536 / EmPixels;
    if (slot->outline.n_points == 0)
    {
        // A character without any advance keeps 0 and is not widened.
        Advance = Advance > 0 ? std::max(Advance, NarrowestBlank) : 0;
        return;
    }

    // Loading has worked out where the bitmap will lie, without drawing it.
    const Vec2 size(slot->bitmap.width, slot->bitmap.rows);
    const Vec2 corner(slot->bitmap_left, static_cast<float>(slot->bitmap_top) - size.y);
    // A bitmap of 40 by 60 at left 4 and top 60 has its corner at (4, 0), so the box runs from (0,
    // -0.05) to (0.6, 0.8). Its picture is 80 by 100, which puts Uv.Min at (0.2, 0.16).
    Box = {(corner - MarginPixels) / float{EmPixels}, (corner + size + MarginPixels) / float{EmPixels}};
    Uv.Min = (SpreadPixels - MarginPixels) / (size + 2.F * SpreadPixels);
    Uv.Max = 1.F - Uv.Min;
}

std::function<Pixels()> Glyph::Decoding() const
{
    // Captures the path and index rather than the glyph, so the function can outlive it.
    return [path = m_fontPath, index = m_index] { return DrawGlyph(ThreadFace(*path), index); };
}

Fonts::Fonts()
{
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library), "start the font library");
    m_library.reset(library, FT_Done_FreeType);
}

const Glyph& Fonts::GlyphOf(char32_t character, FontStyle style)
{
    Face& face = FaceOf(style);
    if (const auto known = face.Glyphs.find(character); known != face.Glyphs.end())
        return known->second;

    // Index 0 is FreeType's answer for a character the font lacks.
    const unsigned index = character == U'\uFFFD' ? 0 : FT_Get_Char_Index(face.Handle, character);
    // The dash is accepted even with index 0, which ends the recursion. References handed out stay
    // valid, as an unordered_map does not move its elements when it grows.
    if (index != 0 || character == U'-')
        return face.Glyphs.try_emplace(character, face.Handle, face.Path, index).first->second;
    if (style != FontStyle::Body)
        return GlyphOf(character, FontStyle::Body);
    // A tab that both fonts lack becomes a space, and a missing space becomes a dash.
    return GlyphOf(character <= U' ' && character != U' ' ? U' ' : U'-', style);
}

float Fonts::CapHeight(FontStyle style)
{
    // The box includes the margin, 4 / 80 = 0.05, which is no part of the letter.
    return GlyphOf(U'H', style).Box.Max.y - MarginPixels / EmPixels;
}

Fonts::Face& Fonts::FaceOf(FontStyle style)
{
    Face& face = style == FontStyle::Title ? m_title : m_body;
    // The handle is set last, so if opening throws, the next call tries again.
    if (!face.Handle)
    {
        face.Path = std::make_shared<const std::string>(Format("{0}/Assets/Fonts/{1}",
                                                               Runtime::Current().Settings().InstallFolder,
                                                               NamesOf(style)[static_cast<size_t>(style)]));
        face.Handle = OpenFace(m_library.get(), *face.Path);
    }
    return face;
}

}
