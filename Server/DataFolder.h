#pragma once

#include <filesystem>

namespace Server
{

/// Makes the folder of the database `file` if it is missing, and throws a line that names the folder or file and says
/// what to do when the back end could not keep its saved games there: the folder is a file, cannot be made or
/// written, or the database or its log is a folder.
void PrepareDataFolder(const std::filesystem::path& file);

/// Whether this process, as the user that it runs as now, may write the file, or in the folder.
bool MayWrite(const std::filesystem::path& path);

}
