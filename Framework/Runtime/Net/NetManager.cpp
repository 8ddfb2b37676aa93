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
        // Answers in themselves, which the caller acts on.
        if (failure.StatusCode == HttpStatus::Unauthorized || failure.StatusCode == HttpStatus::NotFound)
            co_return {failure.StatusCode};
        Log::Exception(failure);
        co_return {HttpStatus::InternalServerError};
    }
}

}
