#pragma once

#include <httplib.h>

#include <chrono>

namespace Server
{

using Clock = std::chrono::steady_clock;

/// One connection as httplib reads and writes it. Every wait ends at the deadline, or at once when the stop signal is
/// raised and the socket is not ready, so that neither a slow client nor a stop can hold a thread for long.
class SocketStream : public httplib::Stream
{
public:
    SocketStream(int socket, int stopSignal) : m_socket(socket), m_stopSignal(stopSignal) {}

    enum class Arrival
    {
        Closed,
        Partial,
        /// A request that a worker can answer without waiting for the client.
        Whole,
        /// A request whose head has arrived and whose long body a worker is to read.
        Long,
    };
    /// Takes what has arrived, without waiting, and tells what it amounts to.
    Arrival TakeArrived();
    /// Waits up to `wait` for the client to send more, and then takes it as TakeArrived does.
    Arrival TakeNext(std::chrono::milliseconds wait);
    /// What has arrived and is not yet taken amounts to. A head too long to wait for counts as long.
    Arrival Waiting() const;
    /// Lets go of the buffer while nothing waits in it, so that an idle connection costs little.
    void Rest();

    void SetDeadline(Clock::time_point deadline) { m_deadline = deadline; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return m_socket; }

private:
    bool HasBuffered() const { return m_taken < m_buffer.size(); }
    bool WaitFor(short event) const;

    int m_socket;
    int m_stopSignal;
    Clock::time_point m_deadline;
    std::string m_buffer;
    size_t m_taken = 0;
};

}
