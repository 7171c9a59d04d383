#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

// A small HTTP server on 127.0.0.1 for tests: answers GET with the bodies it was given (404 for
// any other path) and counts the requests of each path. It listens on a free port from
// construction to destruction.
class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:<port>", without a trailing slash.
    std::string Url() const;
    // path starts with '/' and is matched after percent-decoding. An announced length larger than
    // the body makes the answer stop short, as a broken connection does.
    void Serve(const std::string& path, std::string body, std::size_t announcedLength = 0);

    // How a path can misbehave, as servers met on the way do.
    enum class Misbehaviour {
        Silent,  // takes the request and never answers
        Stall,   // sends the headers and the body given, announces more, then nothing, never closing
        Endless, // sends the body given over and over (a piece a millisecond), announcing no length
        Trickle, // sends one byte every 20 milliseconds, announcing no length, never closing
    };
    void Misbehave(const std::string& path, Misbehaviour how, std::string body = {});
    int Requests(const std::string& path) const;
    int TotalRequests() const;

    // An address on loopback where nothing listens, for connection failures.
    static std::string UnreachableUrl();

private:
    void AcceptLoop();
    void Respond(int connection);
    // Waits until the client closes the connection or the server stops.
    void HoldOpen(int connection);

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::thread _acceptor;
    std::vector<std::thread> _connections;
    mutable std::mutex _mutex;
    struct Answer {
        std::string body;
        std::size_t announcedLength;
    };
    std::map<std::string, Answer> _answers;
    std::map<std::string, std::pair<Misbehaviour, std::string>> _misbehaviours;
    std::map<std::string, int> _requests;
};

} // namespace Testing
