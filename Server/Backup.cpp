/*
 * Copies the database page by page through SQLite's backup interface into a ".partial" file, which
 * a rename turns into the finished copy. The constructor opens both ends, Step is called until it
 * returns false, and only then may Finish run. Unless Finish got as far as the rename, the
 * destructor deletes what was written.
 */
#include "Server/Backup.h"

#include "Server/Database.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace Server
{
namespace
{

/// About a megabyte, which the database copies in a millisecond or two.
constexpr int PagesAStep = 256;

/// A rename is kept once the folder that holds it is synced.
void SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0)
        close(descriptor);
    if (!synced)
        throw std::runtime_error(fmt::format("the folder {} cannot be synced", folder.string()));
}

}

std::filesystem::path Backup::Partial(const std::filesystem::path& file)
{
    return file.string() + ".partial";
}

Backup::Backup(Database& source, std::filesystem::path file) : m_file(std::move(file))
{
    // A partial file left by a killed run also blocks a new copy of that name until it is removed.
    if (std::filesystem::exists(m_file) || std::filesystem::exists(Partial(m_file)))
        throw std::runtime_error(fmt::format("{} is there already", m_file.string()));
    m_copy = std::make_unique<SQLite::Database>(Partial(m_file).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    m_copy->exec("PRAGMA synchronous = FULL");
    m_backup = std::make_unique<SQLite::Backup>(*m_copy, *source.m_sql);
}

Backup::~Backup()
{
    // The backup refers to both connections, so it ends before the copy's is closed.
    m_backup.reset();
    m_copy.reset();
    if (m_finished)
        return;
    std::error_code ignored;
    std::filesystem::remove(Partial(m_file), ignored);
    std::filesystem::remove(Partial(m_file).string() + "-journal", ignored);
}

bool Backup::Step()
{
    if (!m_backup)
        return false;
    const int result = m_backup->executeStep(PagesAStep);
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(fmt::format("the copy could not be written: {}", sqlite3_errstr(result)));
    if (result == SQLITE_DONE)
        m_backup.reset();
    // With 600 pages the steps copy 256, 256 and 88, and return true, true and false.
    return result == SQLITE_OK;
}

void Backup::Finish()
{
    if (m_backup)
        throw std::logic_error("the copy is not whole");
    // The last step committed the copy, synced, as its synchronous setting asks.
    m_copy.reset();
    std::error_code error;
    std::filesystem::rename(Partial(m_file), m_file, error);
    if (error)
        throw std::runtime_error(fmt::format("the copy cannot be named {}: {}", m_file.string(), error.message()));
    // Set before the folder is synced: if that throws, the renamed file stays.
    m_finished = true;
    // A bare file name has an empty parent path, which could not be opened, hence the absolute
    // one.
    SyncFolder(std::filesystem::absolute(m_file).parent_path());
}

}
