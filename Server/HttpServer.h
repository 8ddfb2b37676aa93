#pragma once

#include "Server/Http.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Server
{

/// What the server spends at most, whatever its clients do.
struct Limits
{
    /// Threads that answer requests, made at the start; further requests wait for one of them, each session's in turn
    /// with the others'. The database takes one request at a time, but a body is parsed before it is taken, so a
    /// second worker reads a large save while the first answers the game; more would only hold more requests.
    int Workers = 2;
    /// Open connections, and at most half the descriptors that the process may have. Beyond them a connection that
    /// waits is closed to make room: one that was never answered before one that was, the longest waiting first.
    int Connections = 512;
    /// A connection that sends nothing for this long after its last answer, or after it opened, is closed.
    std::chrono::milliseconds Idle{5000};
    /// A request's head must arrive within this time of its first byte, its body within this time of its head, and
    /// its answer must leave within this time.
    std::chrono::milliseconds Request{10000};
    /// A long body that keeps below 320 KiB a second over this time while another waits for its place, or an answer
    /// held in memory that has not moved for this long while answers need room, gives way.
    std::chrono::milliseconds Stalled{200};
};

/// Serves HTTP/1.1 on the loopback interface, on Boost.Asio and Beast. One thread reads and writes every connection
/// without blocking, and a fixed pool of workers runs the handler, so that idle, slow and stalled clients hold no
/// thread. Answers on a kept-alive connection leave in the order of their requests.
class HttpServer
{
public:
    using Handler = std::function<Response(Request)>;

    /// A longer body is answered with 413, before it is read, and never reaches the handler.
    static constexpr size_t LargestBody = 8 << 20;

    /// Port 0 takes any free one. Throws if the port or the threads cannot be had.
    HttpServer(int port, const Limits& limits, Handler handler);
    /// Stops, if Stop has not.
    ~HttpServer();

    /// Ends within a second, whatever the clients and the workers do: every connection that waits or reads is closed,
    /// and the answers that are being made or written have 0.9 s. A worker still busy then is handed `cut`,
    /// which should make its request end soon, and is left to end on its own: its answer goes nowhere, and what the
    /// handler holds lives until then. Later calls do nothing.
    void Stop(const std::function<void()>& cut = {});

    /// As in "http://127.0.0.1:40123".
    std::string Origin() const;

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

}
