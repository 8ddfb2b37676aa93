#include "Game/Purchase/Orders/JournalFile.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Strings.h"
#include "Framework/Runtime/Utility/JsonMapping.h"

#include <filesystem>
#include <ranges>

namespace Game::inline Purchase
{
namespace
{

/// The form that older games wrote: one object, which damage anywhere made unreadable.
constexpr std::string_view OlderFormKey = "Orders";

/// The entries' texts, one for each entry, from either form of the file.
std::vector<std::string> EntryTexts(const std::string& content)
{
    std::vector<std::string> texts;
    bool isOlderForm = false;
    try
    {
        const JsonData whole = JsonData::Parse(content);
        if (const JsonData* orders = whole.GetKind() == JsonData::Kind::Object ? whole.Find(OlderFormKey) : nullptr)
        {
            for (const JsonData& entry : orders->Items())
                texts.push_back(entry.ToJson());
            isOlderForm = true;
        }
    }
    catch (const std::exception&)
    {
        // An entry a line, or damaged.
        isOlderForm = false;
    }
    if (isOlderForm)
        return texts;
    texts.clear();
    for (const auto line : std::views::split(content, '\n'))
    {
        if (std::string text(line.begin(), line.end()); !Trim(text).empty())
            texts.push_back(std::move(text));
    }
    return texts;
}
}

JournalFile::JournalFile()
{
    if (const std::string& folder = Runtime::Current().Settings().DataFolder; !folder.empty())
        m_path = folder + "/orders.json";
}

std::vector<JournalEntry> JournalFile::Read()
{
    std::vector<JournalEntry> entries;
    if (m_path.empty() || !Files::Exists(m_path))
        return entries;
    std::string unreadable;
    std::string reason;
    for (const std::string& text : EntryTexts(Files::Read(m_path)))
    {
        try
        {
            JournalEntry entry;
            FromJsonData(JsonData::Parse(text), entry);
            entries.push_back(std::move(entry));
        }
        catch (const std::exception& failure)
        {
            unreadable += text + "\n";
            reason = failure.what();
        }
    }
    if (!unreadable.empty())
    {
        // Kept beside, for whoever can tell from it what was paid; the back end still ships what it holds as paid.
        const std::string aside = m_path + ".damaged";
        try
        {
            Files::WriteAtomically(aside, (Files::Exists(aside) ? Files::Read(aside) : "") + unreadable);
            Write(entries);
        }
        catch (const std::exception& failure)
        {
            Log::Exception(failure);
        }
        Log::Error(Format("An order of this device cannot be read ({0}); it is kept in {1}, and the others are read",
                          reason, aside));
    }
    return entries;
}

bool JournalFile::Write(std::vector<JournalEntry>& entries)
{
    if (m_path.empty())
        return true;
    try
    {
        std::string lines;
        for (const JournalEntry& entry : entries)
            lines += ToJsonData(entry).ToJson() + "\n";
        // A journal that holds nothing is retired, so that no later game takes it for one that does.
        if (!lines.empty())
            Files::WriteAtomically(m_path, lines);
        else if (std::error_code failure; !std::filesystem::remove(m_path, failure) && failure)
            throw Error(Format("cannot write {0}: {1}", m_path, failure.message()));
        m_isBehind = false;
        for (JournalEntry& entry : entries)
            entry.Unrecorded = false;
    }
    catch (const std::exception& failure)
    {
        // The uploader tries again every second while the journal is behind.
        if (!std::exchange(m_isBehind, true))
            Log::Exception(failure);
    }
    return !m_isBehind;
}

}
