#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Task.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Tests
{

/// A test inside a seeded runtime on Monday, 2027-01-04, 10:00. An error line that it does not take fails it.
class RuntimeTest : public testing::Test
{
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// Ends the runtime and starts a new one with `Settings`.
    void Restart();

    void Step(int frames = 1, double frameSeconds = Engine::Runtime::FrameTime);
    void Run(double seconds);

    /// Steps until the condition holds; throws after a minute of the runtime's clock.
    void RunUntil(const std::function<bool()>& condition);

    template <class T>
    T Await(const Engine::Task<T>& task)
    {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// The error lines since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

    /// Restarts on an asset folder of the test's own. Each file is {name with extension, kind, content, label}.
    struct AssetFile
    {
        std::string Name, Kind, Content, Label;
    };
    void UseAssets(const std::vector<AssetFile>& files);

    TemporaryFolder Folder;
    Engine::RuntimeSettings Settings;

private:
    std::vector<std::string> m_errors;
    Engine::Log::Sink m_sink;
    std::optional<Engine::Runtime> m_runtime;
};

}
