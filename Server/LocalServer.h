#pragma once

#include "Server/Database.h"
#include "Server/HttpServer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

namespace Server
{

struct Options
{
    /// Holds the database, and is made if it is missing.
    std::filesystem::path DataDir;
    /// The built shop table, whose priced rows are the purchase items.
    std::filesystem::path ShopTable;
    /// Whether a change is synced to disk before it is confirmed. A throw-away server is faster without.
    bool Durable = true;
    /// 0 takes any free port.
    int Port = 0;
    /// Off, it speaks only the game's first protocol, as a back end of another make may: no save settles an order.
    bool Settles = true;
    /// What the server spends at most; tests make it smaller.
    Server::Limits Limits;
    /// What one account may keep; tests of a game against a back end of another make make it larger.
    AccountLimits Accounts;
};

/// What can go wrong with one request.
enum class Fault
{
    None,
    Refused,     ///< Not carried out, and the connection breaks.
    ServerError, ///< Not carried out, and answered with 500.
    Garbage,     ///< Not carried out, and answered with 200 and a body that is not JSON.
    AnswerLost,  ///< Carried out, but the connection breaks before the answer is through.
    TooLarge,    ///< Not carried out, and answered with 413 as if the body were too large.
    NotFound,    ///< Not carried out, and answered with 404, as a gateway or a back end without the route would.
    Conflict,    ///< Not carried out, and answered with 409.
    Resent,      ///< Carried out twice, and the second answered, as when a client sends it again unseen.
};

struct RequestInfo
{
    /// Counts from 1, starting when the hook is set.
    int Number = 0;
    std::string Method;
    /// Below the base address, as in "/v1/data/RoleInfo".
    std::string Path;
};

/// Runs on the server's threads, for one request at a time. It must not call the server.
using FaultHook = std::function<Fault(const RequestInfo&)>;

/// The game's back end, serving the loopback interface from its own threads for as long as the object lives.
/// Every method may be called from any thread. docs/server.md describes the endpoints.
class LocalServer
{
public:
    /// Is listening when it returns. Throws an error of one line, fit to show, if the shop table, the database or the
    /// port cannot be had; a database is never replaced.
    explicit LocalServer(const Options& options);
    /// Answers the requests that are under way, then stops.
    ~LocalServer();

    /// As in "http://127.0.0.1:40123/apple/dorvo".
    std::string BaseAddress() const;

    /// Does what POST /v1/sandbox/pay does: marks the user's newest unpaid order of the product as paid.
    /// False if there is none.
    bool MarkPaid(const std::string& userId, const std::string& productId);

    /// Writes a consistent copy of the saved games into the folder, which is made if it is missing, while requests go
    /// on, and answers its file: "server-<UTC moment>.db". Throws an error of one line, fit to show, if it cannot be
    /// written, or once `stop` is asked; nothing of it is left then. docs/server.md says how to restore one.
    std::filesystem::path BackUp(const std::filesystem::path& folder, std::stop_token stop = {});

    /// Lets a test watch requests and make some of them fail. An empty hook ends that.
    void SetFaultHook(FaultHook hook);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// Where the player's data lives: "dorvo" in $XDG_DATA_HOME or in ~/.local/share.
std::filesystem::path DefaultDataDir();

/// The shop table among the assets that were built with the running program.
std::filesystem::path BuiltShopTable();

}
