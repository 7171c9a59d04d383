#pragma once

#include <memory>
#include <string>

namespace Testing {

// A student's device in a process of its own (tests/clients/StudentClient.cpp), with its own
// client of the embedded database file: what it writes reaches this process's listeners as any
// other device's writes would.
class StudentProcess {
public:
    // Starts the process on that database file; with `loopPath` and `loopField` it writes that field
    // over and over until it is stopped.
    explicit StudentProcess(const std::string& databasePath, const std::string& loopPath = {},
                            const std::string& loopField = {});
    ~StudentProcess();
    StudentProcess(const StudentProcess&) = delete;
    StudentProcess& operator=(const StudentProcess&) = delete;

    bool IsRunning() const;
    // Writes one field of the document at "collection/id/..." and waits until it has landed;
    // the value is an integer, "true" or "false", or "texts:a,b". Returns "ok" or the failure.
    std::string Write(const std::string& path, const std::string& field, const std::string& value);

private:
    struct Process;
    std::unique_ptr<Process> _process;
};

} // namespace Testing
