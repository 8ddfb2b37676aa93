#pragma once

#include <filesystem>
#include <memory>

namespace SQLite
{
class Backup;
class Database;
}

namespace Server
{

class Database;

/// Writes a consistent copy of the database while the back end serves: a few pages at a time, each step in a turn of
/// the database's own, so that requests go on between the steps. A change made meanwhile reaches the copy too. The
/// copy has a name of its own until it is whole and synced, so that a file of the final name is always whole; one
/// that is given up is removed, and one that a kill leaves keeps that name.
class Backup
{
public:
    /// The copy is to be `file`, which must not be there yet.
    Backup(Database& source, std::filesystem::path file);
    Backup(const Backup&) = delete;
    ~Backup();

    /// Copies a few more pages; false once the copy is whole. Only while the database is this thread's, as is the
    /// destruction of a copy that is given up.
    bool Step();
    /// Closes the whole copy, syncs it, and gives it its name; the database is not needed for it.
    void Finish();

    /// The name that the copy has until it is whole.
    static std::filesystem::path Partial(const std::filesystem::path& file);

private:
    const std::filesystem::path m_file;
    std::unique_ptr<SQLite::Database> m_copy;
    std::unique_ptr<SQLite::Backup> m_backup;
    bool m_finished = false;
};

}
