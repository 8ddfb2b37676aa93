#pragma once

#include <string>

namespace Tests
{

/// A new empty folder, removed with its content at the end.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}
