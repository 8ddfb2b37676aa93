#include "Server/HttpListener.h"

#include "Server/SocketStream.h"

#include <fmt/format.h>

#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace Server
{
namespace
{

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* JsonType = "application/json";
/// How often idle connections are looked at, and how long accepting rests when the process is out of descriptors.
constexpr int TickMilliseconds = 250;
/// How long a worker that has answered waits for the same client's next request before it lets the connection idle.
constexpr std::chrono::milliseconds Linger{2};

void Send(const Response& answer, httplib::Response& response)
{
    response.status = static_cast<int>(answer.Code);
    // The cut comes after the headers, because a client that has heard nothing at all quietly sends again.
    if (answer.Broken)
        response.set_content_provider(1, JsonType, [](size_t, size_t, httplib::DataSink&) { return false; });
    else
        response.set_content(answer.Body, JsonType);
}

void Normalise(httplib::Request& request)
{
    // Every body is JSON whatever it claims, and compressing for the loopback interface only costs time.
    request.headers.erase("Content-Type");
    request.headers.erase("Accept-Encoding");
    // httplib would wait for the body of a POST that declares none.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
        request.set_header("Content-Length", "0");
}

/// Why httplib refused a request before it reached the handler.
std::string Reason(int status)
{
    switch (status)
    {
    case 404: return "no such endpoint";
    case 413: return "the body is too large";
    case 414: return "the address is too long";
    default: return "the request is malformed";
    }
}

}

/// httplib parses and answers. The waiting is done here, because its own loop waits for a kept-alive connection's
/// next request on a thread of its pool: a few hundred idle clients then hold up the game's requests for minutes, and
/// a stop waits for the game's own idle connection to time out.
class HttpListener::Connections : httplib::Server
{
public:
    Connections(int port, const Limits& limits, HttpListener::Handler handler)
        : m_limits(limits), m_mostConnections(MostConnections(limits)), m_handler(std::move(handler))
    {
        // A path may hold any byte, a line break too, and reaches the handler.
        Get("[\\s\\S]*", [this](const auto& request, auto& response) { Send(Handle(request, {}), response); });
        Post("[\\s\\S]*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            Send(HandleWithBody(request, read), response);
        });
        set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty())
                return HandlerResponse::Unhandled;
            response.set_content(Refusal(static_cast<Status>(response.status), Reason(response.status)).Body, JsonType);
            return HandlerResponse::Handled;
        }));
        // What httplib reads by itself, as the body of another method, stays within bounds too.
        set_payload_max_length(LargestBody);
        // The default options would let two servers share one port.
        set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        Port = port == 0 ? bind_to_any_port(Loopback) : bind_to_port(Loopback, port) ? port : -1;
        if (Port < 0)
            throw std::runtime_error(fmt::format("Cannot listen on port {}: is it in use?", port));
        ::listen(svr_sock_, SOMAXCONN);
        fcntl(svr_sock_, F_SETFL, fcntl(svr_sock_, F_GETFL) | O_NONBLOCK);
        m_stopSignal = eventfd(0, EFD_CLOEXEC);
        m_epoll = epoll_create1(EPOLL_CLOEXEC);
        if (m_stopSignal < 0 || m_epoll < 0)
        {
            const std::string reason = strerror(errno);
            Stop();
            throw std::runtime_error(fmt::format("Cannot listen on port {}: {}", Port, reason));
        }
        Watch(svr_sock_, EPOLL_CTL_ADD, EPOLLIN);
        Watch(m_stopSignal, EPOLL_CTL_ADD, EPOLLIN);
        try
        {
            m_poller = std::thread([this] { Poll(); });
            for (int worker = 0; worker < m_limits.Workers; ++worker)
                m_workers.emplace_back([this] { Work(); });
        }
        catch (const std::system_error& error)
        {
            Stop();
            throw std::runtime_error(fmt::format("Cannot start the back end's threads: {}", error.what()));
        }
    }

    ~Connections() override { Stop(); }

    int Port = 0;

private:
    struct Connection
    {
        Connection(int socket, int stopSignal) : Stream(socket, stopSignal) {}

        SocketStream Stream;
        Clock::time_point IdleSince = Clock::now();
        /// A worker has it, and nothing else touches it.
        bool Busy = false;
    };

    void Stop()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        eventfd_write(m_stopSignal, 1);
        m_wake.notify_all();
        if (m_poller.joinable())
            m_poller.join();
        for (std::thread& worker : m_workers)
            worker.join();
        for (const auto& [socket, connection] : m_open)
            close(socket);
        close(m_epoll);
        close(m_stopSignal);
        close(svr_sock_);
    }

    void Watch(int socket, int operation, uint32_t events) const
    {
        epoll_event event{.events = events, .data = {.fd = socket}};
        epoll_ctl(m_epoll, operation, socket, &event);
    }

    void Poll()
    {
        std::array<epoll_event, 64> events{};
        while (true)
        {
            const int count = epoll_wait(m_epoll, events.data(), events.size(), TickMilliseconds);
            const std::scoped_lock lock(m_mutex);
            if (m_stopping)
                return;
            bool incoming = false;
            for (int index = 0; index < count; ++index)
            {
                const int socket = events.at(index).data.fd;
                incoming = incoming || socket == svr_sock_;
                if (const auto open = m_open.find(socket); open != m_open.end())
                    Arrived(*open->second);
            }
            // After the events, so that a connection closed to make room cannot be mistaken for a new one.
            CloseIdle();
            if (m_acceptResumes && Clock::now() >= *m_acceptResumes)
            {
                m_acceptResumes.reset();
                Watch(svr_sock_, EPOLL_CTL_MOD, EPOLLIN);
                incoming = true;
            }
            if (incoming)
                Accept();
        }
    }

    /// A request goes to a worker once it has arrived. Until then the connection stays idle, and is closed as such, so
    /// that a client that sends slowly holds no thread.
    void Arrived(Connection& connection) { Dispatch(connection, connection.Stream.TakeArrived()); }

    void Dispatch(Connection& connection, SocketStream::Arrival arrival)
    {
        const int socket = connection.Stream.socket();
        switch (arrival)
        {
        case SocketStream::Arrival::Closed: return Close(socket);
        case SocketStream::Arrival::Partial: return Watch(socket, EPOLL_CTL_MOD, EPOLLIN | EPOLLONESHOT);
        case SocketStream::Arrival::Whole: m_whole.push_back(&connection); break;
        case SocketStream::Arrival::Long: m_long.push_back(&connection); break;
        }
        connection.Busy = true;
        m_wake.notify_one();
    }

    /// Long bodies take at most a quarter of the workers, so that short requests, the game's among them, always find
    /// one, and wait for the database behind few long ones.
    bool MayTakeLong() const { return !m_long.empty() && m_readingLong < std::max(1, m_limits.Workers / 4); }

    void Accept()
    {
        while (true)
        {
            if (std::ssize(m_open) >= m_mostConnections && !CloseLongestIdle())
                return PauseAccepting();
            const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (socket < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (socket < 0 && (errno == EINTR || errno == ECONNABORTED))
                continue;
            // Out of descriptors or memory: an idle connection makes room, or the backlog waits a tick. Either way
            // nothing spins.
            if (socket < 0)
            {
                if (CloseLongestIdle())
                    continue;
                return PauseAccepting();
            }
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            m_open.emplace(socket, std::make_unique<Connection>(socket, m_stopSignal));
            Watch(socket, EPOLL_CTL_ADD, EPOLLIN | EPOLLONESHOT);
        }
    }

    void PauseAccepting()
    {
        Watch(svr_sock_, EPOLL_CTL_MOD, 0);
        m_acceptResumes = Clock::now() + std::chrono::milliseconds(TickMilliseconds);
    }

    bool CloseLongestIdle()
    {
        const auto idle = std::ranges::min_element(m_open, {}, [](const auto& open) {
            return open.second->Busy ? Clock::time_point::max() : open.second->IdleSince;
        });
        if (idle == m_open.end() || idle->second->Busy)
            return false;
        Close(idle->first);
        return true;
    }

    void CloseIdle()
    {
        const auto since = Clock::now() - m_limits.Idle;
        std::erase_if(m_open, [&](const auto& open) {
            const bool expired = !open.second->Busy && open.second->IdleSince <= since;
            if (expired)
                close(open.first);
            return expired;
        });
    }

    /// Closing a socket also ends its watch.
    void Close(int socket)
    {
        close(socket);
        m_open.erase(socket);
    }

    void Work()
    {
        while (true)
        {
            Connection* connection = nullptr;
            bool isLong = false;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_whole.empty() || MayTakeLong(); });
                if (m_stopping)
                    return;
                isLong = m_whole.empty();
                auto& queue = isLong ? m_long : m_whole;
                connection = queue.front();
                queue.pop_front();
                m_readingLong += isLong ? 1 : 0;
            }
            bool open = Converse(*connection);
            // A client like the game sends its next request as soon as it has the answer: taking it here saves the
            // trip through the poller, while nobody else waits for a worker.
            auto next = SocketStream::Arrival::Partial;
            while (open && !isLong && (next = connection->Stream.TakeNext(Linger)) == SocketStream::Arrival::Whole &&
                   NobodyWaits())
                open = Converse(*connection);
            const std::scoped_lock lock(m_mutex);
            if (isLong)
            {
                --m_readingLong;
                m_wake.notify_one();
            }
            const int socket = connection->Stream.socket();
            if (!open || m_stopping || next == SocketStream::Arrival::Closed)
                Close(socket);
            else if (next != SocketStream::Arrival::Partial)
                Dispatch(*connection, next);
            else
            {
                connection->Busy = false;
                connection->IdleSince = Clock::now();
                connection->Stream.Rest();
                Watch(socket, EPOLL_CTL_MOD, EPOLLIN | EPOLLONESHOT);
            }
        }
    }

    bool NobodyWaits()
    {
        const std::scoped_lock lock(m_mutex);
        return m_whole.empty() && !m_stopping;
    }

    /// Answers what the client has sent; false when the connection is to be closed.
    bool Converse(Connection& connection)
    try
    {
        do
        {
            connection.Stream.SetDeadline(Clock::now() + m_limits.Request);
            bool closed = false;
            if (!process_request(connection.Stream, false, closed, Normalise) || closed)
                return false;
        } while (connection.Stream.Waiting() != SocketStream::Arrival::Partial);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }

    Response HandleWithBody(const httplib::Request& request, const httplib::ContentReader& read) const
    {
        // An oversized body is still read to its end, or the sender would never see the answer.
        const auto declared = request.get_header_value<uint64_t>("Content-Length");
        std::string body;
        body.reserve(std::min(declared, uint64_t{LargestBody + 1}));
        const bool whole = read([&](const char* data, size_t size) {
            if (body.size() <= LargestBody)
                body.append(data, std::min(size, LargestBody + 1 - body.size()));
            return true;
        });
        if (declared > LargestBody || body.size() > LargestBody)
            return Refusal(Status::TooLarge, "the body is too large");
        return whole ? Handle(request, std::move(body)) : Refusal(Status::BadRequest, "the body is incomplete");
    }

    Response Handle(const httplib::Request& request, std::string body) const
    {
        return m_handler({request.method, request.path, request.get_header_value("Session-Id"), std::move(body)});
    }

    /// The program around the back end needs descriptors too, the game its files and its own requests: connections
    /// take at most half of them, so that clients alone never fill the table.
    static int MostConnections(const Limits& limits)
    {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        return static_cast<int>(std::min<rlim_t>(limits.Connections, files.rlim_cur / 2));
    }

    const Limits m_limits;
    const int m_mostConnections;
    const HttpListener::Handler m_handler;
    int m_stopSignal = -1;
    int m_epoll = -1;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<int, std::unique_ptr<Connection>> m_open;
    std::deque<Connection*> m_whole;
    std::deque<Connection*> m_long;
    int m_readingLong = 0;
    bool m_stopping = false;
    std::optional<Clock::time_point> m_acceptResumes;
    std::thread m_poller;
    std::vector<std::thread> m_workers;
};

HttpListener::HttpListener(int port, const Limits& limits, Handler handler)
    : m_connections(std::make_unique<Connections>(port, limits, std::move(handler)))
{}

HttpListener::~HttpListener() = default;

std::string HttpListener::Origin() const
{
    return fmt::format("http://{}:{}", Loopback, m_connections->Port);
}

}
