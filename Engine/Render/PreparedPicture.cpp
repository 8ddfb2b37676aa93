/*
 * Lays a picture into a rimmed cell and halves that cell into the smaller mip levels.
 */
#include "Engine/Render/PreparedPicture.h"

namespace Engine
{

PreparedPicture::PreparedPicture(const Pixels& pixels)
    : Size(pixels.Size), Cell((pixels.Size + 3 * Grid - 1) / Grid * Grid)
{
    Levels[0] = pixels.Extended({Grid, Grid}, Cell);
    for (size_t i = 1; i < Levels.size(); ++i)
        Levels[i] = Levels[i - 1].Halved();
}

}
