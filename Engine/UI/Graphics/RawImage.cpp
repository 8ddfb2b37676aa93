/*
 * Covers the object's rectangle with one quad, and leaves the mesh empty when neither the
 * component nor its material has a texture.
 */
#include "Engine/UI/Graphics/RawImage.h"

namespace Engine
{

DORVO_COMPONENT(RawImage);

void RawImage::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("texture", m_texture);
}

void RawImage::BuildMesh(Mesh& mesh)
{
    if (!m_texture && !(GetMaterial() && GetMaterial()->MainTexture))
        return;
    mesh.AddQuad(Node().LocalRect(), Mesh::WholePicture, GetColor().ToBytes());
    mesh.EndRun(m_texture.get());
}

}
