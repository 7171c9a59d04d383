// A student's device in a process of its own, for tests and benchmarks of what crosses processes:
// its own client of the embedded database file named by the first argument writes module fields.
//
//   student_client DB               each stdin line "PATH FIELD VALUE" is written as one field
//                                   update; "ok" or "failed: why" is printed once it has landed
//   student_client DB loop PATH F   writes 1, 2, 3... to the field F of PATH one after the other
//                                   until stdin closes
//
// VALUE is an integer, "true" or "false", or "texts:" followed by comma-separated texts for a list
// of texts.
#include <atomic>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "cloud/Database/Database.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "engine/Core/MainThread.h"
#include "tests/support/DocumentPath.h"

namespace {

Cloud::Value Parse(const std::string& text)
{
    if (text == "true" || text == "false")
        return Cloud::Value(text == "true");
    const std::string prefix = "texts:";
    if (text.rfind(prefix, 0) != 0)
        return Cloud::Value(std::stoll(text));
    Cloud::Array texts;
    std::stringstream parts(text.substr(prefix.size()));
    for (std::string entry; std::getline(parts, entry, ',');)
        texts.emplace_back(entry);
    return Cloud::Value(texts);
}

// The write's error once it has landed; empty when it succeeded.
std::string Await(const Cloud::Task<void>& write)
{
    while (!write.IsDone()) {
        Engine::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    Engine::MainThread::Drain();
    return write.IsCompleted() ? std::string() : write.Error();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2 && !(argc == 5 && std::string(argv[2]) == "loop")) {
        std::fprintf(stderr, "Usage: %s DB [loop PATH FIELD]\n", argv[0]);
        return 2;
    }
    Cloud::Database database(std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{argv[1]}));
    if (argc == 5) {
        std::atomic<bool> closed = false;
        std::thread watcher([&] {
            for (std::string line; std::getline(std::cin, line);) {
            }
            closed = true;
        });
        const Cloud::DocumentReference document = Testing::DocumentAt(database, argv[3]);
        for (long long value = 1; !closed; ++value)
            if (const std::string error = Await(document.Update(argv[4], Cloud::Value(value))); !error.empty())
                std::fprintf(stderr, "failed: %s\n", error.c_str());
        watcher.join();
        return 0;
    }
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string path, field, value;
        if (!(words >> path >> field >> value)) {
            std::printf("failed: expected PATH FIELD VALUE\n");
        } else {
            const std::string error = Await(Testing::DocumentAt(database, path).Update(field, Parse(value)));
            std::printf(error.empty() ? "ok\n" : "failed: %s\n", error.c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}
