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
    TooManyRequests = 429,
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
    /// The bytes held for it among the answers' memory, once it has waited for them.
    size_t AnswerRoom = 0;
    /// The header Dorvo-Speaks: the additions to the first protocol that the client says it speaks.
    std::string Speaks;
};

struct Response
{
    Status Code = Status::Ok;
    std::string Body;
    /// The connection is cut in place of the body.
    bool Broken = false;
    /// Not answered yet: it is to be asked again, with no body, once this many bytes are held for it among the answers'
    /// memory. Only a request that reads no body may want room.
    size_t WantsRoom = 0;
    /// It tells of a change that the client must hear of, as a ship does, so it never gives way to other answers.
    bool MustArrive = false;
    /// When not empty, the header Dorvo-Speaks: the additions to the first protocol that the back end speaks.
    std::string Speaks;
};

/// An answer of the form {"Error": reason}.
Response Refusal(Status code, const std::string& reason);

}
