#include "Benchmarks/Painter.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Runtime/GameApplication.h"
#include "Game/Views/Main/LoadingTipsView.h"
#include "Tests/Driver/Session.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace Benchmarks
{
namespace
{

using namespace Driver;
using Seconds = std::chrono::duration<double>;

/// A first launch as the window makes it, by the wall clock and at 60 frames a second, until the splash gives way
/// to the fight.
void LaunchToFirstFight(benchmark::State& state)
{
    const Tests::TemporaryFolder folder;
    const Log::Sink quiet([](Log::Level, std::string_view) {});
    std::optional<Server::LocalServer> server;
    std::optional<Engine::Runtime> runtime;
    for ([[maybe_unused]] auto _ : state)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        server.emplace(Server::Options{folder.Path(), Server::BuiltShopTable()});
        runtime.emplace(
            RuntimeSettings{.DataFolder = folder.Path(), .TextResources = {{"ServerUrl", server->BaseAddress()}}});
        Desktop::Sandbox::Install(Desktop::Sandbox::Manner::Ask);
        Painter::Get();
        GameApplication::Launch();
        while (Scene::Get().Root().Find(Game::LoadingTipsView::ObjectName))
        {
            const auto start = std::chrono::steady_clock::now();
            if (start > giveUp)
                throw Error("waited a minute in vain for the first fight");
            runtime->Step();
            std::this_thread::sleep_until(start + Seconds(Engine::Runtime::FrameTime));
        }
    }
    state.counters["frames"] = static_cast<double>(Painter::Get().TakeFrames().size());
}

BENCHMARK(LaunchToFirstFight)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}
}
