#pragma once

#include <string>

namespace Server
{

enum class Status
{
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    UriTooLong = 414,
    HeadTooLarge = 431,
    ServerError = 500,
    Unavailable = 503,
};

struct Request
{
    std::string Method;
    /// Percent escapes are decoded.
    std::string Path;
    std::string SessionId;
    std::string Body;
};

struct Response
{
    Status Code = Status::Ok;
    std::string Body;
    /// The connection is cut in place of the body.
    bool Broken = false;
};

/// An answer of the form {"Error": reason}.
Response Refusal(Status code, const std::string& reason);

}
