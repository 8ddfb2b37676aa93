#pragma once

#include "Engine/UI/Graphics/RawImage.h"
#include "Game/Namespaces.h"

namespace Game::inline BattleLogic
{

/// Scrolls a raw image alone, through a copy of its material.
class UVShader : public Component
{
public:
    void SetTexture(const std::shared_ptr<Sprite>& value);

    /// How far the texture is shifted to the left, in its widths.
    void SetValue(float value);

    void Describe(Fields& fields) override;

private:
    Material& OwnMaterial();

    Ref<RawImage> m_rawImage;
    std::shared_ptr<Material> m_material;
};

}
