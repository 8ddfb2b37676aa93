#pragma once

#include "Server/LocalServer.h"
#include "Tests/Support/RawHttp.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace httplib
{
class Client;
}

namespace Server
{

using Tests::Connect;
using Tests::RequestText;
using Json = nlohmann::json;

struct Reply
{
    /// 0 when the transfer failed.
    int Status = 0;
    Json Body;
};

/// A client on one kept-alive connection.
class Player
{
public:
    /// Logs in with the token.
    Player(const std::string& baseAddress, const std::string& token);
    ~Player();

    Reply Get(const std::string& path);
    Reply Post(const std::string& path, const Json& body = {});
    Reply PostText(const std::string& path, const std::string& body);

    Reply Save(const std::string& name, const std::string& text) { return Post("/v1/data/" + name, {{"Data", text}}); }
    Json AllData() { return Get("/v1/data/").Body.at("AllData"); }
    std::string Order(const std::string& itemId)
    {
        return Post("/v1/order/", {{"PurchaseItemId", itemId}}).Body.at("Id");
    }
    Json Ship(const std::string& orderId) { return Post("/v1/order/" + orderId + "/ship").Body.at("PurchaseItemIds"); }
    Json ShipAll() { return Post("/v1/order/ship_all").Body.at("PurchaseItemIds"); }

    std::string UserId;
    std::string SessionId;
    bool FirstLogin = false;

private:
    std::unique_ptr<httplib::Client> m_http;
};

/// A connection that sends exactly what it is given, and reads answers as they come.
class RawClient
{
public:
    explicit RawClient(const std::string& baseAddress);
    RawClient(const RawClient&) = delete;
    ~RawClient();

    /// False once the server no longer takes what is sent.
    bool Send(std::string_view text);
    struct Answer
    {
        /// 0 when the connection closed, or nothing whole came in time.
        int Status = 0;
        std::string Head;
        std::string Body;
    };
    /// The next answer, an interim one such as 100 Continue too.
    Answer Read(std::chrono::milliseconds within = std::chrono::seconds(5));
    /// Whether the server closes the connection within the time, after what was already read.
    bool ClosedWithin(std::chrono::milliseconds within);

private:
    enum class Arrival
    {
        Bytes,  ///< Appended to what was received.
        Closed, ///< The server closed the connection, or it failed.
        TimedOut,
    };
    /// Waits for more and appends it.
    Arrival Receive(std::chrono::steady_clock::time_point deadline);

    int m_socket;
    std::string m_received;
};

/// Root may write any file, so a file that is read-only is tried as someone else.
class AsSomeoneElse
{
public:
    AsSomeoneElse() : m_root(geteuid() == 0)
    {
        if (m_root && (setegid(Nobody) != 0 || seteuid(Nobody) != 0))
            throw std::runtime_error("cannot become someone else");
    }
    ~AsSomeoneElse()
    {
        if (m_root && (seteuid(0) != 0 || setegid(0) != 0))
            std::abort();
    }

private:
    static constexpr int Nobody = 65534;
    bool m_root;
};

/// A running server in a temporary directory, which sells "gems" and "card".
class ServerTest : public testing::Test
{
protected:
    ServerTest();
    ~ServerTest() override;

    Player LogIn(const std::string& token) { return {m_server->BaseAddress(), token}; }
    /// Why a further server cannot start with these options.
    static std::string StartError(const Options& options);
    static std::string Read(const std::filesystem::path& file);

    Options m_options;
    std::optional<LocalServer> m_server;
};

}
