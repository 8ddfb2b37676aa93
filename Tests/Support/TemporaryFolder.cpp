#include "Tests/Support/TemporaryFolder.h"

#include "Engine/Core/Error.h"

#include <filesystem>

namespace Tests
{

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "dorvo-test-XXXXXX")
{
    // mkdtemp replaces the X's in place, so m_path then holds the real name.
    if (!mkdtemp(m_path.data()))
        throw Engine::Error("cannot make " + m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

}
