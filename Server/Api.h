#pragma once

#include "Server/Database.h"
#include "Server/Http.h"

#include <memory>
#include <optional>

namespace Server
{

/// What the back end answers beyond the game's first protocol.
enum class Calls
{
    /// Also the saves that settle orders, and the list of orders that no save has settled.
    WithSettling,
    /// Only the first protocol, as a back end of another make may speak it.
    FirstOnly,
};

/// A request's route and body, found and read before the database is taken: a large body takes long to read, and the
/// game's requests beside it should wait for nothing but the database. A request that no route takes is refused before
/// its body is looked at, and a body that nests too deeply or holds too many values before it is parsed.
class ParsedBody
{
public:
    ParsedBody(const Request& request, Calls calls);
    ~ParsedBody();

    /// The answer, when the request is refused before the database is taken.
    const std::optional<Response>& Refused() const;

    struct Value;
    const Value& Get() const { return *m_value; }

private:
    std::unique_ptr<Value> m_value;
};

/// What a request was answered, made under the database's lock and written out as text once the lock is let go: a full
/// load takes longer to write than to read.
class Outcome
{
public:
    struct Value;

    /// The answer, whose body is written from `answer` if there is one.
    explicit Outcome(Response response, std::unique_ptr<Value> answer = nullptr);
    Outcome(Outcome&&) noexcept;
    ~Outcome();

    /// The answer's text.
    Response Write() &&;

private:
    Response m_response;
    std::unique_ptr<Value> m_value;
};

/// Carries out a request whose path starts below the base address. A request that is refused changes nothing. A load
/// too large to be answered at once wants room among the answers' memory, and changes nothing either.
Outcome Answer(const Request& request, const ParsedBody& body, Database& database,
               const std::vector<PurchaseItem>& items, Calls calls = Calls::WithSettling);

}
