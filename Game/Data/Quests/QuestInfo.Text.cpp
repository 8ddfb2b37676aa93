/*
 * Saves and loads the counters of QuestInfo. They are written as one text of entries
 * "word,id,count;", where the word names the family. Loading takes that text when the data has it
 * and otherwise reads the older form, with one object per counter under a numeric key. Both ways
 * need the list of seven-day tasks, so it is filled first.
 */
#include "Game/Data/Quests/QuestInfo.h"

#include "Game/Data/SavedEntries.h"

namespace Game::inline Data
{
namespace
{

constexpr std::string_view TextKey = "QuestInfo";
constexpr std::string_view SevenTaskWord = "SevenTask";

}

void QuestInfo::Deserialize(const JsonData& data)
{
    m_sevenTasks = QuestsOfType(QuestType::SevenTask);
    m_questSevenTaskPlayerInfos.Clear();
    // Clearing first drops the starting values, so a counter that the loaded data lacks does not
    // keep the 1 given to stat levels.
    for (const Family& family : Families)
        (this->*family.Counts).Clear();

    if (data.Find(TextKey))
        GameData::Deserialize(data);
    else
        ReadLegacyCounters(data);
}

void QuestInfo::MapJson(JsonFields& fields)
{
    // While reading, this text is only what `fields` starts from; the counters change in
    // ReadCounters alone.
    std::string text = CountersText();
    fields(TextKey, text);
    if (fields.IsReading())
        ReadCounters(text);
}

std::string QuestInfo::CountersText() const
{
    std::string text;
    // A counter that was erased is written as 0, so every kind and every seven-day task has its
    // entry.
    const auto write = [&](std::string_view word, const Counters& counters, int id) {
        const int* count = counters.Find(id);
        text += Format("{0},{1},{2};", word, id, count ? *count : 0);
    };
    for (const auto& [kind, gate] : questLevelUnlockId)
    {
        for (const Family& family : Families)
            write(family.Word, this->*family.Counts, static_cast<int>(kind));
    }
    for (const QuestConfig* task : m_sevenTasks)
        write(SevenTaskWord, m_questSevenTaskPlayerInfos, task->Id);
    return text;
}

void QuestInfo::ReadCounters(std::string_view text)
{
    ReadSavedEntries(TextKey, text, 3, [this](const std::vector<std::string>& fields) {
        const auto read = [&](std::string_view word, Counters& counters) {
            // Both numbers are parsed before Set runs, so a malformed entry changes nothing. An
            // entry with an unknown word matches no family and is passed over.
            if (fields[0] == word)
                counters.Set(ParseInt(fields[1]), ParseInt(fields[2]));
        };
        for (const Family& family : Families)
            read(family.Word, this->*family.Counts);
        read(SevenTaskWord, m_questSevenTaskPlayerInfos);
    });
}

void QuestInfo::ReadLegacyCounters(const JsonData& data)
{
    JsonFields fields = Reading(data);
    const auto read = [&](int key, int& count) {
        JsonObject counter{[&](JsonFields& members) { members("Count", count); }};
        fields.Optional(ToText(key), counter);
    };
    for (const auto& [kind, gate] : questLevelUnlockId)
    {
        const int id = static_cast<int>(kind);
        // The key is the family's base plus the kind: kind 7 is read from "107" for daily tasks,
        // "207" for the main line and "307" for the pass.
        for (const Family& family : Families)
            read(family.LegacyBase + id, (this->*family.Counts).FindOrAdd(id));
    }
    // Seven-day tasks have no base: their own id is the key.
    for (const QuestConfig* task : m_sevenTasks)
        read(task->Id, m_questSevenTaskPlayerInfos.FindOrAdd(task->Id));
}

}
