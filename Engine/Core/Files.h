#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Paths are plain texts, which keeps <filesystem> out of every other header.
namespace Engine::Files
{

bool Exists(const std::string& path);

/// The whole file. Throws an Error that names the file and the cause.
std::string Read(const std::string& path);

/// Replaces the file all at once, so that a crash leaves the old content or the new. Only its owner can read it.
void WriteAtomically(const std::string& path, std::string_view content);

/// Every file below the folder, relative to it and sorted; none when there is no such folder.
std::vector<std::string> ListRecursively(const std::string& folder);

/// The file's name without folder and extension.
std::string Stem(const std::string& path);

/// The folder that holds "Assets": the one above the running program's.
std::string InstallFolder();

}
