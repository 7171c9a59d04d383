#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "cloud/Database/DatabaseBackend.h"
#include "cloud/Database/Outcome.h"

namespace Cloud {

// One connection to a Sprout SQLite file, open for the life of this object. Opening checks that the
// file is ours (or empty, when it becomes ours), switches it to write-ahead logging so that several
// processes can share it, and creates the schema of documents, changes and accounts.
// A connection belongs to the thread that opened it; users reach it by its name through Qt Sql.
class SqliteConnection {
public:
    struct Failure {
        DependencyStatus Status = DependencyStatus::UnavailableOther;
        std::string Message;
    };

    // Null with `failure` filled when the file cannot serve.
    static std::unique_ptr<SqliteConnection> Open(const std::string& path, std::chrono::milliseconds busyTimeout,
                                                  Failure& failure);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }

private:
    SqliteConnection(std::string name, std::string path) : _name(std::move(name)), _path(std::move(path)) {}
    std::string _name;
    std::string _path;
};

} // namespace Cloud
