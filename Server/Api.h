#pragma once

#include "Server/Database.h"
#include "Server/Http.h"

#include <memory>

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

/// A request's body, read before the database is taken: a large one takes long to read, and the game's requests
/// beside it should wait for nothing but the database.
class ParsedBody
{
public:
    explicit ParsedBody(const std::string& text);
    ~ParsedBody();

    struct Value;
    const Value& Get() const { return *m_value; }

private:
    std::unique_ptr<Value> m_value;
};

/// Carries out a request whose path starts below the base address. A request that is refused changes nothing.
Response Answer(const Request& request, const ParsedBody& body, Database& database,
                const std::vector<PurchaseItem>& items, Calls calls = Calls::WithSettling);

}
