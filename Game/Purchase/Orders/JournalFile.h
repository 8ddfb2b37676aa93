#pragma once

#include "Game/Purchase/Orders/JournalEntry.h"

#include <string>
#include <vector>

namespace Game::inline Purchase
{

/// The journal's file in the data directory, an entry a line, so that damage costs the entries that it touches. It
/// reads the one-object form of older games too. A game without a data directory keeps no file.
class JournalFile
{
public:
    JournalFile();

    /// Every entry that can be read. Those that cannot are kept beside the file, with an error line.
    std::vector<JournalEntry> Read();
    /// Writes them, or retires the file when there are none; false, and logged once until a write succeeds, when that
    /// fails.
    bool Write(std::vector<JournalEntry>& entries);
    /// The file is behind the entries.
    bool IsBehind() const { return m_isBehind; }

private:
    std::string m_path;
    bool m_isBehind = false;
};

}
