#include "Server/HttpServer.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>

#include <sys/resource.h>

#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace Server
{
namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
using RequestParser = http::request_parser<http::string_body>;

constexpr const char* Loopback = "127.0.0.1";
/// How long accepting rests when no descriptor can be had and no connection can make room.
constexpr std::chrono::milliseconds AcceptRest{250};
/// How long a stop waits for the answers that are being made or written.
constexpr std::chrono::seconds StopWait{1};
/// How long a connection that is closed after an answer still takes what its client sends, so that the client reads
/// the answer before it hears of the close.
constexpr std::chrono::seconds Lingering{1};
/// A head as long as this is refused, before it is all read.
constexpr size_t LongestHead = 16 << 10;
constexpr size_t LongestTarget = 8 << 10;
/// A body longer than this, or chunked, is read only in one of the few places for long bodies, which bounds the
/// memory that bodies take; shorter ones are read at once.
constexpr size_t LongestShortBody = 64 << 10;
constexpr int LongBodyPlaces = 4;
/// Answers being written beyond this make stalled readers give way.
constexpr size_t AnswerMemory = 32 << 20;
/// What an idle connection reads at first, so that it costs little.
constexpr size_t FirstRead = 4 << 10;

/// Decodes the percent escapes of a path; a malformed one stays as it is.
std::string Decode(std::string_view target)
{
    const std::string_view path = target.substr(0, target.find('?'));
    std::string decoded;
    decoded.reserve(path.size());
    const auto digit = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    for (size_t at = 0; at < path.size(); ++at)
    {
        if (path[at] == '%' && at + 2 < path.size() && digit(path[at + 1]) >= 0 && digit(path[at + 2]) >= 0)
        {
            decoded += static_cast<char>(digit(path[at + 1]) * 16 + digit(path[at + 2]));
            at += 2;
        }
        else
            decoded += path[at];
    }
    return decoded;
}

/// The program around the back end needs descriptors too, the game its files and its own requests: connections
/// take at most half of them, so that clients alone never fill the table.
size_t MostConnections(const Limits& limits)
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return static_cast<size_t>(
        std::min<rlim_t>(std::max(limits.Connections, 1), std::max<rlim_t>(files.rlim_cur / 2, 1)));
}

enum class Phase
{
    /// Waits for the first byte of a request.
    Idle,
    /// Reads a request's head.
    Head,
    /// Waits for a place to read its long body in.
    Waiting,
    Body,
    /// A worker has the request, or is to have it.
    Answering,
    Writing,
    /// Has answered for the last time, and takes what the client still sends until it closes.
    Lingering,
    Closed,
};

struct Connection : std::enable_shared_from_this<Connection>
{
    explicit Connection(Tcp::socket socket) : Stream(std::move(socket)) {}

    /// A connection that has been answered keeps its place over one that has not, and the longest waiting goes first.
    bool MayMakeRoom() const { return State == Phase::Idle || State == Phase::Head || State == Phase::Waiting; }

    beast::tcp_stream Stream;
    beast::flat_buffer Buffer;
    std::optional<RequestParser> Parser;
    Phase State = Phase::Idle;
    /// Since it waits, or reads its request.
    Clock::time_point Since = Clock::now();
    /// When its body or its answer last moved.
    Clock::time_point Moved = Clock::now();
    bool WasAnswered = false;
    bool HasPlace = false;
    /// A worker has taken its request.
    bool Answering = false;
    bool ContinueSent = false;
    bool KeepAlive = true;
    std::string AnswerHead;
    std::string AnswerBody;
    size_t Sent = 0;
    std::list<std::shared_ptr<Connection>>::iterator At;
};

using Link = std::shared_ptr<Connection>;

struct Job
{
    Link For;
    Request What;
    /// Its body is long.
    bool Long = false;
};

/// A client that went or timed out is closed without a word; one that sent what cannot be read hears why.
bool IsSilentEnd(const ErrorCode& error)
{
    return error == http::error::end_of_stream || error == http::error::partial_message ||
           error.category() != ErrorCode(http::error::bad_method).category();
}

/// What a call that cannot fail in a way that matters answers.
void Ignore(const ErrorCode&) {}

std::string_view View(beast::string_view text)
{
    return {text.data(), text.size()};
}

std::string Head(Status code, size_t length, bool keepAlive)
{
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n{}\r\n",
                       static_cast<int>(code), View(http::obsolete_reason(static_cast<http::status>(code))), length,
                       keepAlive ? "" : "Connection: close\r\n");
}

}

/// Everything of a connection is done on the one thread that runs the io_context, so that its state needs no lock;
/// only the workers' queue is shared.
class HttpServer::Connections
{
public:
    Connections(int port, const Limits& limits, HttpServer::Handler handler)
        : m_limits(limits), m_mostConnections(MostConnections(limits)), m_handler(std::move(handler))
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
            for (int worker = 0; worker < std::max(m_limits.Workers, 1); ++worker)
                m_workers.emplace_back([this] { Work(); });
            m_poller = std::thread([this] { m_io.run(); });
        }
        catch (const std::system_error& error)
        {
            Stop();
            throw std::runtime_error(fmt::format("Cannot start the back end's threads: {}", error.what()));
        }
    }

    ~Connections() { Stop(); }

    int Port = 0;

private:
    void Stop()
    {
        const auto until = Clock::now() + StopWait;
        asio::dispatch(m_io, [this, until] {
            m_stopping = true;
            ErrorCode ignored;
            Ignore(m_acceptor.close(ignored));
            m_acceptRest.cancel();
            m_watch.cancel();
            for (const Link& connection : std::vector(m_open.begin(), m_open.end()))
            {
                if (connection->State == Phase::Writing)
                    connection->Stream.expires_at(until);
                else if (connection->State != Phase::Answering)
                    Close(connection);
            }
            NoteEnd();
        });
        {
            const std::scoped_lock lock(m_mutex);
            m_workersStop = true;
        }
        m_wake.notify_all();
        for (std::thread& worker : m_workers)
            worker.join();
        // What no worker took is dropped; what they answered is being written.
        asio::post(m_io, [this] {
            for (const Link& connection : std::vector(m_open.begin(), m_open.end()))
            {
                if (connection->State == Phase::Answering && !connection->Answering)
                    Close(connection);
            }
            NoteEnd();
        });
        {
            std::unique_lock lock(m_mutex);
            m_ended.wait_until(lock, until, [this] { return m_allClosed; });
        }
        m_io.stop();
        if (m_poller.joinable())
            m_poller.join();
        for (const Link& connection : m_open)
            connection->State = Phase::Closed;
        m_open.clear();
        m_waiting.clear();
        m_jobs.clear();
        m_turns.clear();
        m_longJobs.clear();
    }

    void NoteEnd()
    {
        if (!m_stopping || !m_open.empty())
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
        while (m_open.size() >= m_mostConnections)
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
            const Link connection = std::make_shared<Connection>(std::move(socket));
            connection->At = m_open.insert(m_open.end(), connection);
            WaitForRequest(connection);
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

    /// Closes the connection that can best give way; false if none can.
    bool MakeRoom()
    {
        Connection* best = nullptr;
        for (const Link& connection : m_open)
        {
            if (connection->MayMakeRoom() && (!best || std::pair(connection->WasAnswered, connection->Since) <
                                                           std::pair(best->WasAnswered, best->Since)))
                best = connection.get();
        }
        if (best)
            Close(best->shared_from_this());
        return best;
    }

    void Close(const Link& connection)
    {
        if (connection->State == Phase::Closed)
            return;
        connection->State = Phase::Closed;
        ErrorCode ignored;
        Ignore(connection->Stream.socket().close(ignored));
        m_answerMemory -= connection->AnswerHead.size() + connection->AnswerBody.size();
        connection->AnswerHead = {};
        connection->AnswerBody = {};
        // The parser stays: a read that was under way may still hand it what it had read before it ends, and it goes
        // with the connection once that read has ended.
        m_open.erase(connection->At);
        if (connection->HasPlace)
        {
            connection->HasPlace = false;
            --m_placesTaken;
            GrantPlaces();
        }
        NoteEnd();
    }

    void WaitForRequest(const Link& connection)
    {
        if (m_stopping)
            return Close(connection);
        connection->State = Phase::Idle;
        connection->Since = Clock::now();
        connection->ContinueSent = false;
        connection->Parser.emplace();
        connection->Parser->header_limit(LongestHead);
        connection->Parser->body_limit(LargestBody);
        // Pipelined requests are already here.
        if (connection->Buffer.size() > 0)
            return ReadHead(connection);
        connection->Buffer.shrink_to_fit();
        connection->Stream.expires_after(m_limits.Idle);
        connection->Stream.async_read_some(connection->Buffer.prepare(FirstRead),
                                           [this, connection](const ErrorCode& error, size_t size) {
                                               if (connection->State == Phase::Closed)
                                                   return;
                                               if (error)
                                                   return Close(connection);
                                               connection->Buffer.commit(size);
                                               ReadHead(connection);
                                           });
    }

    void ReadHead(const Link& connection)
    {
        connection->State = Phase::Head;
        connection->Since = Clock::now();
        connection->Stream.expires_after(m_limits.Request);
        http::async_read_header(
            connection->Stream, connection->Buffer, *connection->Parser,
            [this, connection](const ErrorCode& error, size_t) {
                if (connection->State == Phase::Closed)
                    return;
                if (error)
                    return Fail(connection, error);
                // Beast takes a repeated Content-Length of the same value as one.
                const auto& head = connection->Parser->get();
                if (head.count(http::field::content_length) > 1 ||
                    (head.count(http::field::content_length) > 0 && head.count(http::field::transfer_encoding) > 0))
                    return Refuse(connection, Status::BadRequest, "the body's length is unclear");
                if (head.target().size() > LongestTarget)
                    return Refuse(connection, Status::UriTooLong, "the address is too long");
                ReadBody(connection);
            });
    }

    void ReadBody(const Link& connection)
    {
        RequestParser& parser = *connection->Parser;
        if (parser.is_done())
            return Dispatch(connection);
        const bool isLong = parser.chunked() || parser.content_length().value_or(0) > LongestShortBody;
        if (isLong && !connection->HasPlace)
        {
            if (m_placesTaken >= LongBodyPlaces)
            {
                connection->State = Phase::Waiting;
                m_waiting.push_back(connection);
                return WatchPlaces();
            }
            connection->HasPlace = true;
            ++m_placesTaken;
        }
        connection->State = Phase::Body;
        connection->Moved = Clock::now();
        connection->Stream.expires_after(m_limits.Request);
        // The client waits for this before it sends the body; a body that is too large was refused with the head.
        if (beast::iequals(parser.get()[http::field::expect], "100-continue") && !connection->ContinueSent)
        {
            static constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
            connection->ContinueSent = true;
            return asio::async_write(connection->Stream, asio::buffer(Continue.data(), Continue.size()),
                                     [this, connection](const ErrorCode& error, size_t) {
                                         if (connection->State == Phase::Closed)
                                             return;
                                         if (error)
                                             return Close(connection);
                                         ReadSomeBody(connection);
                                     });
        }
        ReadSomeBody(connection);
    }

    void ReadSomeBody(const Link& connection)
    {
        http::async_read_some(connection->Stream, connection->Buffer, *connection->Parser,
                              [this, connection](const ErrorCode& error, size_t) {
                                  if (connection->State == Phase::Closed)
                                      return;
                                  if (error)
                                      return Fail(connection, error);
                                  connection->Moved = Clock::now();
                                  if (connection->Parser->is_done())
                                      return Dispatch(connection);
                                  ReadSomeBody(connection);
                              });
    }

    /// Long bodies wait for a place. While any waits, one that has not moved for a while gives its place up.
    void WatchPlaces()
    {
        if (m_watching || m_stopping)
            return;
        m_watching = true;
        m_watch.expires_after(m_limits.Stalled / 2);
        m_watch.async_wait([this](const ErrorCode& error) {
            m_watching = false;
            if (error || m_stopping)
                return;
            std::erase_if(m_waiting, [](const Link& waiting) { return waiting->State != Phase::Waiting; });
            if (m_waiting.empty())
                return;
            const auto stalled = Clock::now() - m_limits.Stalled;
            for (const Link& connection : std::vector(m_open.begin(), m_open.end()))
            {
                if (connection->State == Phase::Body && connection->HasPlace && connection->Moved <= stalled)
                    Close(connection);
            }
            GrantPlaces();
            WatchPlaces();
        });
    }

    /// A body that is arriving is read before one that stalls.
    void GrantPlaces()
    {
        while (m_placesTaken < LongBodyPlaces && !m_stopping)
        {
            std::erase_if(m_waiting, [](const Link& waiting) { return waiting->State != Phase::Waiting; });
            if (m_waiting.empty())
                return;
            auto next = m_waiting.begin();
            size_t mostArrived = 0;
            for (auto waiting = m_waiting.begin(); waiting != m_waiting.end(); ++waiting)
            {
                ErrorCode ignored;
                const size_t arrived = (*waiting)->Buffer.size() + (*waiting)->Stream.socket().available(ignored);
                if (arrived > mostArrived)
                {
                    mostArrived = arrived;
                    next = waiting;
                }
            }
            const Link connection = *next;
            m_waiting.erase(next);
            connection->HasPlace = true;
            ++m_placesTaken;
            ReadBody(connection);
        }
    }

    void Fail(const Link& connection, const ErrorCode& error)
    {
        if (error == http::error::body_limit)
            return Refuse(connection, Status::TooLarge, "the body is too large");
        if (error == http::error::header_limit)
            return Refuse(connection, Status::HeadTooLarge, "the head is too long");
        if (IsSilentEnd(error))
            return Close(connection);
        Refuse(connection, Status::BadRequest, "the request is malformed");
    }

    /// A request that is refused before it is read whole ends its connection, for what follows it cannot be framed.
    void Refuse(const Link& connection, Status code, const std::string& reason)
    {
        connection->Parser.reset();
        connection->Buffer.clear();
        connection->KeepAlive = false;
        ReleasePlace(*connection);
        Write(connection, Refusal(code, reason));
    }

    void ReleasePlace(Connection& connection)
    {
        if (!connection.HasPlace)
            return;
        connection.HasPlace = false;
        --m_placesTaken;
        GrantPlaces();
    }

    void Dispatch(const Link& connection)
    {
        auto& message = connection->Parser->get();
        const bool known = message.method() == http::verb::get || message.method() == http::verb::post;
        connection->KeepAlive = message.keep_alive() && known;
        Request request{std::string(View(message.method_string())), Decode(View(message.target())),
                        std::string(View(message["Session-Id"])), std::move(message.body())};
        connection->Parser.reset();
        connection->State = Phase::Answering;
        connection->Answering = false;
        {
            const std::scoped_lock lock(m_mutex);
            if (connection->HasPlace)
                m_longJobs.push_back({connection, std::move(request), true});
            else
            {
                auto& queue = m_jobs[request.SessionId];
                if (queue.empty())
                    m_turns.push_back(request.SessionId);
                queue.push_back({connection, std::move(request)});
            }
        }
        m_wake.notify_one();
    }

    /// Takes the next job, under the lock. Requests with long bodies go to the workers one at a time, and take turns
    /// with the others, so that neither kind waits for more than one of the other; the others take turns by session.
    std::optional<Job> NextJob()
    {
        if (!m_longAtWorker && !m_longJobs.empty() && (!m_longWasLast || m_turns.empty()))
        {
            m_longAtWorker = true;
            m_longWasLast = true;
            Job job = std::move(m_longJobs.front());
            m_longJobs.pop_front();
            return job;
        }
        if (m_turns.empty())
            return std::nullopt;
        // Each session's requests take turns with the others', so that no account's crowd holds up another.
        m_longWasLast = false;
        const std::string session = std::move(m_turns.front());
        m_turns.pop_front();
        auto queue = m_jobs.find(session);
        Job job = std::move(queue->second.front());
        queue->second.pop_front();
        if (queue->second.empty())
            m_jobs.erase(queue);
        else
            m_turns.push_back(session);
        return job;
    }

    void Work()
    {
        while (true)
        {
            std::optional<Job> next;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_workersStop || (next = NextJob()); });
                if (m_workersStop)
                    return;
            }
            Job& job = *next;
            const bool isLong = job.Long;
            asio::post(m_io, [connection = job.For] { connection->Answering = true; });
            Response response;
            try
            {
                response = m_handler(std::move(job.What));
            }
            catch (const std::exception&)
            {
                response = Refusal(Status::ServerError, "the request could not be carried out");
            }
            if (isLong)
            {
                {
                    const std::scoped_lock lock(m_mutex);
                    m_longAtWorker = false;
                }
                m_wake.notify_one();
            }
            asio::post(m_io, [this, connection = std::move(job.For), response = std::move(response)]() mutable {
                if (connection->State != Phase::Answering)
                    return;
                ReleasePlace(*connection);
                Write(connection, std::move(response));
            });
        }
    }

    void Write(const Link& connection, Response response)
    {
        if (response.Broken)
        {
            // The cut comes after the head, because a client that has heard nothing at all quietly sends again.
            connection->KeepAlive = false;
            connection->AnswerHead = Head(response.Code, 1, false);
            connection->AnswerBody = {};
        }
        else
        {
            connection->KeepAlive = connection->KeepAlive && !m_stopping;
            connection->AnswerHead = Head(response.Code, response.Body.size(), connection->KeepAlive);
            connection->AnswerBody = std::move(response.Body);
        }
        connection->State = Phase::Writing;
        connection->Sent = 0;
        connection->Moved = Clock::now();
        m_answerMemory += connection->AnswerHead.size() + connection->AnswerBody.size();
        MakeMemory(*connection);
        connection->Stream.expires_after(m_stopping ? std::chrono::milliseconds(StopWait) : m_limits.Request);
        WriteSome(connection);
    }

    /// Answers that their clients do not read give way, the longest stalled first, while they hold too much.
    void MakeMemory(const Connection& fresh)
    {
        const auto stalled = Clock::now() - m_limits.Stalled;
        while (m_answerMemory > AnswerMemory)
        {
            Connection* oldest = nullptr;
            for (const Link& connection : m_open)
            {
                if (connection.get() != &fresh && connection->State == Phase::Writing && connection->Moved <= stalled &&
                    (!oldest || connection->Moved < oldest->Moved))
                    oldest = connection.get();
            }
            if (!oldest)
                return;
            Close(oldest->shared_from_this());
        }
    }

    void WriteSome(const Link& connection)
    {
        const std::string& head = connection->AnswerHead;
        const std::string& body = connection->AnswerBody;
        const size_t sent = connection->Sent;
        const std::array<asio::const_buffer, 2> buffers = {
            sent < head.size() ? asio::buffer(head.data() + sent, head.size() - sent) : asio::const_buffer(),
            asio::buffer(body.data() + std::min(body.size(), sent - std::min(sent, head.size())),
                         body.size() - std::min(body.size(), sent - std::min(sent, head.size())))};
        connection->Stream.async_write_some(buffers, [this, connection](const ErrorCode& error, size_t size) {
            if (connection->State == Phase::Closed)
                return;
            if (error)
                return Close(connection);
            connection->Sent += size;
            connection->Moved = Clock::now();
            if (connection->Sent < connection->AnswerHead.size() + connection->AnswerBody.size())
                return WriteSome(connection);
            m_answerMemory -= connection->AnswerHead.size() + connection->AnswerBody.size();
            connection->AnswerHead = {};
            connection->AnswerBody = {};
            connection->WasAnswered = true;
            if (!connection->KeepAlive || m_stopping)
                return Linger(connection);
            WaitForRequest(connection);
        });
    }

    /// Closes after the last answer: the sending side at once, the connection once the client has closed too or a
    /// second has passed, so that what it still sends cannot make the answer be lost.
    void Linger(const Link& connection)
    {
        ErrorCode ignored;
        Ignore(connection->Stream.socket().shutdown(Tcp::socket::shutdown_send, ignored));
        if (m_stopping)
            return Close(connection);
        connection->State = Phase::Lingering;
        connection->Buffer.clear();
        connection->Buffer.shrink_to_fit();
        connection->Stream.expires_after(Lingering);
        Drain(connection);
    }

    void Drain(const Link& connection)
    {
        connection->Stream.async_read_some(connection->Buffer.prepare(FirstRead),
                                           [this, connection](const ErrorCode& error, size_t) {
                                               if (connection->State == Phase::Closed)
                                                   return;
                                               if (error || m_stopping)
                                                   return Close(connection);
                                               Drain(connection);
                                           });
    }

    const Limits m_limits;
    const size_t m_mostConnections;
    const HttpServer::Handler m_handler;

    asio::io_context m_io{1};
    /// Keeps the thread running while requests are with the workers and nothing waits on a socket.
    asio::executor_work_guard<asio::io_context::executor_type> m_busy = asio::make_work_guard(m_io);
    Tcp::acceptor m_acceptor{m_io};
    asio::steady_timer m_acceptRest{m_io};
    asio::steady_timer m_watch{m_io};
    // Only the thread of m_io touches these.
    std::list<Link> m_open;
    std::deque<Link> m_waiting;
    int m_placesTaken = 0;
    size_t m_answerMemory = 0;
    bool m_watching = false;
    bool m_stopping = false;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_ended;
    /// Requests waiting for a worker, by session, and the order in which the sessions take their turns.
    std::map<std::string, std::deque<Job>> m_jobs;
    std::deque<std::string> m_turns;
    /// Requests with long bodies, which go to the workers one at a time.
    std::deque<Job> m_longJobs;
    bool m_longAtWorker = false;
    bool m_longWasLast = false;
    bool m_workersStop = false;
    bool m_allClosed = false;

    std::vector<std::thread> m_workers;
    std::thread m_poller;
};

HttpServer::HttpServer(int port, const Limits& limits, Handler handler)
    : m_connections(std::make_unique<Connections>(port, limits, std::move(handler)))
{}

HttpServer::~HttpServer() = default;

std::string HttpServer::Origin() const
{
    return fmt::format("http://{}:{}", Loopback, m_connections->Port);
}

}
