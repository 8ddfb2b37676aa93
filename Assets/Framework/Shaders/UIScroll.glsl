// Shifts the picture to the left by _X_Sum of its widths; what leaves on one side comes back on the other.
uniform float _X_Sum;

vec4 Shade()
{
    float width = UvRect.z - UvRect.x;
    vec2 uv = vec2(UvRect.x + fract((Uv.x - UvRect.x) / width + fract(_X_Sum)) * width, Uv.y);

    // The slopes of the unshifted picture, or the seam would be drawn from the smallest mip level.
    return Tint * textureGrad(_MainTex, uv, dFdx(Uv) * exp2(Sharpen), dFdy(Uv) * exp2(Sharpen));
}
