/*
 * Builds a GL program from a material's shader and feeds it the material's values. The shader's
 * source is set into a common fragment text, between helpers such as Paint and a main that calls
 * its Shade or Underlay function. After linking, the constructor lists the uniforms whose names
 * begin with an underscore, and Use looks these up in the material before a draw.
 */
#include "Engine/Render/Gl/GlProgram.h"

#include "Engine/Render/Font.h"

#include <GLES3/gl3.h>
#include <array>

namespace Engine
{
namespace
{

// Maps screen units, with their origin in the middle, to GL's -1 to 1: an x of half the screen's
// width gives 1.
constexpr std::string_view VertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 uvRect;
layout(location = 3) in vec4 tint;
layout(location = 4) in vec2 kind;
out vec2 Position;
out vec2 Uv;
out vec4 Tint;
flat out vec4 UvRect;
flat out vec2 Kind;

void main()
{
    Position = position;
    Uv = uv;
    UvRect = uvRect;
    Tint = tint;
    Kind = kind;
    gl_Position = vec4(position * 2.0 / vec2({0}, {1}), 0.0, 1.0);
}
)";

// Kind.x is the field's range and is 0 for pictures; Kind.y marks the underlay. Depth is 0 at
// alpha 128, where ToDistanceField puts the edge. Coverage blends over 1.2 screen pixels: with a
// range of 20, 40 field pixels and 2 texels to a screen pixel, a unit is one pixel, so a depth of
// 0.3 covers 0.75. The line directive makes compile errors count from the start of the shader's
// own source.
constexpr std::string_view FragmentSource = R"(#version 300 es
precision highp float;
in vec2 Position;
in vec2 Uv;
in vec4 Tint;
flat in vec4 UvRect;
flat in vec2 Kind;
out vec4 result;
uniform sampler2D _MainTex;
uniform vec4 Clip;

const float Sharpen = -0.6;

// Units inside a glyph's edge.
float Depth(float field) { return (field - 128.0 / 255.0) * Kind.x; }

float Coverage(float depth)
{
    vec2 texel = Uv * vec2(textureSize(_MainTex, 0));
    float unitsPerPixel = (length(dFdx(texel)) + length(dFdy(texel))) * 0.5 * Kind.x / {2}.0;
    return clamp(depth / max(unitsPerPixel * 1.2, 1e-4) + 0.5, 0.0, 1.0);
}

vec4 Paint()
{
    bool isGlyph = Kind.x > 0.0;
    vec4 texel = texture(_MainTex, Uv, isGlyph ? -8.0 : Sharpen);
    float coverage = Coverage(Depth(texel.a));
    return Tint * (isGlyph ? vec4(coverage) : texel);
}

vec4 Gray(vec4 color) { return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a); }

#line 1
{0}
void main() { result = {1}; }
)";

void Attach(GLuint program, GLenum stage, const std::string& source, const std::string& name)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    std::array<char, 2048> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader lives on until its program lets go of it. Deleting it before the check
    // covers the failing case too.
    glDeleteShader(shader);
    if (!compiled)
        throw Error(Format("the shader \"{0}\" does not compile: {1}", name, log.data()));
}

}

GlProgram::GlProgram(const Shader& shader) : m_program(glCreateProgram())
{
    // A shader with an underlay must define Underlay() besides Shade(). DrawList sets Kind.y to 1
    // for the underlay's vertices.
    const char* result = shader.HasUnderlay() ? "Kind.y > 0.0 ? Underlay() : Shade()" : "Shade()";
    Attach(m_program, GL_VERTEX_SHADER, Format(VertexSource, ScreenSize.x, ScreenSize.y), shader.Name());
    Attach(m_program, GL_FRAGMENT_SHADER, Format(FragmentSource, shader.Source(), result, Glyph::FieldPixels),
           shader.Name());
    glLinkProgram(m_program);

    std::array<char, 2048> text{};
    GLint linked = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(m_program, text.size(), nullptr, text.data());
    if (!linked)
        throw Error(Format("the shader \"{0}\" does not link: {1}", shader.Name(), text.data()));

    // If the shader makes no use of Clip, the location is -1, which glUniform4f ignores.
    m_clipLocation = glGetUniformLocation(m_program, "Clip");
    GLint count = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i)
    {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, i, text.size(), nullptr, &size, &type, text.data());
        // This also lists _MainTex. Use has no branch for a sampler, so it keeps its initial
        // value, texture unit 0.
        if (text.front() == '_')
            m_properties.push_back({text.data(), glGetUniformLocation(m_program, text.data()), type});
    }
}

void GlProgram::Use(const Material* material, const Rect& clip) const
{
    // Must come first, as the glUniform calls act on the program in use.
    glUseProgram(m_program);
    glUniform4f(m_clipLocation, clip.Min.x, clip.Min.y, clip.Max.x, clip.Max.y);
    for (const Property& property : m_properties)
    {
        // Materials can share a program, and it remembers its uniforms. Writing zeros without a
        // material keeps the values of the previous one from showing.
        const Vec4 value = material ? material->GetVector(property.Name) : Vec4(0);
        if (property.Type == GL_FLOAT)
            glUniform1f(property.Location, value.x);
        else if (property.Type == GL_FLOAT_VEC2)
            glUniform2f(property.Location, value.x, value.y);
        else if (property.Type == GL_FLOAT_VEC4)
            glUniform4f(property.Location, value.x, value.y, value.z, value.w);
    }
}

}
