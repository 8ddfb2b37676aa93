#pragma once

#include "Server/Http.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Server
{

/// What the listener spends at most, whatever its clients do.
struct Limits
{
    /// Threads that answer requests, made at the start; further requests wait for one of them.
    int Workers = 8;
    /// Open connections, and at most half the descriptors that the process may have; beyond them, the one idle for
    /// longest is closed to make room.
    int Connections = 512;
    /// A connection that sends nothing for this long is closed.
    std::chrono::milliseconds Idle{5000};
    /// A request must arrive, and its answer leave, within this time of its first byte.
    std::chrono::milliseconds Request{10000};
};

/// Serves HTTP on the loopback interface. Idle connections wait without a thread; only a request being answered has
/// one, so idle and slow clients cost a socket each, and memory grows with the workers, not with the clients.
class HttpListener
{
public:
    using Handler = std::function<Response(Request)>;

    /// A longer body is answered with 413 and never reaches the handler.
    static constexpr size_t LargestBody = 8 << 20;

    /// Port 0 takes any free one. Throws if the port or the threads cannot be had.
    HttpListener(int port, const Limits& limits, Handler handler);
    /// Waits for requests that are being answered, but not for idle or stalled connections.
    ~HttpListener();

    /// As in "http://127.0.0.1:40123".
    std::string Origin() const;

private:
    class Connections;
    std::unique_ptr<Connections> m_connections;
};

}
