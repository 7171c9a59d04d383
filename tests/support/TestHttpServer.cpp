/*
 * Answers HTTP requests on a loopback port, from bodies and misbehaviours that a test registers by
 * path. One thread accepts connections and gives each a thread of its own, which reads one
 * request, counts it, answers it and closes the connection. The registered answers and the counts
 * are shared between these threads and the test, under one mutex. Every wait on the network is a
 * short poll, so that the threads soon notice when the destructor asks them to stop.
 */
#include "tests/support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace Testing {

namespace {
// The longest a single poll blocks before its loop looks at the stop flag again.
constexpr int PollMilliseconds = 10;
constexpr int ReadTimeoutMilliseconds = 5000;

// A '%' without two characters after it is kept as it stands: "/a%20b" becomes "/a b", while
// "/a%2" stays unchanged.
std::string PercentDecoded(const std::string& text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded.push_back(static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16)));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

// The caller owns the returned descriptor. The socket is bound but not yet listening, which
// UnreachableUrl relies on.
int BoundLoopbackSocket(int& port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        throw std::runtime_error("socket failed");
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so tests running side by side do not collide;
    // getsockname then tells which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("bind on loopback failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

void SendAll(int fd, const std::string& data)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // has hung up into an error return, where SIGPIPE would end the whole test process.
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}
} // namespace

TestHttpServer::TestHttpServer()
{
    _listener = BoundLoopbackSocket(_port);
    if (listen(_listener, 16) != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        close(_listener);
        throw std::runtime_error("listen failed");
    }
    _acceptor = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer()
{
    _stopping = true;
    // The acceptor is joined first because it adds to the list of connection threads; only then
    // can that list be walked. The listener is closed last, when no thread polls it any more.
    _acceptor.join();
    for (std::thread& connection : _connections)
        connection.join();
    close(_listener);
}

std::string TestHttpServer::Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

void TestHttpServer::Serve(const std::string& path, std::string body, std::size_t announcedLength)
{
    std::lock_guard lock(_mutex);
    // The announced length can exceed the body but never fall below it: 100 bytes announced as 500
    // reach the client as a download that breaks off, and announced as 0 they are sent as 100.
    const std::size_t length = std::max(announcedLength, body.size());
    _answers[path] = {std::move(body), length};
}

void TestHttpServer::Misbehave(const std::string& path, Misbehaviour how, std::string body)
{
    std::lock_guard lock(_mutex);
    _misbehaviours[path] = {how, std::move(body)};
}

// Keeps the connection open in silence, discarding what the client sends, until the client closes
// it or the server stops.
void TestHttpServer::HoldOpen(int connection)
{
    char buffer[4096];
    while (!_stopping) {
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, PollMilliseconds) > 0 && recv(connection, buffer, sizeof buffer, 0) <= 0)
            return;
    }
}

int TestHttpServer::Requests(const std::string& path) const
{
    std::lock_guard lock(_mutex);
    const auto it = _requests.find(path);
    return it == _requests.end() ? 0 : it->second;
}

int TestHttpServer::TotalRequests() const
{
    std::lock_guard lock(_mutex);
    int total = 0;
    for (const auto& [path, count] : _requests)
        total += count;
    return total;
}

std::string TestHttpServer::UnreachableUrl()
{
    // A port just bound and released without listening refuses connections.
    int port = 0;
    // The port is free again once closed, so the URL holds only until some other socket takes it.
    close(BoundLoopbackSocket(port));
    return "http://127.0.0.1:" + std::to_string(port);
}

void TestHttpServer::AcceptLoop()
{
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        if (poll(&waiting, 1, PollMilliseconds) <= 0)
            continue;
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        // One thread per connection: the client may open several and use them in any order.
        _connections.emplace_back([this, connection] { Respond(connection); });
    }
}

void TestHttpServer::Respond(int connection)
{
    std::string request;
    char buffer[4096];
    int waited = 0;
    while (request.find("\r\n\r\n") == std::string::npos && !_stopping && waited < ReadTimeoutMilliseconds) {
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, PollMilliseconds) == 0) {
            // Only idle polls count towards the limit: 500 of them in a row or scattered, at 10 ms
            // each, end the wait.
            waited += PollMilliseconds;
            continue;
        }
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t methodEnd = request.find(' ');
    const std::size_t targetEnd = methodEnd == std::string::npos ? std::string::npos : request.find(' ', methodEnd + 1);
    if (targetEnd != std::string::npos) {
        std::string target = request.substr(methodEnd + 1, targetEnd - methodEnd - 1);
        // The query is cut off before decoding, so an encoded question mark stays part of the
        // path. "/a%20b?x=1" is looked up and counted as "/a b".
        target = PercentDecoded(target.substr(0, target.find('?')));
        Answer answer{"not found", 9};
        bool found = false;
        std::optional<std::pair<Misbehaviour, std::string>> misbehaviour;
        {
            std::lock_guard lock(_mutex);
            // Counted before anything is sent, so a client that has its answer finds the request
            // already in the count. Paths that get a 404 count too.
            ++_requests[target];
            if (const auto it = _answers.find(target); it != _answers.end()) {
                // Copied under the lock, so that a slow transfer does not block the test or other
                // connections.
                answer = it->second;
                found = true;
            }
            if (const auto it = _misbehaviours.find(target); it != _misbehaviours.end())
                misbehaviour = it->second;
        }
        // A misbehaviour takes precedence over a body served at the same path.
        if (misbehaviour) {
            const auto& [how, body] = *misbehaviour;
            // Promises 1024 bytes more than it sends, then falls to HoldOpen below: a body of 10
            // bytes is announced as 1034, and the client waits for the rest.
            if (how == Misbehaviour::Stall)
                SendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                        std::to_string(body.size() + 1024) + "\r\n\r\n" + body);
            if (how == Misbehaviour::Endless) {
                // Without a Content-Length the body lasts until the connection closes, so the
                // client cannot tell that no end is coming.
                SendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
                // At a pace a network could keep up: flat out over loopback, the client's network
                // thread would spend itself discarding what comes after it gave up.
                while (!_stopping && send(connection, body.data(), body.size(), MSG_NOSIGNAL) > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else if (how == Misbehaviour::Trickle) {
                // One byte every 20 ms, about 50 a second, so the connection is never silent for
                // long; the registered body is not used.
                SendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
                while (!_stopping && send(connection, "x", 1, MSG_NOSIGNAL) > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            } else {
                HoldOpen(connection);
            }
            shutdown(connection, SHUT_RDWR);
            close(connection);
            return;
        }
        const std::string& body = answer.body;
        SendAll(connection, std::string(found ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                                "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                std::to_string(answer.announcedLength) + "\r\nConnection: close\r\n\r\n");
        // In pieces, so that a large body arrives over several reads and reports progress.
        constexpr std::size_t Piece = 16 * 1024;
        for (std::size_t offset = 0; offset < body.size(); offset += Piece)
            SendAll(connection, body.substr(offset, Piece));
    }
    shutdown(connection, SHUT_RDWR);
    close(connection);
}

} // namespace Testing
