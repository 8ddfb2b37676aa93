/*
 * Hands a raw image its texture and its horizontal shift. Both setters go through OwnMaterial,
 * which copies the image's material on first use and keeps that copy for later calls.
 */
#include "Game/BattleLogic/Stage/UVShader.h"

namespace Game::inline BattleLogic
{

DORVO_COMPONENT(UVShader);

void UVShader::Describe(Fields& fields)
{
    fields("rawImage", m_rawImage);
}

void UVShader::SetTexture(const std::shared_ptr<Sprite>& value)
{
    m_rawImage->SetTexture(value);
    OwnMaterial().MainTexture = value;
}

void UVShader::SetValue(float value)
{
    OwnMaterial().SetFloat("_X_Sum", value);
}

Material& UVShader::OwnMaterial()
{
    if (!m_material)
    {
        m_material = Checked(m_rawImage->GetMaterial().get())->Copy();
        m_rawImage->SetMaterial(m_material);
    }
    return *m_material;
}

}
