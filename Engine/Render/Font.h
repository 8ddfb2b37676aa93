#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Render/Pixels.h"

#include <memory>
#include <span>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine
{

enum class FontStyle
{
    Body,
    Title
};
std::span<const char* const> NamesOf(FontStyle style);

/// One character's shape, measured for a font size of 1. Its picture is a distance field, which stays sharp at any
/// size and gives an outline for the price of one more comparison.
class Glyph : public Picture
{
public:
    /// The distance between the field's lowest and highest value, half of it on either side of the edge.
    static const float FieldRange;
    static constexpr int FieldPixels = 40; ///< The same, in the picture's pixels.

    float Advance = 0;
    Rect Box; ///< From the pen on the baseline; empty for a blank.
    Rect Uv;  ///< Where the box lies in the picture.

    /// `fontPath` is the face's file, which a decoding thread opens for itself.
    Glyph(FT_FaceRec_* face, std::shared_ptr<const std::string> fontPath, unsigned index);
    std::function<Pixels()> Decoding() const override;

private:
    std::shared_ptr<const std::string> m_fontPath;
    unsigned m_index;
};

/// The fonts. Measuring needs no window.
class Fonts : public Service<Fonts>
{
public:
    Fonts();

    /// The title font borrows what it lacks from the body font. What both lack is a dash, as is U+FFFD.
    const Glyph& GlyphOf(char32_t character, FontStyle style);

    /// The height of a capital letter, for a font size of 1.
    float CapHeight(FontStyle style);

private:
    struct Face
    {
        FT_FaceRec_* Handle = nullptr;
        std::shared_ptr<const std::string> Path;
        std::unordered_map<char32_t, Glyph> Glyphs;
    };

    Face& FaceOf(FontStyle style);

    std::shared_ptr<FT_LibraryRec_> m_library; ///< Owns the faces.
    Face m_body;
    Face m_title;
};

}
