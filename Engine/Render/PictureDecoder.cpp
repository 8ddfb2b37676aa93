/*
 * Moves pictures from a request to a prepared result across threads. Start notes a picture in
 * m_underWay and queues a job; Work runs it and files the outcome in m_done; Take or Await claims
 * it, or DropUnclaimed discards it. The queue, the outcomes and the uploaded pictures are shared
 * and need m_mutex, while m_underWay and m_resident belong to the main thread and are used without
 * it.
 */
#include "Engine/Render/PictureDecoder.h"

#include "Engine/Core/Clock.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{

/// A core is left to the main thread, and a few suffice for what a screen shows at once.
unsigned ThreadCount()
{
    // The core count may be reported as 0 when unknown, so it is clamped before the subtraction: 0
    // gives one thread, 8 gives three.
    return std::clamp(std::thread::hardware_concurrency(), 2U, 4U) - 1;
}

}

PictureDecoder::PictureDecoder()
{
    RunIn(Phase::Free, [this] { DropUnclaimed(); });
}

PictureDecoder::~PictureDecoder()
{
    // All are asked to stop before the first is joined, so they finish their current jobs side by
    // side and not one after another.
    for (std::jthread& thread : m_threads)
        thread.request_stop();
}

bool PictureDecoder::Prepare(const Picture& picture)
{
    if (!m_ahead || m_resident.contains(&picture))
        return true;
    if (!m_underWay.contains(&picture))
    {
        Start(picture);
        return false;
    }
    const std::scoped_lock lock(m_mutex);
    // A failed decoding counts as done too; its error comes out in Take or Await.
    return m_done.contains(&picture);
}

std::shared_ptr<const PreparedPicture> PictureDecoder::Take(const Picture& picture)
{
    if (!m_underWay.contains(&picture))
    {
        Start(picture);
        return nullptr;
    }
    std::unique_lock lock(m_mutex);
    const auto done = m_done.find(&picture);
    if (done == m_done.end())
        return nullptr;
    Outcome outcome = std::move(done->second);
    m_done.erase(done);
    lock.unlock();
    // Both entries are gone before Unpack may throw, so a picture that failed can be started
    // afresh by a later call.
    m_underWay.erase(&picture);
    return Unpack(std::move(outcome));
}

std::shared_ptr<const PreparedPicture> PictureDecoder::Await(const Picture& picture)
{
    if (!m_underWay.contains(&picture))
        return Unpack(Run({&picture, picture.Decoding()}));

    std::unique_lock lock(m_mutex);
    m_underWay.erase(&picture);
    // Taking the job out of the queue keeps a worker from decoding the picture a second time. If
    // it is not queued, it is either running or done, and the wait below covers both.
    if (const auto queued = std::ranges::find(m_jobs, &picture, &Job::Key); queued != m_jobs.end())
    {
        const Job job = std::move(*queued);
        m_jobs.erase(queued);
        lock.unlock();
        return Unpack(Run(job));
    }
    m_jobDone.wait(lock, [&] { return m_done.contains(&picture); });
    Outcome outcome = std::move(m_done.at(&picture));
    m_done.erase(&picture);
    return Unpack(std::move(outcome));
}

void PictureDecoder::RemoveResident(const Picture& picture)
{
    if (const auto found = m_resident.find(&picture); found != m_resident.end() && --found->second <= 0)
        m_resident.erase(found);
}

void PictureDecoder::Start(const Picture& picture)
{
    m_underWay[&picture] = Clock::Get().FrameCount();
    // Decoding() is called here, on the main thread. Workers use the picture's address only as a
    // key and never look behind it.
    Job job{&picture, picture.Decoding()};
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    StartThreadIfNeeded(m_jobs.size());
    m_jobAdded.notify_one();
}

void PictureDecoder::Release(std::shared_ptr<const PreparedPicture> uploaded)
{
    const std::scoped_lock lock(m_mutex);
    m_uploaded.push_back(std::move(uploaded));
    StartThreadIfNeeded(1);
    m_jobAdded.notify_one();
}

/// Under the lock.
void PictureDecoder::StartThreadIfNeeded(size_t work)
{
    // Adds at most one thread a call, and only while there are fewer threads than jobs waiting.
    if (m_threads.size() < std::min<size_t>(ThreadCount(), work))
        m_threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void PictureDecoder::Work(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // What is left when the decoder ends is dropped.
    const auto hasWork = [this] { return !m_jobs.empty() || !m_uploaded.empty(); };
    // The wait also answers true when a stop is requested while work is left, hence the second
    // test.
    while (m_jobAdded.wait(lock, stop, hasWork) && !stop.stop_requested())
    {
        if (!m_uploaded.empty())
        {
            // Swapped out under the lock but freed outside it, so the main thread is not held up
            // meanwhile.
            auto uploaded = std::exchange(m_uploaded, {});
            lock.unlock();
            uploaded.clear();
            lock.lock();
            continue;
        }
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        Outcome outcome = Run(job);
        lock.lock();
        m_done[job.Key] = std::move(outcome);
        m_jobDone.notify_all();
    }
}

void PictureDecoder::DropUnclaimed()
{
    // At frame 1000 this is 400: a request from frame 400 stays, and one from 399 goes if it is
    // done.
    const int64_t oldest = Clock::Get().FrameCount() - FramesKept;
    std::erase_if(m_underWay, [&](const auto& entry) {
        if (entry.second >= oldest)
            return false;
        const std::scoped_lock lock(m_mutex);
        const auto done = m_done.find(entry.first);
        // One still queued or running stays listed; otherwise its outcome would arrive later with
        // no entry left through which to claim or drop it.
        if (done == m_done.end())
            return false;
        if (done->second.Prepared) // Freed where the uploaded ones are.
            m_uploaded.push_back(std::move(done->second.Prepared));
        m_done.erase(done);
        m_jobAdded.notify_one();
        return true;
    });
}

PictureDecoder::Outcome PictureDecoder::Run(const Job& job)
{
    try
    {
        return {std::make_shared<const PreparedPicture>(job.Decoding()), nullptr};
    }
    catch (const std::exception&)
    {
        // Kept as a value, since an exception that left a worker's function would end the program.
        // Unpack throws it again on the caller's thread.
        return {nullptr, std::current_exception()};
    }
}

std::shared_ptr<const PreparedPicture> PictureDecoder::Unpack(Outcome outcome)
{
    if (outcome.Failure)
        std::rethrow_exception(outcome.Failure);
    return std::move(outcome.Prepared);
}

}
