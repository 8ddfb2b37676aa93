/*
 * Wraps file access so that failed reads and writes throw an Error with the path and the system's
 * reason. Writing goes through a temporary draft, so the target changes in one step.
 */
#include "Engine/Core/Files.h"

#include "Engine/Core/Error.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fmt/core.h>
#include <unistd.h>

namespace Engine::Files
{
namespace
{

namespace fs = std::filesystem;
using File = std::unique_ptr<FILE, int (*)(FILE*)>;

}

bool Exists(const std::string& path)
{
    // With an error code, a failed check answers false instead of throwing.
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string Read(const std::string& path)
{
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string content;
    std::array<char, 16384> buffer{};
    while (file && !std::feof(file.get()) && !std::ferror(file.get()))
        content.append(buffer.data(), std::fread(buffer.data(), 1, buffer.size(), file.get()));
    if (!file || std::ferror(file.get()))
        throw Error(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
    return content;
}

void WriteAtomically(const std::string& path, std::string_view content)
{
    std::error_code ignored; // A folder that cannot be made fails the write below.
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // The draft lies beside the target, as a rename cannot cross file systems.
    std::string draft = path + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), std::fclose);
    // The order matters: fflush empties the stream's buffer, then fsync sends the data to the
    // disk, and only then may the rename replace the old file.
    const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
    if (written && std::rename(draft.c_str(), path.c_str()) == 0)
        return;

    // Copied before the removal, which may change errno.
    const std::string cause = std::strerror(errno);
    fs::remove(draft, ignored);
    throw Error(fmt::format("cannot write {}: {}", path, cause));
}

std::vector<std::string> ListRecursively(const std::string& folder)
{
    std::vector<std::string> paths;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
    {
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

std::string Stem(const std::string& path)
{
    // Drops only the last extension: "a/b.c.txt" gives "b.c".
    return fs::path(path).stem();
}

std::string InstallFolder()
{
    // Two levels up from the executable: /opt/game/bin/app gives /opt/game.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}
