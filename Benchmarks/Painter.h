#pragma once

#include "Engine/Core/Service.h"
#include "Engine/UI/Graphics/SceneRenderer.h"

namespace Benchmarks
{

/// From its first use on it draws every frame as the window does, on a device that draws nothing, and times all our
/// own work for it.
class Painter : public Engine::Service<Painter>
{
public:
    Painter();

    /// The milliseconds of each frame since the last call, shortest first. They are this thread's CPU time, which
    /// other programs disturb less than the clock's.
    std::vector<double> TakeFrames();

private:
    void Draw();

    Engine::RenderDevice m_device;
    Engine::SceneRenderer m_renderer{m_device, Engine::TextureCache::Missing::LeaveOut};
    std::vector<double> m_frames;
    double m_frameStart;
};

}
