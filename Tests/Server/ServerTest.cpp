#include "Tests/Server/ServerTest.h"

#include <httplib.h>

#include <arpa/inet.h>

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

int ServerTest::Connect(const std::string& baseAddress)
{
    const size_t portAt = baseAddress.rfind(':') + 1;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(baseAddress.substr(portAt)))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0 || connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect");
    return socket;
}

}
