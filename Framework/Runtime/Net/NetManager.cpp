#include "Framework/Runtime/Net/NetManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Device.h"

namespace Framework::Runtime
{

Task<HttpResponse> NetManager::SendAsync(HttpRequest request, int timeout)
{
    request.TimeoutSeconds = timeout;
    request.SetHeader("Platform", GetPlatform());
    request.SetHeader("Package-Name", Device::Get().PackageId);
    try
    {
        co_return co_await HttpClient::Get().SendAsync(std::move(request));
    }
    catch (const HttpError& failure)
    {
        // What the caller can do something about arrives as itself: a refused session, a missing name, a state that
        // does not fit, too large a text. The first three are answers, not faults.
        const int status = failure.AnswerTooLarge ? HttpStatus::ContentTooLarge : failure.StatusCode;
        const bool answered =
            status == HttpStatus::Unauthorized || status == HttpStatus::NotFound || status == HttpStatus::Conflict;
        if (!answered)
            Log::Exception(failure);
        co_return {answered || status == HttpStatus::ContentTooLarge ? status : HttpStatus::InternalServerError};
    }
}

}
