/*
 * Gathers the graphics that can show into one list, in draw order, and then hands the whole list
 * to the device at once.
 */
#include "Engine/UI/Graphics/SceneRenderer.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Graphics/Graphic.h"

namespace Engine
{

void SceneRenderer::Draw(PixelSize target)
{
    m_list.Clear();
    for (const PlacedGraphic& placed : GraphicsInDrawOrder())
    {
        Graphic& graphic = *placed.Shown;
        const DrawState& state = placed.State;
        if (state.Alpha <= 0 || graphic.GetColor().A <= 0 || state.Clip.IsEmpty())
            continue;
        // The guard is inside the loop, so a graphic that throws while its mesh is fetched adds
        // nothing and the ones after it still draw.
        Guarded([&] {
            const Mesh& mesh = graphic.GetMesh();
            m_list.Add(mesh,
                       {state.ToScreen, graphic.MeshBounds(), state.Clip, state.Alpha, graphic.GetMaterial().get()});
        });
    }
    m_device.Draw(m_list, target);
    m_textures.EndFrame();
}

}
