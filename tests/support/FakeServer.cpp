/*
 * Runs a small blocking TCP server on loopback for tests. The constructor opens the listener and
 * starts a thread that accepts one client at a time and passes it to the handler, so the next
 * client waits until the handler returns. Both read methods of a connection take from one buffer,
 * which Fill tops up from the socket, so line reads and counted reads can be mixed.
 */
#include "tests/support/FakeServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace CloudTest {

std::optional<std::string> FakeConnection::ReadLine()
{
    for (;;) {
        const auto end = _buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            // Bytes after the newline stay buffered for the next ReadLine or Read.
            _buffer.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line;
        }
        if (!Fill())
            return std::nullopt;
    }
}

std::optional<std::string> FakeConnection::Read(std::size_t bytes)
{
    while (_buffer.size() < bytes) {
        if (!Fill())
            return std::nullopt;
    }
    std::string data = _buffer.substr(0, bytes);
    _buffer.erase(0, bytes);
    return data;
}

void FakeConnection::Write(const std::string& data)
{
    std::size_t written = 0;
    while (written < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // would end the process.
        const ssize_t n = send(_socket, data.data() + written, data.size() - written, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        written += static_cast<std::size_t>(n);
    }
}

bool FakeConnection::Fill()
{
    pollfd waiting{_socket, POLLIN, 0};
    if (poll(&waiting, 1, 5000) <= 0)
        return false;
    char chunk[4096];
    const ssize_t n = recv(_socket, chunk, sizeof chunk, 0);
    if (n <= 0)
        return false;
    _buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
}

FakeServer::FakeServer(std::function<void(FakeConnection&)> handler)
{
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reads back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(_listener, 4) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    _port = ntohs(address.sin_port);
    _thread = std::thread([this, handler = std::move(handler)] {
        while (!_stopping) {
            pollfd waiting{_listener, POLLIN, 0};
            // The short wait makes the loop look at _stopping about every 20 ms while no client
            // comes.
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = accept(_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            ++_connections;
            FakeConnection connection(client);
            handler(connection);
            close(client);
        }
    });
}

FakeServer::~FakeServer()
{
    // The thread polls the listener, so it is joined before the listener is closed.
    _stopping = true;
    if (_thread.joinable())
        _thread.join();
    if (_listener >= 0)
        close(_listener);
}

} // namespace CloudTest
