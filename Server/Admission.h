#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Server
{

/// Decides which connections hold what the listener has little of: a place among the open connections, one of the
/// few places where a long body is read, and memory for answers. It only decides; the listener closes and reads.
/// Connections are known by an id, and times are given, so that every choice can be tried without a socket.
class Admission
{
public:
    using Clock = std::chrono::steady_clock;
    using Id = uint64_t;

    struct Bounds
    {
        size_t Connections = 512;
        int LongBodyPlaces = 4;
        size_t AnswerMemory = 32 << 20;
        /// A long body, or an answer, that has not moved for this long gives way when others need room.
        Clock::duration Stalled = std::chrono::milliseconds(200);
        /// The bytes a second that a long body with a place must keep to while another waits, so that one that
        /// trickles keeps none: 64 KiB in each 200 ms.
        size_t BodyPace = 320 << 10;
    };

    explicit Admission(const Bounds& bounds) : m_bounds(bounds) {}

    void Open(Id id, Clock::time_point now);
    /// Gives back all that it held; a freed body place goes out with the next GrantPlaces.
    void Close(Id id);
    bool IsFull() const { return m_entries.size() >= m_bounds.Connections; }

    /// It waits for a request or reads a head, so it may be closed to make room.
    void Waits(Id id, bool wasAnswered, Clock::time_point since);
    /// A request of it is under way, so it keeps its place.
    void Serves(Id id);
    /// The connection to close to make room: one never answered before one that was, the longest waiting first.
    std::optional<Id> GivesWay() const;

    /// A long body may be read now, or waits for a place.
    bool AskPlace(Id id);
    /// Its body is being read, and this many more bytes of it have come.
    void BodyMoved(Id id, size_t bytes, Clock::time_point now);
    /// Its body has arrived whole. It keeps its place until it is answered, but can no longer stall.
    void BodyRead(Id id);
    /// Gives up its place, or its wait for one.
    void ReleasePlace(Id id);
    bool AnyWaitsForPlace() const { return !m_waiting.empty(); }
    /// While a body waits for a place, those with one that took less than the pace in the last stall time; each that
    /// kept it is judged afresh from now.
    std::vector<Id> SlowBodies(Clock::time_point now);
    /// Gives the free places to waiting bodies, the one of which most has arrived first, so that a body that arrives
    /// is read before one that stalls.
    std::vector<Id> GrantPlaces(const std::function<size_t(Id)>& arrived);

    /// Room among the answers' memory for an answer of this many bytes, before it is made: held for it now, when the
    /// answers held and the room held for others leave enough, or when nothing is held at all (so that an answer
    /// larger than all the memory goes alone); otherwise it waits in line, behind those that came first, whoever reads
    /// slowly. Room that it held before is given back first.
    bool AskAnswerRoom(Id id, size_t bytes);
    /// The answers that waited and now have room, first come first, with the bytes now held for them.
    std::vector<std::pair<Id, size_t>> GrantAnswerRooms();
    bool AnyWaitsForAnswerRoom() const { return !m_waitingForRoom.empty(); }

    /// Its answer is made, and holds this many bytes until it is written; they take the place of the room held for it.
    /// One that must arrive, as a ship's, never gives way.
    void Answers(Id id, size_t bytes, Clock::time_point now, bool mustArrive = false);
    void AnswerMoved(Id id, Clock::time_point now);
    void Answered(Id id);
    /// While answers hold too much memory, or another waits for room, those whose readers stalled give way, the
    /// longest stalled first, until there is room; never `fresh`, the answer just made, nor one that must arrive.
    std::vector<Id> AnswersThatGiveWay(Id fresh, Clock::time_point now) const;
    /// What the answers hold, and the room held for those being made.
    size_t AnswerMemory() const { return m_answerMemory; }

private:
    struct Entry
    {
        bool MayGiveWay = true;
        bool WasAnswered = false;
        Clock::time_point Since;
        bool HasPlace = false;
        bool BodyArriving = false;
        /// What of its body has come since when.
        Clock::time_point PaceFrom;
        size_t PaceBytes = 0;
        size_t Answer = 0;
        bool MustArrive = false;
        Clock::time_point AnswerMoved;
        /// Held for an answer that is being made.
        size_t Room = 0;
    };

    bool HasRoomFor(size_t bytes) const;

    Bounds m_bounds;
    std::map<Id, Entry> m_entries;
    std::deque<Id> m_waiting;
    std::deque<std::pair<Id, size_t>> m_waitingForRoom;
    int m_placesTaken = 0;
    size_t m_answerMemory = 0;
};

}
