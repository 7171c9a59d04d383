#pragma once

#include <memory>
#include <string>

#include "cloud/Database/CloudStore.h"

namespace Cloud {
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

    // Opens the store that database names: "sqlite:PATH" or a PATH of the embedded database file,
    // or "postgresql://..." for a school's server; empty: DefaultDatabaseFile in the data folder.
    // Null, with the reason in error, when the text names no store.
    static std::unique_ptr<CloudConnection> Open(const std::string& database, std::string& error);

    ~CloudConnection();
    CloudConnection(const CloudConnection&) = delete;
    CloudConnection& operator=(const CloudConnection&) = delete;

    // The embedded database file's path that a --database value names (the default when empty).
    static std::string EmbeddedPath(const std::string& database);

private:
    CloudConnection() = default;

    Cloud::CloudStore _store;
    std::unique_ptr<Cloud::Storage> _storage;
};

} // namespace Sprout
