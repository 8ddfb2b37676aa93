#pragma once

#include "Engine/Net/HttpClient.h"
#include "Framework/Runtime/GameModule.h"
#include "Framework/Runtime/Utility/JsonMapping.h"

namespace Framework::Runtime
{

namespace HttpStatus
{
inline constexpr int Ok = 200;
inline constexpr int Unauthorized = 401;
inline constexpr int NotFound = 404;
inline constexpr int Conflict = 409;
inline constexpr int ContentTooLarge = 413;
inline constexpr int InternalServerError = 500;
}

template <class T>
struct NetResponse
{
    /// The server's after a successful transfer; 401 when it refused the session; 404 when it has nothing of that name;
    /// 409 when the request does not fit the state of what it names; 413 when the request was too large for the server
    /// or its answer too large for this client; 500 for every other failure.
    int StatusCode = 0;

    /// None after a failure, and for an answer without a body.
    std::optional<T> Data;

    /// Those of an answer that arrived, their names in lower case; none after a failure.
    HttpHeaders Headers;
};

/// Sends a request once, with JSON both ways. A failed transfer is a status; only a request that cannot be made and a
/// successful answer that cannot be read fail the task. Members that an answer lacks keep their defaults.
class NetManager : public SingletonGameModule<NetManager>
{
public:
    Task<> Startup() override { co_return; }
    Task<> Shutdown() override { co_return; }

    /// The time-out is in seconds.
    template <class TResponse>
    Task<NetResponse<TResponse>> GetAsync(std::string url, HttpHeaders headers, int timeout)
    {
        co_return ProcessResponse<TResponse>(co_await SendAsync({.Url = url, .Headers = headers}, timeout));
    }

    template <class TRequest, class TResponse>
    Task<NetResponse<TResponse>> PostAsync(std::string url, TRequest request, HttpHeaders headers, int timeout)
    {
        HttpRequest post{HttpRequest::Verb::Post, url, headers, ToJsonData(request).ToJson(), "application/json"};
        co_return ProcessResponse<TResponse>(co_await SendAsync(std::move(post), timeout));
    }

    /// Without a body.
    template <class TResponse>
    Task<NetResponse<TResponse>> PostAsync(std::string url, HttpHeaders headers, int timeout)
    {
        co_return ProcessResponse<TResponse>(co_await SendAsync({HttpRequest::Verb::Post, url, headers}, timeout));
    }

    static std::string GetPlatform() { return "android"; }

private:
    /// A failed transfer answers one of the failures above, and no body.
    static Task<HttpResponse> SendAsync(HttpRequest request, int timeout);

    template <class TResponse>
    static NetResponse<TResponse> ProcessResponse(const HttpResponse& webResponse)
    {
        NetResponse<TResponse> response{webResponse.StatusCode, std::nullopt, webResponse.Headers};
        if (!webResponse.Body.empty())
            FromJsonData(JsonData::Parse(webResponse.Body), response.Data, Absent::KeepsItsValue);
        return response;
    }
};

}
