/*
 * Sends HTTP requests through one libcurl multi handle without blocking the caller. SendAsync
 * checks the request, starts a Transfer and awaits its completion; Poll, run in the Completions
 * phase, moves all transfers on and completes those that are done. A Transfer owns its curl
 * handle, and its results are read before it is destroyed.
 */
#include "Engine/Net/HttpClient.h"

#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <curl/curl.h>
#include <strings.h>

namespace Engine
{
namespace
{

std::string UrlPart(const std::string& url, CURLUPart part)
{
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT);
    // Frees curl's text once the returned string has been copied from it; empty when the address
    // does not parse or lacks the part.
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text ? text : "";
}

std::string Origin(const std::string& url)
{
    // The port is always written out, as 443 for https when the address names none.
    return Format("{0}://{1}:{2}", UrlPart(url, CURLUPART_SCHEME), UrlPart(url, CURLUPART_HOST),
                  UrlPart(url, CURLUPART_PORT));
}

void Validate(const HttpRequest& request)
{
    const auto refuseBreaks = [](std::string_view text) {
        // A line break would start another header, and a NUL would cut the text short for curl.
        // The length 3 is needed because the literal would otherwise end at its NUL.
        if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
            throw Error("a request's address or header holds a line break or a NUL");
    };
    refuseBreaks(request.Url);
    refuseBreaks(request.ContentType);
    for (const auto& [name, value] : request.Headers)
    {
        refuseBreaks(name);
        refuseBreaks(value);
    }
    // Keeps out the other protocols that libcurl may speak, such as file.
    if (!request.Url.starts_with("http://") && !request.Url.starts_with("https://"))
        throw Error("a request's address must begin with http:// or https://");
}

}

/// One request and its answer.
class HttpClient::Transfer
{
public:
    struct Outcome
    {
        HttpResponse Response;
        // Empty when an answer came, whatever its status; SendAsync judges that.
        std::string Failure;
        bool TooLarge = false;
    };

    Completion<Outcome> Finished;
    // Empty while the transfer runs; Poll sets it.
    std::optional<CURLcode> Result;

    Transfer(CURLM* multi, const HttpRequest& request) : m_multi(multi), m_limit(request.MaxAnswerBytes)
    {
        for (const auto& [name, value] : request.Headers)
            AddHeader(Format("{0}: {1}", name, value));
        if (request.Method == HttpRequest::Verb::Post)
        {
            AddHeader("Content-Type: " + request.ContentType); // An empty value leaves the header out.
            // Without a value this removes the header, so curl does not hold back a larger body to
            // wait for the server's consent.
            AddHeader("Expect:");
            // Must be set before the body: curl then copies that many bytes, where it would
            // otherwise stop at the first NUL.
            curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
            curl_easy_setopt(m_easy, CURLOPT_COPYPOSTFIELDS, request.Body.data());
        }
        // A proxy set in the environment could not reach this machine's own servers.
        if (IsLoopbackUrl(request.Url))
            curl_easy_setopt(m_easy, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(m_easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(ToInt(request.TimeoutSeconds * 1000)));
        // Keeps libcurl from using signals for its timeouts, which does not go well with threads.
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this pointer, here and as the private one, so a Transfer must stay at its
        // address. The client holds it by unique_ptr for that reason.
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
        curl_multi_add_handle(m_multi, m_easy);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        // The handle leaves the multi handle before it is freed, and the header list goes last
        // because curl does not copy it.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    Outcome TakeOutcome()
    {
        // Receive causes this error by refusing bytes past the limit.
        if (Result == CURLE_WRITE_ERROR)
            return {.Failure = "the answer is too large", .TooLarge = true};
        if (Result != CURLE_OK)
            return {.Failure = curl_easy_strerror(*Result)};
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        return {{static_cast<int>(status), std::move(m_body), Headers()}};
    }

private:
    HttpHeaders Headers() const
    {
        HttpHeaders headers;
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_easy, CURLH_HEADER, -1, header));)
        {
            std::string name = header->name;
            // HTTP header names ignore case, so callers look them up in lower case.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            headers.Set(name, header->value);
        }
        return headers;
    }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl abort. With a limit of 1024 and 1000 held, 24
        // more are taken and 25 are refused.
        if (transfer.m_body.size() + count > transfer.m_limit)
            return 0;
        transfer.m_body.append(bytes, count);
        return count;
    }

    void AddHeader(const std::string& line) { m_headers = curl_slist_append(m_headers, line.c_str()); }

    CURLM* m_multi;
    CURL* m_easy = curl_easy_init();
    curl_slist* m_headers = nullptr;
    size_t m_limit;
    std::string m_body;
};

void HttpRequest::SetHeader(const std::string& name, std::string value)
{
    for (const std::string& held : Headers.Keys())
    {
        if (strcasecmp(held.c_str(), name.c_str()) == 0)
            Headers.Erase(held);
    }
    Headers.Set(name, std::move(value));
}

HttpClient::HttpClient()
{
    // Static, so it runs once in the process, before the first handle is made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    RunIn(Phase::Completions, [this] { Poll(); });
}

HttpClient::~HttpClient()
{
    // Each Transfer's destructor still uses the multi handle, so they go first.
    m_transfers.clear();
    curl_multi_cleanup(m_multi);
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request)
{
    Validate(request);
    // The request is a copy held by the coroutine, because the error text below needs its address
    // after the wait.
    auto outcome = co_await m_transfers.emplace_back(std::make_unique<Transfer>(m_multi, request))->Finished.GetTask();
    const int status = outcome.Response.StatusCode;
    // A redirect is never followed: the body of a post, and what its answer is taken to mean, belong to this address.
    if (outcome.Failure.empty() && status >= 300)
        outcome.Failure =
            status < 400 ? Format("status {0}, and redirects are not followed", status) : Format("status {0}", status);
    // The message names origin and path but leaves out the query and any user name or password.
    // The status is 0 when no answer came.
    if (!outcome.Failure.empty())
        throw HttpError(status,
                        Format("request for {0}{1} failed: {2}", Origin(request.Url),
                               UrlPart(request.Url, CURLUPART_PATH), outcome.Failure),
                        outcome.TooLarge);
    co_return std::move(outcome.Response);
}

void HttpClient::Poll()
{
    if (m_transfers.empty())
        return;

    int running = 0;
    // Normally one step for each call. With WaitForRequests it blocks until nothing is running,
    // sleeping at most 100 ms at a time.
    while (curl_multi_perform(m_multi, &running) == CURLM_OK && running > 0 &&
           Runtime::Current().Settings().WaitForRequests)
        curl_multi_poll(m_multi, nullptr, 0, 100, nullptr);

    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &left))
    {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Only noted here, because a message is no longer valid once its handle is removed.
        transfer->Result = message->data.result;
    }

    // In the order of sending, so that a run repeats; those who wait may send more.
    std::vector<std::unique_ptr<Transfer>> finished;
    // The member is emptied and refilled with what still runs, so a request sent from a
    // continuation below joins that list and does not disturb the loop over the finished ones.
    for (auto& transfer : std::exchange(m_transfers, {}))
        (transfer->Result ? finished : m_transfers).push_back(std::move(transfer));
    for (const auto& transfer : finished)
        transfer->Finished.TrySetResult(transfer->TakeOutcome());
}

bool IsLoopbackUrl(const std::string& url)
{
    const std::string host = UrlPart(url, CURLUPART_HOST);
    // Digits and dots alone, so a host name that merely begins with "127." does not count.
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

}
