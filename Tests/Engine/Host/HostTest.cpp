/*
 * Tests what the host keeps on disk across runs. Restart begins a new run on the same folder, so
 * values read after it come from the files.
 */
#include "Engine/Core/Files.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/Preferences.h"
#include "Tests/Support/RuntimeTest.h"

#include <filesystem>

namespace Tests
{
namespace
{

using namespace Engine;
using testing::ElementsAre;
using HostTest = RuntimeTest;

TEST_F(HostTest, PreferencesOutlastTheRunAndLeaveNoDraftBehind)
{
    Preferences::Get().SetInt("Ads", 3);
    Preferences::Get().SetFloat("Volume", 0);
    Restart();
    EXPECT_EQ(Preferences::Get().GetInt("Ads", 0), 3);
    // The default of 1 shows that a stored zero is not taken for a missing value.
    EXPECT_EQ(Preferences::Get().GetFloat("Volume", 1), 0);
    EXPECT_THAT(Files::ListRecursively(Folder.Path()), ElementsAre("preferences.json"));
}

TEST_F(HostTest, DamagedPreferencesGiveTheDefaultsAndOneLine)
{
    for (const char* text : {"", "{\"Ads\":3", "[3]", "\x01\xFF"})
    {
        Files::WriteAtomically(Folder.Path() + "/preferences.json", text);
        Restart();
        int lines = 0;
        // Counting starts after the restart, so the one line comes from reading the value.
        const Log::Sink sink([&](auto, auto) { ++lines; });
        EXPECT_EQ(Preferences::Get().GetInt("Ads", 7), 7);
        EXPECT_EQ(lines, 1) << text;
    }
}

TEST_F(HostTest, TheDeviceIdIsPrivateLastingAndNeverReplaced)
{
    namespace fs = std::filesystem;
    const std::string path = Folder.Path() + "/device-id";
    const std::string id = Device::Get().UniqueId();
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    Restart();
    EXPECT_EQ(Device::Get().UniqueId(), id);

    // A damaged id raises an error and stays in the file; a new one would silently give the device
    // another identity.
    Files::WriteAtomically(path, id.substr(1));
    Restart();
    EXPECT_THROW(Device::Get().UniqueId(), Error);
    EXPECT_EQ(Files::Read(path), id.substr(1));
}

}
}
