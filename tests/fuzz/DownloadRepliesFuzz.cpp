// What a download server answers: the reply's bytes as they come over the network, to a package
// catalogue's fetch (into memory, then read as a catalogue) and to a file's (onto disk). A reply
// that ends early, runs long or says anything at all ends the request with a result, never a crash.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "engine/Assets/PackageCatalogue.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Settings.h"

namespace {

int listener = -1;
int port = 0;
QTemporaryDir* folder = nullptr;

// Answers every request on loopback with the reply's bytes, closing each connection after it (a
// redirection is asked for again), until it is stopped.
class Server {
public:
    explicit Server(std::string reply) : _reply(std::move(reply))
    {
        if (pipe(_wake) != 0)
            std::abort();
        _thread = std::thread([this] { Run(); });
    }
    ~Server()
    {
        const char stop = 1;
        [[maybe_unused]] const ssize_t written = write(_wake[1], &stop, 1);
        _thread.join();
        close(_wake[0]);
        close(_wake[1]);
    }

private:
    void Run()
    {
        for (;;) {
            pollfd waiting[2] = {{listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
            if (poll(waiting, 2, -1) <= 0 || (waiting[1].revents & POLLIN))
                return;
            Answer(accept(listener, nullptr, nullptr));
        }
    }
    void Answer(int connection)
    {
        if (connection < 0)
            return;
        // A client that connects and says nothing is not waited for.
        const timeval patience{0, 20 * 1000};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        for (std::size_t sent = 0; sent < _reply.size();) {
            const ssize_t put = send(connection, _reply.data() + sent, _reply.size() - sent, MSG_NOSIGNAL);
            if (put <= 0)
                break;
            sent += static_cast<std::size_t>(put);
        }
        shutdown(connection, SHUT_RDWR);
        close(connection);
    }

    std::string _reply;
    int _wake[2] = {-1, -1};
    std::thread _thread;
};

void Finish(const std::shared_ptr<Engine::HttpRequest>& request)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!request->IsDone()) {
        if (std::chrono::steady_clock::now() > end)
            std::abort(); // a reply that never ends the request
        QCoreApplication::processEvents();
        Engine::MainThread::Drain();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    static QTemporaryDir data;
    folder = &data;
    Engine::Log::SetConsoleEnabled(false);
    Engine::DataFolder::SetPath(data.path().toStdString());
    Engine::Settings::SetInt(Engine::HttpRequest::TransferTimeoutKey, 500);
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 4) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    port = ntohs(address.sin_port);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Server server(std::string(reinterpret_cast<const char*>(data), size));
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/packages/P01/catalogue.json";
    auto catalogue = Engine::HttpRequest::Get(url, {}, {}, Engine::PackageCatalogue::MaxBytes);
    Finish(catalogue);
    if (catalogue->Succeeded())
        Engine::PackageCatalogue::Parse(std::string(catalogue->Bytes().begin(), catalogue->Bytes().end()), "P01");
    auto file = Engine::HttpRequest::Download(url, folder->filePath("file.bin").toStdString(), {}, {}, 64 * 1024);
    Finish(file);
    return 0;
}
