#include "Tests/Server/ServerTest.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>

#include <fstream>

namespace Server
{
namespace
{

const std::string BasePath = "/apple/dorvo";

Reply ToReply(const httplib::Result& result)
{
    return result ? Reply{result->status, Json::parse(result->body, nullptr, false)} : Reply{};
}

}

Player::Player(const std::string& baseAddress, const std::string& token)
    : m_http(std::make_unique<httplib::Client>(baseAddress.substr(0, baseAddress.find(BasePath))))
{
    m_http->set_keep_alive(true);
    m_http->set_tcp_nodelay(true);
    m_http->set_url_encode(false);
    const Json login = Post("/v1/auth/", {{"AuthType", "kesto"}, {"Token", token}}).Body;
    UserId = login.at("UserId");
    SessionId = login.at("SessionId");
    FirstLogin = login.at("FirstLogin");
}

Player::~Player() = default;

Reply Player::Get(const std::string& path)
{
    return ToReply(m_http->Get(BasePath + path, {{"Session-Id", SessionId}}));
}

Reply Player::Post(const std::string& path, const Json& body)
{
    return PostText(path, body.is_null() ? "" : body.dump());
}

Reply Player::PostText(const std::string& path, const std::string& body)
{
    return ToReply(m_http->Post(BasePath + path, {{"Session-Id", SessionId}}, body, "application/json"));
}

RawClient::RawClient(const std::string& baseAddress) : m_socket(Connect(baseAddress)) {}

RawClient::~RawClient()
{
    close(m_socket);
}

bool RawClient::Send(std::string_view text)
{
    return Tests::SendAll(m_socket, text);
}

RawClient::Arrival RawClient::Receive(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd wait = {m_socket, POLLIN, 0};
    if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) != 1)
        return Arrival::TimedOut;
    char chunk[16384];
    const ssize_t received = recv(m_socket, chunk, sizeof chunk, 0);
    if (received <= 0)
        return Arrival::Closed;
    m_received.append(chunk, static_cast<size_t>(received));
    return Arrival::Bytes;
}

RawClient::Answer RawClient::Read(std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    size_t headEnd = 0;
    while ((headEnd = m_received.find("\r\n\r\n")) == std::string::npos)
    {
        if (Receive(deadline) != Arrival::Bytes)
            return {};
    }
    Answer answer{.Head = m_received.substr(0, headEnd + 4)};
    std::string lower = answer.Head;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t lengthAt = lower.find("content-length:");
    const size_t length = lengthAt == std::string::npos ? 0 : std::stoul(lower.substr(lengthAt + 15));
    while (m_received.size() < headEnd + 4 + length)
    {
        if (Receive(deadline) != Arrival::Bytes)
            return {};
    }
    answer.Body = m_received.substr(headEnd + 4, length);
    m_received.erase(0, headEnd + 4 + length);
    answer.Status = std::stoi(answer.Head.substr(answer.Head.find(' ') + 1));
    return answer;
}

bool RawClient::ClosedWithin(std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (true)
    {
        if (const Arrival arrival = Receive(deadline); arrival != Arrival::Bytes)
            return arrival == Arrival::Closed;
    }
}

ServerTest::ServerTest()
{
    std::string folder = std::filesystem::temp_directory_path() / "dorvo-server-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("no temporary directory");
    m_options = {.DataDir = folder, .ShopTable = folder + "/shop.json", .Durable = false};
    std::ofstream(m_options.ShopTable) << R"({
        "1": {"pid": "gems", "price": 1999}, "2": {"pid": "card", "price": 500},
        "3": {"pid": "gems", "price": 1999}, "4": {"pid": "", "price": 0}})";
    m_server.emplace(m_options);
}

ServerTest::~ServerTest()
{
    m_server.reset();
    std::filesystem::remove_all(m_options.DataDir);
}

std::string ServerTest::StartError(const Options& options)
try
{
    const LocalServer server(options);
    return "it started";
}
catch (const std::exception& error)
{
    return error.what();
}

std::string ServerTest::Read(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}
