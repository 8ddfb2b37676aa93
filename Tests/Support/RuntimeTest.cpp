/*
 * Keeps one runtime for a test, moves its clock by whole frames and gathers the error lines that
 * it logs. Settings outlive each runtime, so a change to them counts from the next Restart.
 */
#include "Tests/Support/RuntimeTest.h"

#include "Engine/Core/Files.h"

#include <cmath>

namespace Tests
{

using namespace Engine;

RuntimeTest::RuntimeTest()
    : Settings{.Seed = 1, .Now = DateTime::Local(2027, 1, 4, 10), .DataFolder = Folder.Path(), .WaitForRequests = true},
      m_sink([this](Log::Level level, std::string_view message) {
          if (level >= Log::Level::Error)
              m_errors.emplace_back(message);
      })
{
    Restart();
}

RuntimeTest::~RuntimeTest()
{
    // The runtime goes first, so that errors logged while it shuts down are still gathered before
    // the check.
    m_runtime.reset();
    EXPECT_THAT(m_errors, testing::IsEmpty());
}

void RuntimeTest::Restart()
{
    // The old runtime is destroyed before the new one is built, so the two never overlap.
    m_runtime.emplace(Settings);
}

void RuntimeTest::Step(int frames, double frameSeconds)
{
    for (int i = 0; i < frames; ++i)
        m_runtime->Step(frameSeconds);
}

void RuntimeTest::Run(double seconds)
{
    Step(ToInt(std::round(seconds / Runtime::FrameTime)));
}

void RuntimeTest::RunUntil(const std::function<bool()>& condition)
{
    // The condition is checked before the first step, so one that already holds costs no frame.
    for (int frames = 0; !condition(); ++frames)
    {
        if (frames * Runtime::FrameTime > 60)
            throw Error("waited a minute in vain");
        Step();
    }
}

void RuntimeTest::UseAssets(const std::vector<AssetFile>& files)
{
    const std::string mapAddress = "Assets/Generated/GlobalConfigs/AssetMappings.txt";
    // The map is an asset too, so the catalog has a line for it besides those of the files.
    std::string catalog = mapAddress + "\ttext\n";
    std::string map;
    for (const AssetFile& file : files)
    {
        const std::string address = "Assets/Game/GameAssets/" + file.Name;
        Files::WriteAtomically(Folder.Path() + "/" + address, file.Content);
        catalog += Format("{0}\t{1}\t{2}\n", address, file.Kind, file.Label);
        // The map leads from the bare name to the address, as in
        // "Screen|Assets/Game/GameAssets/Layouts/Screen.xml".
        map += Format("{0}|{1}\n", Files::Stem(address), address);
    }
    Files::WriteAtomically(Folder.Path() + "/" + mapAddress, map);
    Files::WriteAtomically(Folder.Path() + "/Assets/Generated/Catalog.txt", catalog);
    Settings.InstallFolder = Folder.Path();
    Restart();
}

}
