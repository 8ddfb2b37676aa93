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
        if (failure.StatusCode == HttpStatus::Unauthorized)
            co_return {HttpStatus::Unauthorized};
        Log::Exception(failure);
        co_return {HttpStatus::InternalServerError};
    }
}

}
