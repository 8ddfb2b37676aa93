#include "Benchmarks/Painter.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace Benchmarks
{
namespace
{

constexpr Engine::PixelSize WindowSize{720, 1280};

double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}

Painter::Painter()
{
    // What is already on the screen would have been drawn before.
    m_renderer.Draw(WindowSize);
    m_frameStart = ThreadMilliseconds();
    RunIn(Engine::Phase::Free, [this] { Draw(); });
}

std::vector<double> Painter::TakeFrames()
{
    std::ranges::sort(m_frames);
    m_frameStart = ThreadMilliseconds();
    return std::exchange(m_frames, {});
}

void Painter::Draw()
{
    m_renderer.Draw(WindowSize);
    const double start = std::exchange(m_frameStart, ThreadMilliseconds());
    m_frames.push_back(m_frameStart - start);
}

}
