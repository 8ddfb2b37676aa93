#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Tasks/Task.h"

namespace Engine
{

/// Small pictures from the net. Each is fetched once, without any header, and kept for the run.
class DownloadedSprites : public Service<DownloadedSprites>
{
public:
    /// Fails for an address that is not http or https, and for anything but a PNG of modest size.
    Task<std::shared_ptr<Sprite>> FetchAsync(std::string url);

private:
    OrderedMap<std::string, std::shared_ptr<Sprite>> m_sprites;
};

}
