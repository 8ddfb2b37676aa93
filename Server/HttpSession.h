#pragma once

// For the listener's own sources only: it brings Beast with it.

#include "Server/HttpServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>

#include <memory>
#include <optional>

namespace Server
{

class HttpSession;

/// What a session tells the listener that holds it, and asks of it; all on the thread of the io_context.
class SessionOwner
{
public:
    /// It waits for a request or reads a head, so it may give way to a new connection.
    virtual void Waits(HttpSession& session) = 0;
    /// False if the long body must wait for a place; the listener then calls ReadBody once it has one.
    virtual bool MayReadLongBody(HttpSession& session) = 0;
    /// Its long body is being read, and this many more bytes of it have come.
    virtual void BodyMoved(HttpSession& session, size_t bytes) = 0;
    virtual void RequestRead(HttpSession& session, Request request, bool isLong) = 0;
    /// An answer of this many bytes is held until written, or 0 once it is.
    virtual void Answers(HttpSession& session, size_t bytes) = 0;
    virtual void AnswerMoved(HttpSession& session) = 0;
    virtual void Closed(HttpSession& session) = 0;
    virtual bool Stopping() const = 0;

protected:
    ~SessionOwner() = default;
};

/// One connection: reads its requests through Beast's parser, and writes their answers through Beast's serializer,
/// one at a time and in order. Everything that an operation under way can touch is a member, and every handler holds
/// the session, so that closing it frees nothing that a read or a write still uses.
class HttpSession : public std::enable_shared_from_this<HttpSession>
{
public:
    enum class Phase
    {
        /// Waits for the first byte of a request.
        Idle,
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

    HttpSession(uint64_t id, boost::asio::ip::tcp::socket socket, SessionOwner& owner, const Limits& limits);

    /// Waits for the first request.
    void Start() { WaitForRequest(); }
    /// Its long body has a place now.
    void ReadBody();
    void Answer(Response response);
    void Close();
    /// Ends the session after its answer has gone, if it has one under way; at once otherwise.
    void Stop();

    uint64_t Id() const { return m_id; }
    Phase State() const { return m_state; }
    bool WasAnswered() const { return m_wasAnswered; }
    /// How much of its request has arrived and is not yet read.
    size_t Arrived();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Outgoing = boost::beast::http::response<boost::beast::http::string_body>;

    void WaitForRequest();
    void ReadHead();
    void CheckHead();
    void WaitForPlace();
    void StartBody();
    void ReadSomeBody();
    void Fail(const boost::system::error_code& error);
    void Refuse(Status code, const std::string& reason);
    void Dispatch();
    void WriteSome();
    void Linger();
    void Drain();

    const uint64_t m_id;
    SessionOwner& m_owner;
    const Limits m_limits;
    boost::beast::tcp_stream m_stream;
    /// Ends the wait of a long body for a place.
    boost::asio::steady_timer m_placeWait;
    /// When the body must have come, from the moment its head came, waits for a place included.
    std::chrono::steady_clock::time_point m_bodyDeadline;
    boost::beast::flat_buffer m_buffer;
    std::optional<Parser> m_parser;
    Outgoing m_answer;
    std::optional<boost::beast::http::serializer<false, boost::beast::http::string_body>> m_serializer;
    Phase m_state = Phase::Idle;
    bool m_wasAnswered = false;
    bool m_continueSent = false;
    bool m_keepAlive = true;
    /// Its body is read in one of the places for long bodies.
    bool m_long = false;
};

}
