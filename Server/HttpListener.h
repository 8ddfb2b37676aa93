#pragma once

#include "Server/Http.h"

#include <functional>
#include <memory>

namespace Server
{

/// Serves HTTP on the loopback interface. Connections are kept alive, each on a thread of its own.
class HttpListener
{
public:
    using Handler = std::function<Response(Request)>;

    /// A longer body is answered with 413 and never reaches the handler.
    static constexpr size_t LargestBody = 8 << 20;

    /// Port 0 takes any free one. Throws if the port cannot be had.
    HttpListener(int port, Handler handler);
    /// Waits for requests that are under way, but not for idle connections.
    ~HttpListener();

    /// As in "http://127.0.0.1:40123".
    std::string Origin() const;

private:
    class Connections;
    std::unique_ptr<Connections> m_connections;
};

}
