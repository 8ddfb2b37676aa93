#include "Server/HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <poll.h>
#include <sys/eventfd.h>

#include <future>

namespace Server
{
namespace
{

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* JsonType = "application/json";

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

}

/// httplib parses and answers. The waiting is done here, because its own loop cannot stop while a connection idles.
class HttpListener::Connections : httplib::Server
{
public:
    Connections(int port, HttpListener::Handler handler) : m_handler(std::move(handler))
    {
        Get(".*", [this](const auto& request, auto& response) { Send(Handle(request, {}), response); });
        Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            Send(HandleWithBody(request, read), response);
        });
        set_tcp_nodelay(true);
        // The default options would let two servers share one port.
        set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        Port = port == 0 ? bind_to_any_port(Loopback) : bind_to_port(Loopback, port) ? port : -1;
        if (Port < 0)
            throw std::runtime_error(fmt::format("Cannot listen on port {}: is it in use?", port));
        ::listen(svr_sock_, SOMAXCONN);
        m_stopping = eventfd(0, EFD_CLOEXEC);
        m_acceptor = std::thread([this] { Accept(); });
    }

    ~Connections() override
    {
        eventfd_write(m_stopping, 1);
        m_acceptor.join();
        close(m_stopping);
        close(svr_sock_);
    }

    int Port = 0;

private:
    void Accept()
    {
        std::vector<std::future<void>> open;
        while (WaitToRead(svr_sock_))
        {
            std::erase_if(
                open, [](auto& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
            if (const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC); socket >= 0)
                open.push_back(std::async(std::launch::async, [this, socket] { Converse(socket); }));
        }
    }

    void Converse(int socket)
    {
        bool closed = false;
        const auto answerOne = [&](httplib::Stream& stream) {
            return process_request(stream, false, closed, Normalise);
        };
        while (!closed && WaitToRead(socket))
        {
            if (!httplib::detail::process_client_socket(socket, read_timeout_sec_, 0, write_timeout_sec_, 0, answerOne))
                break;
        }
        close(socket);
    }

    /// False once the listener is stopping.
    bool WaitToRead(int socket) const
    {
        pollfd waits[] = {{m_stopping, POLLIN}, {socket, POLLIN}};
        while (poll(waits, std::size(waits), -1) < 0 && errno == EINTR)
            continue;
        return waits[0].revents == 0;
    }

    Response HandleWithBody(const httplib::Request& request, const httplib::ContentReader& read) const
    {
        // An oversized body is still read to its end, or the sender would never see the answer.
        std::string body;
        const bool whole = read([&](const char* data, size_t size) {
            if (body.size() <= LargestBody)
                body.append(data, size);
            return true;
        });
        if (body.size() > LargestBody)
            return Refusal(Status::TooLarge, "the body is too large");
        return whole ? Handle(request, std::move(body)) : Refusal(Status::BadRequest, "the body is incomplete");
    }

    Response Handle(const httplib::Request& request, std::string body) const
    {
        return m_handler({request.method, request.path, request.get_header_value("Session-Id"), std::move(body)});
    }

    HttpListener::Handler m_handler;
    int m_stopping = -1;
    std::thread m_acceptor;
};

HttpListener::HttpListener(int port, Handler handler)
    : m_connections(std::make_unique<Connections>(port, std::move(handler)))
{}

HttpListener::~HttpListener() = default;

std::string HttpListener::Origin() const
{
    return fmt::format("http://{}:{}", Loopback, m_connections->Port);
}

}
