#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace CloudTest {

// One accepted connection of a FakeServer, with blocking reads that give up after a few seconds.
class FakeConnection {
public:
    explicit FakeConnection(int socket) : _socket(socket) {}
    // A line without its CRLF; none when the peer closed or went quiet.
    std::optional<std::string> ReadLine();
    std::optional<std::string> Read(std::size_t bytes);
    void Write(const std::string& data);

private:
    bool Fill();
    int _socket;
    std::string _buffer;
};

// A TCP server on 127.0.0.1 at a free port that serves each connection, one after the other, with
// the handler on its own thread. For tests of the clients of outside services (SMTP, HTTP).
class FakeServer {
public:
    explicit FakeServer(std::function<void(FakeConnection&)> handler);
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    int Port() const { return _port; }
    int Connections() const { return _connections; }

private:
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _connections = 0;
    std::thread _thread;
};

} // namespace CloudTest
