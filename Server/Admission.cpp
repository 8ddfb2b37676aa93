/*
 * Keeps one entry for each open connection and, beside the entries, two queues and two running
 * totals: body places taken and answer memory in use. A request for a place or for room is either
 * met at once or queued, and the Grant methods serve the queues once something is freed. The
 * methods that pick who gives way only name ids; nothing is freed until the caller reports it
 * through Close, ReleasePlace or Answers. Calls for an unknown id change nothing in the entries or
 * the totals.
 */
#include "Server/Admission.h"

#include <algorithm>
#include <utility>

namespace Server
{

void Admission::Open(Id id, Clock::time_point now)
{
    m_entries[id] = {.Since = now, .PaceFrom = now, .AnswerMoved = now};
}

void Admission::Close(Id id)
{
    const auto entry = m_entries.find(id);
    if (entry == m_entries.end())
        return;
    if (entry->second.HasPlace)
        --m_placesTaken;
    // The total counts both the finished answer and the room held for one being made, so both go
    // back.
    m_answerMemory -= entry->second.Answer + entry->second.Room;
    m_entries.erase(entry);
    // An id left in either queue would make the `at` in the Grant methods throw.
    std::erase(m_waiting, id);
    std::erase_if(m_waitingForRoom, [&](const auto& waiting) { return waiting.first == id; });
}

void Admission::Waits(Id id, bool wasAnswered, Clock::time_point since)
{
    if (const auto entry = m_entries.find(id); entry != m_entries.end())
    {
        entry->second.MayGiveWay = true;
        entry->second.WasAnswered = wasAnswered;
        entry->second.Since = since;
    }
}

void Admission::Serves(Id id)
{
    if (const auto entry = m_entries.find(id); entry != m_entries.end())
        entry->second.MayGiveWay = false;
}

std::optional<Admission::Id> Admission::GivesWay() const
{
    std::optional<Id> best;
    const Entry* bestEntry = nullptr;
    for (const auto& [id, entry] : m_entries)
    {
        // False sorts before true, so a connection never answered wins even over one that has
        // waited longer; among equals the earliest Since wins.
        if (entry.MayGiveWay && (!bestEntry || std::pair(entry.WasAnswered, entry.Since) <
                                                   std::pair(bestEntry->WasAnswered, bestEntry->Since)))
        {
            best = id;
            bestEntry = &entry;
        }
    }
    return best;
}

bool Admission::AskPlace(Id id)
{
    const auto entry = m_entries.find(id);
    // Asking again while holding a place answers true without counting a second one.
    if (entry == m_entries.end() || entry->second.HasPlace)
        return entry != m_entries.end();
    if (m_placesTaken >= m_bounds.LongBodyPlaces)
    {
        m_waiting.push_back(id);
        return false;
    }
    entry->second.HasPlace = true;
    ++m_placesTaken;
    return true;
}

void Admission::BodyMoved(Id id, size_t bytes, Clock::time_point now)
{
    const auto entry = m_entries.find(id);
    if (entry == m_entries.end())
        return;
    // The first bytes of a body start its pace window, so time spent before them does not count
    // against it.
    if (!entry->second.BodyArriving)
    {
        entry->second.BodyArriving = true;
        entry->second.PaceFrom = now;
        entry->second.PaceBytes = 0;
    }
    entry->second.PaceBytes += bytes;
}

void Admission::BodyRead(Id id)
{
    if (const auto entry = m_entries.find(id); entry != m_entries.end())
        entry->second.BodyArriving = false;
}

void Admission::ReleasePlace(Id id)
{
    std::erase(m_waiting, id);
    if (const auto entry = m_entries.find(id); entry != m_entries.end() && entry->second.HasPlace)
    {
        entry->second.HasPlace = false;
        // Clearing this makes the next BodyMoved start a new window.
        entry->second.BodyArriving = false;
        --m_placesTaken;
    }
}

std::vector<Admission::Id> Admission::SlowBodies(Clock::time_point now)
{
    std::vector<Id> slow;
    if (m_waiting.empty())
        return slow;
    for (auto& [id, entry] : m_entries)
    {
        if (!entry.HasPlace || !entry.BodyArriving || entry.PaceFrom > now - m_bounds.Stalled)
            continue;
        const double seconds = std::chrono::duration<double>(now - entry.PaceFrom).count();
        // The window may be longer than Stalled, so the bytes expected grow with it: at the
        // default pace, half a second calls for 160 KiB.
        if (static_cast<double>(entry.PaceBytes) < static_cast<double>(m_bounds.BodyPace) * seconds)
            slow.push_back(id);
        // Slow bodies get a new window as well, so one that stays open is not named again until
        // another Stalled has passed.
        entry.PaceFrom = now;
        entry.PaceBytes = 0;
    }
    return slow;
}

std::vector<Admission::Id> Admission::GrantPlaces(const std::function<size_t(Id)>& arrived)
{
    std::vector<Id> granted;
    while (m_placesTaken < m_bounds.LongBodyPlaces && !m_waiting.empty())
    {
        auto next = m_waiting.begin();
        size_t mostArrived = 0;
        for (auto waiting = m_waiting.begin(); waiting != m_waiting.end(); ++waiting)
        {
            // The strict comparison leaves ties, and bodies of which nothing has arrived, to
            // whoever asked first.
            if (const size_t size = arrived(*waiting); size > mostArrived)
            {
                mostArrived = size;
                next = waiting;
            }
        }
        const Id id = *next;
        m_waiting.erase(next);
        m_entries.at(id).HasPlace = true;
        ++m_placesTaken;
        granted.push_back(id);
    }
    return granted;
}

bool Admission::HasRoomFor(size_t bytes) const
{
    return m_answerMemory == 0 || m_answerMemory + bytes <= m_bounds.AnswerMemory;
}

bool Admission::AskAnswerRoom(Id id, size_t bytes)
{
    const auto entry = m_entries.find(id);
    if (entry == m_entries.end())
        return false;
    // Its own old room and old request go first, or they could stand in the way of the new one.
    m_answerMemory -= std::exchange(entry->second.Room, 0);
    std::erase_if(m_waitingForRoom, [&](const auto& waiting) { return waiting.first == id; });
    // Even a small answer that would fit must queue while others wait, or a large one could be
    // overtaken without end.
    if (m_waitingForRoom.empty() && HasRoomFor(bytes))
    {
        entry->second.Room = bytes;
        m_answerMemory += bytes;
        return true;
    }
    m_waitingForRoom.emplace_back(id, bytes);
    return false;
}

std::vector<std::pair<Admission::Id, size_t>> Admission::GrantAnswerRooms()
{
    std::vector<std::pair<Id, size_t>> granted;
    // Only the front is tried, so one that does not fit holds back all behind it.
    while (!m_waitingForRoom.empty() && HasRoomFor(m_waitingForRoom.front().second))
    {
        const auto [id, bytes] = m_waitingForRoom.front();
        m_waitingForRoom.pop_front();
        m_entries.at(id).Room = bytes;
        m_answerMemory += bytes;
        granted.emplace_back(id, bytes);
    }
    return granted;
}

void Admission::Answers(Id id, size_t bytes, Clock::time_point now, bool mustArrive)
{
    if (const auto entry = m_entries.find(id); entry != m_entries.end())
    {
        // The new size replaces what was counted before: with 100 held as room and an answer of
        // 80, a total of 100 goes to 180 and then to 80.
        m_answerMemory += bytes;
        m_answerMemory -= entry->second.Answer + std::exchange(entry->second.Room, 0);
        entry->second.Answer = bytes;
        // An empty answer holds no memory, so the flag is cleared with it.
        entry->second.MustArrive = mustArrive && bytes > 0;
        entry->second.AnswerMoved = now;
    }
}

void Admission::AnswerMoved(Id id, Clock::time_point now)
{
    if (const auto entry = m_entries.find(id); entry != m_entries.end())
        entry->second.AnswerMoved = now;
}

void Admission::Answered(Id id)
{
    // An answer of 0 bytes gives back the memory while keeping the time it last moved.
    Answers(id, 0, m_entries.contains(id) ? m_entries.at(id).AnswerMoved : Clock::time_point());
}

std::vector<Admission::Id> Admission::AnswersThatGiveWay(Id fresh, Clock::time_point now) const
{
    std::vector<std::pair<Clock::time_point, Id>> stalled;
    for (const auto& [id, entry] : m_entries)
    {
        if (id != fresh && entry.Answer > 0 && !entry.MustArrive && entry.AnswerMoved <= now - m_bounds.Stalled)
            stalled.emplace_back(entry.AnswerMoved, id);
    }
    std::ranges::sort(stalled);
    std::vector<Id> giveWay;
    // A local tally of what would remain. With a bound of 32, 40 held and 4 wanted, giving up an
    // answer of 10 leaves 30 + 4, still too much, so the next stalled one is named too.
    size_t memory = m_answerMemory;
    const size_t wanted = m_waitingForRoom.empty() ? 0 : m_waitingForRoom.front().second;
    for (const auto& [moved, id] : stalled)
    {
        if (memory + wanted <= m_bounds.AnswerMemory)
            break;
        memory -= m_entries.at(id).Answer;
        giveWay.push_back(id);
    }
    return giveWay;
}

}
