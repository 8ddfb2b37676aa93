#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <malloc.h>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Engine
{

/// Makes what a first use will need, for a list of names, on a thread of its own, so that the frame of that first
/// use does not: the screens' expanded layouts. It also frees on that thread what a first use is done with. What cannot
/// be made there is left to the first use, which then fails and reports as it always has.
///
/// Only the main thread calls it. The making touches nothing but its own inputs.
template <class Result>
class ReadAhead
{
public:
    /// Throws when the name's result cannot be made.
    using Make = std::function<Result(const std::string& name)>;

    ReadAhead() = default;
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead() { Stop(); }

    /// Begins on these names, in this order. Whatever an earlier start made is forgotten.
    void Start(std::vector<std::string> names, Make make)
    {
        Stop();
        for (std::string& name : names)
            m_entries.push_back({.Name = std::move(name)});
        m_make = std::move(make);
        m_thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }

    /// The name's result, which is then forgotten here; none when the caller must make it itself, because it is not
    /// among the names, could not be made, or was not reached yet. Waits while the thread is making it.
    std::optional<Result> Take(std::string_view name)
    {
        std::unique_lock lock(m_mutex);
        const auto entry = std::ranges::find(m_entries, name, &Entry::Name);
        if (entry == m_entries.end())
            return std::nullopt;
        m_changed.wait(lock, [&] { return entry->Now != State::Making; });
        entry->Now = State::Gone;
        return std::exchange(entry->Made, std::nullopt);
    }

    /// Until the thread has dealt with every name that nobody has taken.
    void AwaitMaking()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] {
            return std::ranges::none_of(m_entries, [](const Entry& entry) {
                return entry.Now == State::Waiting || entry.Now == State::Making;
            });
        });
    }

    /// Frees a result that is no longer needed, on the thread while it runs.
    void Release(Result result)
    {
        if (!m_thread.joinable())
            return;
        {
            const std::scoped_lock lock(m_mutex);
            m_spent.push_back(std::move(result));
        }
        m_changed.notify_all();
    }

    /// Ends the thread and forgets every result.
    void Stop()
    {
        if (m_thread.joinable())
        {
            m_thread.request_stop();
            m_thread.join();
        }
        m_entries.clear();
        m_spent.clear();
        m_make = nullptr;
    }

private:
    enum class State
    {
        Waiting,
        Making,
        Ready,
        Gone
    };

    struct Entry
    {
        std::string Name;
        State Now = State::Waiting;
        std::optional<Result> Made;
    };

    void Work(const std::stop_token& stop)
    {
        for (Entry& entry : m_entries)
        {
            {
                const std::scoped_lock lock(m_mutex);
                if (stop.stop_requested())
                    return;
                if (entry.Now != State::Waiting)
                    continue;
                entry.Now = State::Making;
            }
            std::optional<Result> made;
            try
            {
                made = m_make(entry.Name);
            }
            catch (const std::exception&)
            {
                // The first use makes it again, and reports the failure where it always has.
                made.reset();
            }
            {
                const std::scoped_lock lock(m_mutex);
                entry.Made = std::move(made);
                entry.Now = entry.Made ? State::Ready : State::Gone;
            }
            m_changed.notify_all();
        }
        m_make = nullptr; // with whatever it holds

        // The heap of this thread would keep what it has freed, so it is given back once a second has passed without
        // more to free: never in the frame that hands something back.
        std::unique_lock lock(m_mutex);
        while (!stop.stop_requested())
        {
            if (!m_changed.wait_for(lock, stop, std::chrono::seconds(1), [&] { return !m_spent.empty(); }))
            {
                if (stop.stop_requested())
                    return;
                lock.unlock();
                malloc_trim(0);
                lock.lock();
                if (!m_changed.wait(lock, stop, [&] { return !m_spent.empty(); }))
                    return;
            }
            std::vector<Result> spent = std::exchange(m_spent, {});
            lock.unlock();
            spent.clear();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::vector<Entry> m_entries; ///< Never resized while the thread runs.
    std::vector<Result> m_spent;
    Make m_make;           ///< Used by the thread only, while it runs.
    std::jthread m_thread; ///< Last, so that it ends before what it uses.
};

}
