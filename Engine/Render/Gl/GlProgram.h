#pragma once

#include "Engine/Render/Material.h"

namespace Engine
{

/// A compiled shader. It lasts as long as its context.
class GlProgram
{
public:
    /// Throws an Error with the compiler's words.
    explicit GlProgram(const Shader& shader);

    /// Draws with it from here on. Without a material every property is zero.
    void Use(const Material* material, const Rect& clip) const;

private:
    struct Property
    {
        std::string Name;
        int Location;
        unsigned Type;
    };

    unsigned m_program;
    int m_clipLocation = -1;
    std::vector<Property> m_properties;
};

}
