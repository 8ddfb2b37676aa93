/*
 * Checks the database's place on disk before SQLite opens it, so that a failure names its cause.
 * The checks run from the folder to the files in it, and the first that fails throws. The Database
 * constructor calls this first and puts its own words before the message.
 */
#include "Server/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>

namespace Server
{
bool MayWrite(const std::filesystem::path& path)
{
    // Making a file in a folder takes search permission as well as write permission.
    const int access = std::filesystem::is_directory(path) ? W_OK | X_OK : W_OK;
    // Asks for the effective user, where plain access() would ask for the real one. A missing path
    // gives false.
    return faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) == 0;
}

void PrepareDataFolder(const std::filesystem::path& file)
{
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
        throw std::runtime_error(fmt::format("{} is a file, not a folder: choose another folder with --data-dir, or "
                                             "move the file away",
                                             folder.string()));
    // False also means that the folder was there already, so the error code decides.
    if (!std::filesystem::create_directories(folder, error) && error)
    {
        // The nearest folder that is there is the one that cannot be written.
        std::filesystem::path there = folder;
        // For /srv/a/b with only /srv present, this climbs past /srv/a and stops at /srv.
        while (!there.empty() && there != there.root_path() && !std::filesystem::exists(there))
            there = there.parent_path();
        throw std::runtime_error(fmt::format("the folder {} cannot be made in {} ({}): make it and let the user that "
                                             "runs the back end write in it, or choose another folder with --data-dir",
                                             folder.string(), there.string(), error.message()));
    }
    // SQLite's write-ahead log lies beside the database under this suffix. Either file may be
    // missing, as at a first start.
    for (const std::filesystem::path& own : {file, std::filesystem::path(file.string() + "-wal")})
    {
        if (std::filesystem::exists(own, error) && !std::filesystem::is_regular_file(own, error))
            throw std::runtime_error(fmt::format("{} is a folder, where the back end keeps a file of that name: move "
                                                 "the folder away, and start the back end again",
                                                 own.string()));
    }
    if (std::filesystem::exists(file, error) && !MayWrite(file))
        throw std::runtime_error(
            fmt::format("{} is read-only to the user that runs the back end: let that user write it", file.string()));
    // Needed even when the database itself can be written, since the log is created beside it.
    if (!MayWrite(folder))
        throw std::runtime_error(fmt::format("the folder {} is read-only to the user that runs the back end: let that "
                                             "user write in it, or choose another folder with --data-dir",
                                             folder.string()));
}

}
