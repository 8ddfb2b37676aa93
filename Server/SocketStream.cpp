/*
 * Carries one connection's bytes between the socket and httplib through a single buffer, in which
 * m_taken marks how much has been read out. TakeArrived and TakeNext fill it before a worker is
 * involved and judge by Waiting whether a request is ready; read then serves from it and turns to
 * the socket only when it is empty. read and write wait through WaitFor, so SetDeadline must come
 * first: a deadline never set is the clock's epoch, which has passed.
 */
#include "Server/SocketStream.h"

#include <arpa/inet.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace Server
{
namespace
{

constexpr size_t ReadAhead = 16 << 10;
/// Beyond this a head is passed on, for httplib to refuse.
constexpr size_t LongestHead = 64 << 10;
/// A body up to this long has arrived whole before a worker takes its request; a longer one is read by the worker.
constexpr size_t LongestAwaitedBody = 64 << 10;

void IpAndPort(const sockaddr_storage& address, std::string& ip, int& port)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    const bool isV4 = address.ss_family == AF_INET;
    inet_ntop(address.ss_family, isV4 ? static_cast<const void*>(&v4.sin_addr) : &v6.sin6_addr, text.data(),
              text.size());
    ip = text.data();
    port = ntohs(isV4 ? v4.sin_port : v6.sin6_port);
}

/// The Content-Length of a head that has one, or 0.
uint64_t DeclaredLength(std::string_view head)
{
    // Header names ignore case, hence the lowering. The line break in the name keeps
    // "X-Content-Length:" from matching, and strtoull skips the space after the colon and stops at
    // the line's end.
    std::string lower(head);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string_view name = "\r\ncontent-length:";
    const size_t at = lower.find(name);
    return at == std::string::npos ? 0 : std::strtoull(lower.c_str() + at + name.size(), nullptr, 10);
}

}

SocketStream::Arrival SocketStream::TakeArrived()
{
    m_buffer.erase(0, m_taken);
    m_taken = 0;
    // Reads no further once a whole or long request waits, so a client that keeps sending cannot
    // grow the buffer without end. Bytes of a following request may come along, and stay for the
    // next round.
    while (Waiting() == Arrival::Partial)
    {
        const size_t had = m_buffer.size();
        m_buffer.resize(had + ReadAhead);
        const ssize_t received = recv(m_socket, m_buffer.data() + had, ReadAhead, MSG_DONTWAIT);
        // Cuts the buffer back to what really came; a failed call gives -1, which must not be
        // added to the size.
        m_buffer.resize(had + std::max<ssize_t>(received, 0));
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return Arrival::Partial;
        if (received <= 0)
            return Arrival::Closed;
    }
    return Waiting();
}

SocketStream::Arrival SocketStream::TakeNext(std::chrono::milliseconds wait)
{
    if (Waiting() == Arrival::Partial)
    {
        pollfd waits[] = {{m_socket, POLLIN, 0}, {m_stopSignal, POLLIN, 0}};
        while (poll(waits, std::size(waits), static_cast<int>(wait.count())) < 0 && errno == EINTR)
            continue;
    }
    // The result of the poll is not needed: after data, a timeout or a stop signal alike, this
    // call takes what there is without blocking.
    return TakeArrived();
}

SocketStream::Arrival SocketStream::Waiting() const
{
    const std::string_view waiting = std::string_view(m_buffer).substr(m_taken);
    const size_t headEnd = waiting.find("\r\n\r\n");
    if (headEnd == std::string_view::npos)
        return waiting.size() >= LongestHead ? Arrival::Long : Arrival::Partial;
    const uint64_t body = DeclaredLength(waiting.substr(0, headEnd + 2));
    if (body > LongestAwaitedBody)
        return Arrival::Long;
    // A head of 200 bytes, its blank line included, with a Content-Length of 1000 stays Partial
    // until 1200 bytes wait. A declared length above 64 KiB never gets here, so its body is not
    // gathered in memory first.
    return waiting.size() - (headEnd + 4) >= body ? Arrival::Whole : Arrival::Partial;
}

void SocketStream::Rest()
{
    // Bytes that still wait have left the socket and exist only here, so they must be kept.
    if (!HasBuffered())
    {
        m_buffer = {};
        m_taken = 0;
    }
}

bool SocketStream::WaitFor(short event) const
{
    while (true)
    {
        // Worked out anew each round, so interruptions do not lengthen the wait. Rounding up makes
        // a remainder of 0.4 ms a poll of 1 ms instead of a failure before the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd waits[] = {{m_socket, event, 0}, {m_stopSignal, POLLIN, 0}};
        const int ready = poll(waits, std::size(waits), static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        // A socket that has failed is ready too: the call that follows reports it.
        return ready > 0 && waits[0].revents != 0;
    }
}

bool SocketStream::is_readable() const
{
    return HasBuffered() || WaitFor(POLLIN);
}

bool SocketStream::is_writable() const
{
    return WaitFor(POLLOUT);
}

ssize_t SocketStream::read(char* data, size_t size)
{
    if (!HasBuffered())
    {
        m_buffer.resize(ReadAhead);
        ssize_t received = -1;
        do
        {
            if (!WaitFor(POLLIN))
                return -1;
            received = recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
        } while (received < 0 && (errno == EAGAIN || errno == EINTR));
        m_buffer.resize(std::max<ssize_t>(received, 0));
        m_taken = 0;
        if (received <= 0)
            return received;
    }
    // Hands over at most what is buffered, which may be less than was asked for; the caller reads
    // again for more.
    const size_t taken = std::min(size, m_buffer.size() - m_taken);
    std::copy_n(m_buffer.data() + m_taken, taken, data);
    m_taken += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t SocketStream::write(const char* data, size_t size)
{
    ssize_t sent = -1;
    do
    {
        if (!WaitFor(POLLOUT))
            return -1;
        // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise
        // SIGPIPE and could end the process. The call may send only a part, and the count tells
        // how much.
        sent = send(m_socket, data, size, MSG_NOSIGNAL);
    } while (sent < 0 && (errno == EAGAIN || errno == EINTR));
    return sent;
}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        IpAndPort(address, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        IpAndPort(address, ip, port);
}

}
