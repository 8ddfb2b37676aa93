#pragma once

#include "Engine/UI/Graphics/Graphic.h"

namespace Engine
{

/// Stretches a whole texture over its rectangle. Without one it shows its material's, or nothing.
class RawImage : public Graphic
{
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Sprite>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Sprite> texture) { ChangeContent(m_texture, std::move(texture)); }

    Vec2 PreferredSize() override { return m_texture ? m_texture->Size() : Vec2(0); }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    std::shared_ptr<Sprite> m_texture;
};

}
