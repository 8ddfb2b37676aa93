#include "Server/HttpSession.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace Server
{
namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using ErrorCode = boost::system::error_code;

/// What a call that cannot fail in a way that matters answers.
void Ignore(const ErrorCode&) {}

/// How long a connection that is closed after an answer still takes what its client sends, so that the client reads
/// the answer before it hears of the close.
constexpr std::chrono::seconds Lingering{1};
/// A head as long as this is refused, before it is all read.
constexpr size_t LongestHead = 16 << 10;
constexpr size_t LongestTarget = 8 << 10;
/// What is read but not yet parsed. A chunk's head or the trailers are parsed only once they are whole, so this is
/// what bounds them; a body passes through it to the request.
constexpr size_t LongestUnparsed = LongestHead + (1 << 10);
/// A body longer than this, or chunked, is read only in one of the few places for long bodies, which bounds the
/// memory that bodies take; shorter ones are read at once.
constexpr size_t LongestShortBody = 64 << 10;
/// Where each side says what it speaks beyond the first protocol.
constexpr const char* SpeaksHeader = "Dorvo-Speaks";
/// What an idle connection reads at first, so that it costs little.
constexpr size_t FirstRead = 4 << 10;

std::string_view View(beast::string_view text)
{
    return {text.data(), text.size()};
}

/// Decodes the percent escapes of a path; a malformed one stays as it is. A target in absolute form names this
/// server, which is the only one that the loopback interface reaches, so only its path counts.
std::string PathOf(std::string_view target)
{
    for (const std::string_view scheme : {"http://", "https://"})
    {
        const std::string_view start = target.substr(0, scheme.size());
        if (beast::iequals(beast::string_view(start.data(), start.size()), scheme.data()))
        {
            const size_t path = target.find_first_of("/?", scheme.size());
            target = path == std::string_view::npos ? "/" : target.substr(path);
            break;
        }
    }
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
    return decoded.empty() ? "/" : decoded;
}

/// A client that went or timed out is closed without a word; one that sent what cannot be read hears why.
bool IsSilentEnd(const ErrorCode& error)
{
    return error == http::error::end_of_stream || error == http::error::partial_message ||
           error.category() != ErrorCode(http::error::bad_method).category();
}

/// Only chunked framing is spoken. Any other coding, or chunked beside another, leaves where the body ends to a
/// guess, and what follows might run as a request that was never framed.
bool HasUnclearLength(const http::request_parser<http::string_body>& parser)
{
    const auto& head = parser.get();
    const size_t lengths = head.count(http::field::content_length);
    const size_t codings = head.count(http::field::transfer_encoding);
    // Beast takes a repeated Content-Length of the same value as one.
    if (lengths > 1 || (lengths > 0 && codings > 0) || codings > 1)
        return true;
    return codings == 1 && !beast::iequals(head[http::field::transfer_encoding], "chunked");
}

}

HttpSession::HttpSession(uint64_t id, asio::ip::tcp::socket socket, SessionOwner& owner, const Limits& limits)
    : m_id(id), m_owner(owner), m_limits(limits), m_stream(std::move(socket)), m_placeWait(m_stream.get_executor()),
      m_buffer(LongestUnparsed)
{}

size_t HttpSession::Arrived()
{
    ErrorCode ignored;
    return m_buffer.size() + m_stream.socket().available(ignored);
}

void HttpSession::Close()
{
    if (m_state == Phase::Closed)
        return;
    m_state = Phase::Closed;
    m_placeWait.cancel();
    ErrorCode ignored;
    Ignore(m_stream.socket().close(ignored));
    // The buffers, the parser and the answer stay: the operations under way end with an error soon, and they go
    // with the session once the last of them has.
    m_owner.Closed(*this);
}

void HttpSession::Stop()
{
    if (m_state != Phase::Answering && m_state != Phase::Writing)
        Close();
}

void HttpSession::WaitForRequest()
{
    if (m_owner.Stopping())
        return Close();
    m_state = Phase::Idle;
    m_continueSent = false;
    m_long = false;
    m_parser.emplace();
    m_parser->header_limit(LongestHead);
    m_parser->body_limit(HttpServer::LargestBody);
    m_owner.Waits(*this);
    // Pipelined requests are already here.
    if (m_buffer.size() > 0)
        return ReadHead();
    m_buffer.shrink_to_fit();
    m_stream.expires_after(m_limits.Idle);
    m_stream.async_read_some(m_buffer.prepare(FirstRead),
                             [self = shared_from_this()](const ErrorCode& error, size_t size) {
                                 if (self->m_state == Phase::Closed)
                                     return;
                                 if (error)
                                     return self->Close();
                                 self->m_buffer.commit(size);
                                 self->ReadHead();
                             });
}

void HttpSession::ReadHead()
{
    m_state = Phase::Head;
    m_stream.expires_after(m_limits.Request);
    http::async_read_header(m_stream, m_buffer, *m_parser, [self = shared_from_this()](const ErrorCode& error, size_t) {
        if (self->m_state == Phase::Closed)
            return;
        if (error)
            return self->Fail(error);
        self->CheckHead();
    });
}

void HttpSession::CheckHead()
{
    if (HasUnclearLength(*m_parser))
        return Refuse(Status::BadRequest, "the body's length is unclear");
    if (m_parser->get().target().size() > LongestTarget)
        return Refuse(Status::UriTooLong, "the address is too long");
    if (m_parser->is_done())
        return Dispatch();
    m_bodyDeadline = std::chrono::steady_clock::now() + m_limits.Request;
    m_long = m_parser->chunked() || m_parser->content_length().value_or(0) > LongestShortBody;
    if (m_long && !m_owner.MayReadLongBody(*this))
        return WaitForPlace();
    StartBody();
}

/// A body that cannot have a place before its deadline is refused, so that its client hears why and may send it again.
void HttpSession::WaitForPlace()
{
    m_state = Phase::Waiting;
    m_placeWait.expires_at(m_bodyDeadline);
    m_placeWait.async_wait([self = shared_from_this()](const ErrorCode& error) {
        if (!error && self->m_state == Phase::Waiting)
            self->Refuse(Status::Unavailable, "the back end is busy: send the request again");
    });
}

void HttpSession::ReadBody()
{
    if (m_state != Phase::Waiting)
        return;
    m_placeWait.cancel();
    StartBody();
}

void HttpSession::StartBody()
{
    m_state = Phase::Body;
    m_owner.BodyMoved(*this, 0);
    m_stream.expires_at(m_bodyDeadline);
    // The client waits for this before it sends the body; a body that is too large was refused with the head.
    if (!beast::iequals(m_parser->get()[http::field::expect], "100-continue") || m_continueSent)
        return ReadSomeBody();
    static constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
    m_continueSent = true;
    asio::async_write(m_stream, asio::buffer(Continue.data(), Continue.size()),
                      [self = shared_from_this()](const ErrorCode& error, size_t) {
                          if (self->m_state == Phase::Closed)
                              return;
                          if (error)
                              return self->Close();
                          self->ReadSomeBody();
                      });
}

void HttpSession::ReadSomeBody()
{
    http::async_read_some(m_stream, m_buffer, *m_parser,
                          [self = shared_from_this()](const ErrorCode& error, size_t size) {
                              if (self->m_state == Phase::Closed)
                                  return;
                              if (error)
                                  return self->Fail(error);
                              self->m_owner.BodyMoved(*self, size);
                              if (self->m_parser->is_done())
                                  return self->Dispatch();
                              self->ReadSomeBody();
                          });
}

void HttpSession::Fail(const ErrorCode& error)
{
    if (error == http::error::body_limit)
        return Refuse(Status::TooLarge, "the body is too large");
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return Refuse(Status::HeadTooLarge, "the head is too long");
    if (IsSilentEnd(error))
        return Close();
    Refuse(Status::BadRequest, "the request is malformed");
}

/// A request that is refused before it is read whole ends its connection, for what follows it cannot be framed.
void HttpSession::Refuse(Status code, const std::string& reason)
{
    m_buffer.clear();
    m_keepAlive = false;
    Answer(Refusal(code, reason));
}

void HttpSession::Dispatch()
{
    auto& message = m_parser->get();
    const bool known = message.method() == http::verb::get || message.method() == http::verb::post;
    m_keepAlive = message.keep_alive() && known;
    Request request{std::string(View(message.method_string())), PathOf(View(message.target())),
                    std::string(View(message["Session-Id"])), std::move(message.body())};
    request.Speaks = std::string(View(message[SpeaksHeader]));
    m_state = Phase::Answering;
    m_owner.RequestRead(*this, std::move(request), std::exchange(m_long, false));
}

void HttpSession::Answer(Response response)
{
    if (m_state == Phase::Closed)
        return;
    m_keepAlive = m_keepAlive && !m_owner.Stopping() && !response.Broken;
    m_answer = {static_cast<http::status>(response.Code), 11};
    m_answer.set(http::field::content_type, "application/json");
    if (!response.Speaks.empty())
        m_answer.set(SpeaksHeader, response.Speaks);
    m_answer.keep_alive(m_keepAlive);
    if (response.Broken)
    {
        // The cut comes after the head, because a client that has heard nothing at all quietly sends again.
        m_answer.content_length(1);
    }
    else
    {
        m_answer.body() = std::move(response.Body);
        m_answer.prepare_payload();
    }
    m_state = Phase::Writing;
    m_serializer.emplace(m_answer);
    m_stream.expires_after(m_limits.Request);
    m_owner.Answers(*this, m_answer.body().size() + 256);
    if (m_state == Phase::Writing)
        WriteSome();
}

void HttpSession::WriteSome()
{
    http::async_write_some(m_stream, *m_serializer, [self = shared_from_this()](const ErrorCode& error, size_t) {
        if (self->m_state == Phase::Closed)
            return;
        if (error)
            return self->Close();
        self->m_owner.AnswerMoved(*self);
        if (!self->m_serializer->is_done())
            return self->WriteSome();
        self->m_serializer.reset();
        // Assigning a new answer would keep the written body's memory: a string keeps its capacity when it takes a
        // short one, and every connection would hold its largest answer for as long as it stays open.
        std::string().swap(self->m_answer.body());
        self->m_answer = {};
        self->m_wasAnswered = true;
        self->m_owner.Answers(*self, 0);
        if (!self->m_keepAlive || self->m_owner.Stopping())
            return self->Linger();
        self->WaitForRequest();
    });
}

/// Closes after the last answer: the sending side at once, the connection once the client has closed too or a
/// second has passed, so that what it still sends cannot make the answer be lost.
void HttpSession::Linger()
{
    ErrorCode ignored;
    Ignore(m_stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored));
    if (m_owner.Stopping())
        return Close();
    m_state = Phase::Lingering;
    m_parser.reset();
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_stream.expires_after(Lingering);
    Drain();
}

void HttpSession::Drain()
{
    m_stream.async_read_some(m_buffer.prepare(FirstRead), [self = shared_from_this()](const ErrorCode& error, size_t) {
        if (self->m_state == Phase::Closed)
            return;
        if (error || self->m_owner.Stopping())
            return self->Close();
        self->Drain();
    });
}

}
