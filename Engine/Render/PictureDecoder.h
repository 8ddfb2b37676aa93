#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Render/PreparedPicture.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace Engine
{

/// Decodes and prepares pictures on threads of its own, so that a frame only uploads what is ready.
///
/// Only the main thread calls it. Its threads run a picture's Decoding and make the PreparedPicture, and touch
/// nothing else; what they have made waits until a texture cache takes it, or is dropped after a while.
class PictureDecoder : public Service<PictureDecoder>
{
public:
    /// What nobody took within so many frames is dropped.
    static constexpr int FramesKept = 600;

    PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder() override;

    /// From now on a frame may leave out what is not decoded yet, so pictures are decoded as soon as they are asked
    /// for, and a load waits for them.
    void DecodeAhead() { m_ahead = true; }

    /// Starts decoding the picture unless that is under way or done, or it is in a texture already. Answers whether
    /// it can be drawn without waiting; always while no frame leaves pictures out, as such a frame decodes what it
    /// lacks itself.
    bool Prepare(const Picture& picture);

    /// The prepared picture, which is then forgotten here. Null while it is under way, and started unless it is.
    /// Throws the decoding's failure.
    std::shared_ptr<const PreparedPicture> Take(const Picture& picture);

    /// The same, but waits for it; one that no thread has begun is decoded on this one.
    std::shared_ptr<const PreparedPicture> Await(const Picture& picture);

    /// Frees what a texture cache has uploaded on a thread of its own: giving a large picture's memory back to the
    /// system takes a frame about as long as the upload. What nobody took is freed there too.
    void Release(std::shared_ptr<const PreparedPicture> uploaded);

    /// The texture caches tell what they hold, which needs no decoding.
    void AddResident(const Picture& picture) { ++m_resident[&picture]; }
    void RemoveResident(const Picture& picture);

private:
    struct Job
    {
        const Picture* Key;
        std::function<Pixels()> Decoding;
    };

    struct Outcome
    {
        std::shared_ptr<const PreparedPicture> Prepared;
        std::exception_ptr Failure;
    };

    void Start(const Picture& picture);
    void StartThreadIfNeeded(size_t work);
    void Work(const std::stop_token& stop);
    void DropUnclaimed();
    static Outcome Run(const Job& job);
    static std::shared_ptr<const PreparedPicture> Unpack(Outcome outcome);

    bool m_ahead = false;
    std::unordered_map<const Picture*, int> m_resident;
    std::unordered_map<const Picture*, int64_t> m_underWay; ///< From the frame it was asked for until it is taken.

    std::mutex m_mutex;
    std::condition_variable_any m_jobAdded;
    std::condition_variable m_jobDone;
    std::deque<Job> m_jobs;
    std::vector<std::shared_ptr<const PreparedPicture>> m_uploaded;
    std::unordered_map<const Picture*, Outcome> m_done;

    std::vector<std::jthread> m_threads; ///< Last, so that they end before what they use.
};

}
