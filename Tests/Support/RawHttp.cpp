/*
 * Opens loopback sockets and writes HTTP/1.1 requests by hand, so that a test decides the exact
 * bytes and their framing. The caller owns the descriptor that it gets and has to close it.
 */
#include "Tests/Support/RawHttp.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Tests
{

int Connect(const std::string& address)
{
    const size_t portAt = address.rfind(':') + 1;
    sockaddr_in socketAddress{.sin_family = AF_INET, .sin_port = htons(std::stoi(address.substr(portAt)))};
    socketAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        throw std::runtime_error("cannot make a socket");
    if (connect(socket, reinterpret_cast<const sockaddr*>(&socketAddress), sizeof socketAddress) != 0)
    {
        close(socket);
        throw std::runtime_error("cannot connect");
    }
    return socket;
}

bool SendAll(int socket, std::string_view text)
{
    while (!text.empty())
    {
        // One call may take only part of the text, so the loop goes on with the rest. MSG_NOSIGNAL
        // makes a closed peer an error here, not a SIGPIPE that would end the test program.
        const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        text.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

std::string RequestText(const std::string& method, const std::string& path, const std::string& sessionId,
                        const std::string& body, const std::string& moreHeaders)
{
    return fmt::format("{} /apple/dorvo{} HTTP/1.1\r\nHost: a\r\nSession-Id: {}\r\nContent-Length: {}\r\n{}\r\n{}",
                       method, path, sessionId, body.size(), moreHeaders, body);
}

std::vector<std::string> StallingBodyHeads()
{
    const std::string save = "POST /apple/dorvo/v1/data/A HTTP/1.1\r\nHost: a\r\n";
    const std::string longHead = save + "Content-Length: 100000\r\n\r\n{";
    // Each ends after one byte of its body: of a length of 100000, 99999 bytes are still owed, and
    // the chunk size 100 is hexadecimal, so 255 of 256.
    return {
        save + "Transfer-Encoding: chunked\r\n\r\n100\r\n{",
        save + "Content-Length: %31%30%30%30%30%30\r\n\r\n{",
        RequestText("GET", "/v1/purchase/purchase_items", "none") + longHead,
        "POST /apple/dorvo/v1/data/A HTTP/1.1\nHost: a\r\nContent-Length: 100000\r\n\r\n{",
        longHead,
    };
}

}
