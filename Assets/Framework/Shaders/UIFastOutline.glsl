// Outlined text. The rims of all glyphs go under all their faces, so that no rim cuts into the letter before it.
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;

// The variants of this shader define it before they include this file.
#ifndef FINISH
#define FINISH(color) (color)
#endif

// A glyph's field reaches this many pixels beyond its unexpanded rectangle. Further out lie other pictures.
const float Reach = 16.0;

float GlyphDepth()
{
    vec2 reach = Reach / vec2(textureSize(_MainTex, 0));
    vec2 uv = clamp(Uv, min(UvRect.xy, UvRect.zw) - reach, max(UvRect.xy, UvRect.zw) + reach);
    return Depth(textureLod(_MainTex, uv, 0.0).a);
}

vec4 Underlay()
{
    float depth = GlyphDepth();
    float rim = Coverage(depth + min(_OutlineWidth, -0.85 * Depth(0.0)));

    // Left out where a fading face would let it show through.
    float face = Coverage(depth);
    rim *= (1.0 - face) / max(1.0 - face * Tint.a, 1e-4);
    return FINISH(vec4(_OutlineColor.rgb, 1.0) * _OutlineColor.a * Tint.a * rim);
}

vec4 Shade()
{
    return FINISH(Tint * Coverage(GlyphDepth()));
}
