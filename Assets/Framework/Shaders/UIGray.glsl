vec4 Shade()
{
    return Gray(Paint());
}
