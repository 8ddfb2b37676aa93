// Outlined text that fades out toward the edges of its mask.
const float Softness = 16.0;

float MaskFade()
{
    vec2 inside = min(Position - Clip.xy, Clip.zw - Position);
    return smoothstep(0.0, Softness, min(inside.x, inside.y));
}

#define FINISH(color) ((color) * MaskFade())
#include "UIFastOutline"
