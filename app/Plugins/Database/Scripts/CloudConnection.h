#pragma once

#include <memory>
#include <string>

namespace Cloud {
class Auth;
class Database;
class DatabaseBackend;
class Mail;
class Storage;
} // namespace Cloud

namespace Sprout {

// The cloud clients of a run of the program: the document database and the accounts in one
// store, the mail that password resets send, and the file store, all under the data folder unless
// told otherwise. They are handed to CloudClients while the connection lives.
class CloudConnection {
public:
    static constexpr const char* DefaultDatabaseFile = "cloud.db";

    // Opens the store that database names: "sqlite:PATH" or a PATH of the embedded database file;
    // empty: DefaultDatabaseFile in the data folder. Null, with the reason in error, when it
    // cannot be opened.
    static std::unique_ptr<CloudConnection> Open(const std::string& database, std::string& error);

    ~CloudConnection();
    CloudConnection(const CloudConnection&) = delete;
    CloudConnection& operator=(const CloudConnection&) = delete;

    // The embedded database file's path that a --database value names (the default when empty).
    static std::string EmbeddedPath(const std::string& database);

private:
    CloudConnection() = default;

    std::shared_ptr<Cloud::DatabaseBackend> _backend;
    std::unique_ptr<Cloud::Database> _database;
    std::shared_ptr<Cloud::Mail> _mail;
    std::unique_ptr<Cloud::Auth> _auth;
    std::unique_ptr<Cloud::Storage> _storage;
};

} // namespace Sprout
