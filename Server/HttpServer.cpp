#include "Server/HttpServer.h"

#include "Server/Admission.h"
#include "Server/HttpSession.h"
#include "Server/TurnQueue.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/format.h>

#include <sys/resource.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace Server
{
namespace
{

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;

/// What a call that cannot fail in a way that matters answers.
void Ignore(const ErrorCode&) {}

constexpr const char* Loopback = "127.0.0.1";
/// How long accepting rests when no descriptor can be had and no connection can make room.
constexpr std::chrono::milliseconds AcceptRest{250};
/// How long a stop waits for the answers that are being made or written; what is still being written then is cut. With
/// the rest of the stop, and a program's end after it, it is under a second.
constexpr std::chrono::milliseconds StopWait{900};
constexpr int LongBodyPlaces = 4;
/// The bytes a second that a long body with a place must keep to while another waits for a place, and what its
/// client may have sent unread without its being slow.
constexpr size_t LongBodyPace = 320 << 10;
constexpr size_t LongBodyUnread = 64 << 10;
/// What the answers of all connections hold at most: a large one waits for room within it before it is made, and
/// readers that stalled give way to one that waits. The largest full load of an account fits almost four times.
constexpr size_t AnswerMemory = 16 << 20;

/// The program around the back end needs descriptors too, the game its files and its own requests: connections
/// take at most half of them, so that clients alone never fill the table.
size_t MostConnections(const Limits& limits)
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return static_cast<size_t>(
        std::min<rlim_t>(std::max(limits.Connections, 1), std::max<rlim_t>(files.rlim_cur / 2, 1)));
}

/// The CPU time of the calling thread, which its waits for others leave out.
std::chrono::nanoseconds ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The threads that run the handler, made at the start, and the requests that wait for them. What the threads use is
/// shared with them, so that a stop need not wait for a worker that is still busy: it ends on its own, and its answer
/// goes nowhere.
class WorkerPool
{
public:
    /// `again` is the request without its body, for one that wants room before it is answered.
    using Answered = std::function<void(uint64_t connection, Response response, Request again)>;

    WorkerPool(int workers, HttpServer::Handler handler, Answered answered)
        : m_shared(std::make_shared<Shared>(std::move(handler), std::move(answered)))
    {
        for (int worker = 0; worker < std::max(workers, 1); ++worker)
            m_threads.emplace_back([shared = m_shared] { Work(*shared); });
    }

    ~WorkerPool()
    {
        Close();
        Finish(Clock::now(), {});
    }

    void Push(Job job)
    {
        {
            const std::scoped_lock lock(m_shared->Mutex);
            if (m_shared->Closed)
                return;
            m_shared->Queue.Push(std::move(job));
        }
        m_shared->Wake.notify_one();
    }

    /// Takes no further request, and answers the connections of those that waited.
    std::vector<uint64_t> Close()
    {
        std::vector<uint64_t> dropped;
        {
            const std::scoped_lock lock(m_shared->Mutex);
            m_shared->Closed = true;
            dropped = m_shared->Queue.Drop();
        }
        m_shared->Wake.notify_all();
        return dropped;
    }

    /// Lets the requests under way be answered until `until`. A worker busy then is handed `cut`, and a little later
    /// is left to end on its own; nothing that it answers then reaches the listener.
    void Finish(Clock::time_point until, const std::function<void()>& cut)
    {
        const auto idle = [this] { return m_shared->Busy == 0; };
        bool ended = false;
        {
            std::unique_lock lock(m_shared->Mutex);
            ended = m_shared->Wake.wait_until(lock, until, idle);
        }
        if (!ended && cut)
        {
            cut();
            std::unique_lock lock(m_shared->Mutex);
            ended = m_shared->Wake.wait_until(lock, Clock::now() + CutWait, idle);
        }
        {
            const std::scoped_lock lock(m_shared->Mutex);
            m_shared->Answer = nullptr;
        }
        for (std::thread& thread : m_threads)
        {
            if (ended && thread.joinable())
                thread.join();
            else if (thread.joinable())
                thread.detach();
        }
    }

    /// How long a stop waits for a worker that it has cut short.
    static constexpr std::chrono::milliseconds CutWait{100};

private:
    struct Shared
    {
        Shared(HttpServer::Handler handler, Answered answered)
            : Handler(std::move(handler)), Answer(std::move(answered))
        {}

        const HttpServer::Handler Handler;
        std::mutex Mutex;
        std::condition_variable Wake;
        TurnQueue Queue;
        /// Cleared once the listener no longer takes answers.
        Answered Answer;
        int Busy = 0;
        bool Closed = false;
    };

    static void Work(Shared& shared)
    {
        while (true)
        {
            std::optional<Job> next;
            {
                std::unique_lock lock(shared.Mutex);
                shared.Wake.wait(lock, [&] { return shared.Closed || (next = shared.Queue.Next()); });
                if (!next)
                    return;
                ++shared.Busy;
            }
            Request again{next->What.Method, next->What.Path, next->What.SessionId, {}};
            const auto start = ThreadTime();
            Response response;
            try
            {
                response = shared.Handler(std::move(next->What));
            }
            catch (const std::exception&)
            {
                response = Refusal(Status::ServerError, "the request could not be carried out");
            }
            // What the request cost its client's turns is the work done for it: its waits for the database, for the
            // disk and for the processor are left out.
            const auto cost = ThreadTime() - start;
            {
                const std::scoped_lock lock(shared.Mutex);
                shared.Queue.Done(*next, cost);
                --shared.Busy;
                if (shared.Answer)
                    shared.Answer(next->Connection, std::move(response), std::move(again));
            }
            shared.Wake.notify_all();
        }
    }

    std::shared_ptr<Shared> m_shared;
    std::vector<std::thread> m_threads;
};

}

/// Accepts connections, holds their sessions and carries out what admission decides. Everything but the workers runs
/// on the one thread of the io_context, so that no state of a connection needs a lock.
class HttpServer::Listener final : public SessionOwner
{
public:
    Listener(int port, const Limits& limits, HttpServer::Handler handler)
        : m_limits(limits),
          m_admission({MostConnections(limits), LongBodyPlaces, AnswerMemory, limits.Stalled, LongBodyPace})
    {
        ErrorCode error;
        const Tcp::endpoint address(asio::ip::make_address(Loopback), static_cast<unsigned short>(port));
        // Without reuse_address a port that a stopped server left in TIME_WAIT could not be had again at once.
        if (!m_acceptor.open(address.protocol(), error) &&
            !m_acceptor.set_option(asio::socket_base::reuse_address(true), error) && !m_acceptor.bind(address, error))
            error = m_acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error)
            throw std::runtime_error(fmt::format("Cannot listen on port {}: is it in use?", port));
        Port = m_acceptor.local_endpoint().port();
        Accept();
        try
        {
            m_workers.emplace(
                limits.Workers, std::move(handler), [this](uint64_t connection, Response response, Request again) {
                    asio::post(m_io,
                               [this, connection, response = std::move(response), again = std::move(again)]() mutable {
                                   Answered(connection, std::move(response), std::move(again));
                               });
                });
            m_poller = std::thread([this] { m_io.run(); });
        }
        catch (const std::system_error& error)
        {
            Stop({});
            throw std::runtime_error(fmt::format("Cannot start the back end's threads: {}", error.what()));
        }
    }

    ~Listener() { Stop({}); }

    int Port = 0;

    void Stop(const std::function<void()>& cut)
    {
        if (std::exchange(m_stopped, true))
            return;
        const auto until = Clock::now() + StopWait;
        asio::dispatch(m_io, [this, until] {
            m_stopping = true;
            ErrorCode ignored;
            Ignore(m_acceptor.close(ignored));
            m_acceptRest.cancel();
            m_watch.cancel();
            m_answerWatch.cancel();
            for (const auto& [connection, request] : std::exchange(m_waitingForRoom, {}))
                CloseSession(connection);
            for (const Session& session : Sessions())
                session->Stop();
            // A write under way keeps to its own deadline, so the stop's comes from here.
            m_stopCut.expires_at(until);
            m_stopCut.async_wait([this](const ErrorCode&) {
                for (const Session& session : Sessions())
                    session->Close();
            });
            NoteEnd();
        });
        if (m_workers)
        {
            const std::vector<uint64_t> dropped = m_workers->Close();
            asio::post(m_io, [this, dropped] {
                for (const uint64_t connection : dropped)
                    CloseSession(connection);
                NoteEnd();
            });
            m_workers->Finish(until - WorkerPool::CutWait, cut);
        }
        {
            std::unique_lock lock(m_mutex);
            m_ended.wait_until(lock, until + std::chrono::milliseconds(100), [this] { return m_allClosed; });
        }
        m_io.stop();
        if (m_poller.joinable())
            m_poller.join();
        m_sessions.clear();
    }

private:
    using Session = std::shared_ptr<HttpSession>;

    std::vector<Session> Sessions() const
    {
        std::vector<Session> sessions;
        for (const auto& [id, session] : m_sessions)
            sessions.push_back(session);
        return sessions;
    }

    void Answered(uint64_t connection, Response response, Request again)
    {
        const auto session = m_sessions.find(connection);
        if (session == m_sessions.end())
            return;
        if (response.WantsRoom > 0)
            return WaitForRoom(connection, std::move(again), response.WantsRoom);
        if (response.MustArrive)
            m_mustArrive.insert(connection);
        Session(session->second)->Answer(std::move(response));
    }

    /// A large answer is made once room is held for it among the answers' memory; till then its request waits here,
    /// holding no worker.
    void WaitForRoom(uint64_t connection, Request again, size_t bytes)
    {
        if (m_stopping)
            return CloseSession(connection);
        if (m_admission.AskAnswerRoom(connection, bytes))
        {
            again.AnswerRoom = bytes;
            return m_workers->Push({connection, std::move(again), false});
        }
        m_waitingForRoom[connection] = std::move(again);
        WatchAnswers();
    }

    void GrantAnswerRooms()
    {
        if (m_stopping)
            return;
        for (const auto& [connection, bytes] : m_admission.GrantAnswerRooms())
        {
            const auto waiting = m_waitingForRoom.find(connection);
            if (waiting == m_waitingForRoom.end())
                continue;
            Request again = std::move(waiting->second);
            m_waitingForRoom.erase(waiting);
            again.AnswerRoom = bytes;
            m_workers->Push({connection, std::move(again), false});
        }
    }

    /// While an answer waits for room, those whose readers stalled give way.
    void WatchAnswers()
    {
        Watch(
            m_answerWatch, m_watchingAnswers, [this] { return m_admission.AnyWaitsForAnswerRoom(); },
            [this] {
                for (const uint64_t stalled : m_admission.AnswersThatGiveWay(0, Clock::now()))
                    CloseSession(stalled);
                GrantAnswerRooms();
            });
    }

    /// While `waiting` holds, runs `round` every half of the stall time, with one wait on `timer` at a time.
    template <class Waiting, class Round>
    void Watch(asio::steady_timer& timer, bool& armed, Waiting waiting, Round round)
    {
        if (armed || m_stopping)
            return;
        armed = true;
        timer.expires_after(m_limits.Stalled / 2);
        timer.async_wait([this, &timer, &armed, waiting, round](const ErrorCode& error) {
            armed = false;
            if (error || m_stopping || !waiting())
                return;
            round();
            Watch(timer, armed, waiting, round);
        });
    }

    void CloseSession(uint64_t id)
    {
        if (const auto session = m_sessions.find(id); session != m_sessions.end())
            Session(session->second)->Close();
    }

    void NoteEnd()
    {
        if (!m_stopping || !m_sessions.empty())
            return;
        {
            const std::scoped_lock lock(m_mutex);
            m_allClosed = true;
        }
        m_ended.notify_all();
    }

    void Accept()
    {
        if (m_stopping)
            return;
        while (m_admission.IsFull())
        {
            if (!MakeRoom())
                return RestAccepting();
        }
        m_acceptor.async_accept([this](const ErrorCode& error, Tcp::socket socket) {
            if (m_stopping || error == asio::error::operation_aborted)
                return;
            // Out of descriptors or memory: a connection that waits makes room, or accepting rests. Nothing spins.
            if (error)
                return MakeRoom() ? Accept() : RestAccepting();
            ErrorCode ignored;
            Ignore(socket.set_option(Tcp::no_delay(true), ignored));
            const uint64_t id = ++m_lastId;
            const auto session = std::make_shared<HttpSession>(id, std::move(socket), *this, m_limits);
            m_sessions.emplace(id, session);
            m_admission.Open(id, Clock::now());
            session->Start();
            Accept();
        });
    }

    void RestAccepting()
    {
        m_acceptRest.expires_after(AcceptRest);
        m_acceptRest.async_wait([this](const ErrorCode& error) {
            if (!error)
                Accept();
        });
    }

    bool MakeRoom()
    {
        const auto id = m_admission.GivesWay();
        if (id)
            CloseSession(*id);
        return id.has_value();
    }

    /// Long bodies wait for a place. While any waits, one that trickles gives its place up.
    void WatchPlaces()
    {
        Watch(
            m_watch, m_watching, [this] { return m_admission.AnyWaitsForPlace(); },
            [this] {
                // A body whose client has sent more than the pace, which the back end has not read yet, is slow
                // only because the back end is.
                for (const uint64_t slow : m_admission.SlowBodies(Clock::now()))
                {
                    if (const auto session = m_sessions.find(slow);
                        session != m_sessions.end() && session->second->Arrived() < LongBodyUnread)
                        CloseSession(slow);
                }
                GrantPlaces();
            });
    }

    void GrantPlaces()
    {
        if (m_stopping)
            return;
        const auto arrived = [this](uint64_t id) { return m_sessions.at(id)->Arrived(); };
        for (const uint64_t id : m_admission.GrantPlaces(arrived))
            m_sessions.at(id)->ReadBody();
    }

    void Waits(HttpSession& session) override { m_admission.Waits(session.Id(), session.WasAnswered(), Clock::now()); }

    bool MayReadLongBody(HttpSession& session) override
    {
        if (m_admission.AskPlace(session.Id()))
            return true;
        WatchPlaces();
        return false;
    }

    void BodyMoved(HttpSession& session, size_t bytes) override
    {
        m_admission.Serves(session.Id());
        m_admission.BodyMoved(session.Id(), bytes, Clock::now());
    }

    void RequestRead(HttpSession& session, Request request, bool isLong) override
    {
        m_admission.Serves(session.Id());
        m_admission.BodyRead(session.Id());
        m_workers->Push({session.Id(), std::move(request), isLong});
    }

    void Answers(HttpSession& session, size_t bytes) override
    {
        // A long body's place bounds the memory that the body takes, so it is held until the request is answered.
        m_admission.ReleasePlace(session.Id());
        // An answer under way, a refusal too, is not cut to make room for a new connection.
        m_admission.Serves(session.Id());
        const bool mustArrive = bytes > 0 && m_mustArrive.contains(session.Id());
        if (bytes == 0)
            m_mustArrive.erase(session.Id());
        m_admission.Answers(session.Id(), bytes, Clock::now(), mustArrive);
        for (const uint64_t stalled : m_admission.AnswersThatGiveWay(session.Id(), Clock::now()))
            CloseSession(stalled);
        GrantPlaces();
        GrantAnswerRooms();
    }

    void AnswerMoved(HttpSession& session) override { m_admission.AnswerMoved(session.Id(), Clock::now()); }

    void Closed(HttpSession& session) override
    {
        m_admission.Close(session.Id());
        m_sessions.erase(session.Id());
        m_waitingForRoom.erase(session.Id());
        m_mustArrive.erase(session.Id());
        GrantPlaces();
        GrantAnswerRooms();
        NoteEnd();
    }

    bool Stopping() const override { return m_stopping; }

    const Limits m_limits;
    asio::io_context m_io{1};
    /// Keeps the thread running while requests are with the workers and nothing waits on a socket.
    asio::executor_work_guard<asio::io_context::executor_type> m_busy = asio::make_work_guard(m_io);
    Tcp::acceptor m_acceptor{m_io};
    asio::steady_timer m_acceptRest{m_io};
    asio::steady_timer m_watch{m_io};
    asio::steady_timer m_stopCut{m_io};
    asio::steady_timer m_answerWatch{m_io};
    // Only the thread of m_io touches these.
    std::map<uint64_t, Session> m_sessions;
    Admission m_admission;
    uint64_t m_lastId = 0;
    bool m_watching = false;
    bool m_watchingAnswers = false;
    bool m_stopping = false;
    /// Set by the thread that stops the listener.
    bool m_stopped = false;
    /// Requests whose answers wait for room, without their bodies.
    std::map<uint64_t, Request> m_waitingForRoom;
    /// Connections whose answer must arrive, until it has been written.
    std::set<uint64_t> m_mustArrive;

    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_allClosed = false;
    std::optional<WorkerPool> m_workers;
    std::thread m_poller;
};

HttpServer::HttpServer(int port, const Limits& limits, Handler handler)
    : m_listener(std::make_unique<Listener>(port, limits, std::move(handler)))
{}

HttpServer::~HttpServer() = default;

void HttpServer::Stop(const std::function<void()>& cut)
{
    m_listener->Stop(cut);
}

std::string HttpServer::Origin() const
{
    return fmt::format("http://{}:{}", Loopback, m_listener->Port);
}

}
