// Cuts a soft, rounded hole. _Hole is its middle and its half size in screen units; one of no size cuts nothing.
uniform vec4 _Hole;
uniform float _Radius;
uniform float _Softness;

vec4 Shade()
{
    float radius = min(_Radius, min(_Hole.z, _Hole.w));
    float outside = length(max(abs(Position - _Hole.xy) - _Hole.zw + radius, 0.0)) - radius;
    return Paint() * (_Hole.z > 0.0 ? smoothstep(0.0, _Softness, outside) : 1.0);
}
