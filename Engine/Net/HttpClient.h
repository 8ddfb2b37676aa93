#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Service.h"
#include "Engine/Tasks/Task.h"

namespace Engine
{

using HttpHeaders = OrderedMap<std::string, std::string>;

struct HttpRequest
{
    enum class Verb
    {
        Get,
        Post
    };

    Verb Method = Verb::Get;
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    std::string ContentType;
    double TimeoutSeconds = 0; ///< Real seconds; 0 is no limit.
    size_t MaxAnswerBytes = 16 << 20;

    /// Replaces a header of that name, whatever its case.
    void SetHeader(const std::string& name, std::string value);
};

struct HttpResponse
{
    int StatusCode = 0;
    std::string Body;
    /// The final answer's headers, their names in lower case; a repeated one keeps its last value.
    HttpHeaders Headers;
};

/// No connection, a time-out, an oversized answer, or a status of 300 or above. Its text holds no header and no body.
class HttpError : public std::runtime_error
{
public:
    HttpError(int statusCode, const std::string& message, bool answerTooLarge = false)
        : std::runtime_error(message), StatusCode(statusCode), AnswerTooLarge(answerTooLarge)
    {}

    int StatusCode;      ///< 0 without a response.
    bool AnswerTooLarge; ///< The answer passed the request's MaxAnswerBytes.
};

/// Speaks http and https, verifies certificates and keeps connections alive. Follows no redirect: a status of 300 to
/// 399 fails the request like one of 400 and above. Any number of requests may be in flight; each ends in a later
/// completions phase.
class HttpClient : public Service<HttpClient>
{
public:
    HttpClient();
    ~HttpClient() override;

    /// Fails with an HttpError, or with an Error when the request cannot be sent as it is.
    Task<HttpResponse> SendAsync(HttpRequest request);

    size_t PendingCount() const { return m_transfers.size(); }

private:
    class Transfer;

    void Poll();

    void* m_multi;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

/// Whether the address names this machine.
bool IsLoopbackUrl(const std::string& url);

}
