/*
 * Gives the id of this installation, made or read at the first call and then held in memory. With
 * a data folder it comes from a file there and so outlasts the run; without one, each run makes
 * its own.
 */
#include "Engine/Host/Device.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Runtime.h"

#include <array>
#include <fmt/format.h>
#include <openssl/rand.h>

namespace Engine
{
namespace
{

constexpr size_t IdBytes = 16;

std::string NewId()
{
    std::array<unsigned char, IdBytes> bytes{};
    if (RAND_bytes(bytes.data(), IdBytes) != 1)
        throw Error("the system has no random numbers for a device id");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string StoredId(const std::string& path)
{
    if (!Files::Exists(path))
        Files::WriteAtomically(path, NewId() + "\n");
    // An id just written is read back too, so new and old pass the same check.
    std::string id(Trim(Files::Read(path)));
    if (id.size() != 2 * IdBytes || id.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw Error(Format("{0} is damaged: restore it, or remove it to start a new game", path));
    return id;
}

}

const std::string& Device::UniqueId()
{
    if (m_uniqueId.empty())
    {
        const std::string& folder = Runtime::Current().Settings().DataFolder;
        m_uniqueId = folder.empty() ? NewId() : StoredId(folder + "/device-id");
    }
    return m_uniqueId;
}

}
