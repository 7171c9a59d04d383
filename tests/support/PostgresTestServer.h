#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace CloudTest {

// Runs SQL on a connection of its own; the error, or empty. `value`, when given, gets the first
// value of the first row, if any.
std::string RunSql(const std::string& conninfo, const std::string& sql, std::string* value = nullptr);

// The connection text "postgresql://USER:PASSWORD@HOST..." with another role and its password.
std::string ConnectionAs(const std::string& conninfo, const std::string& role, const std::string& password);

// A throw-away PostgreSQL server on loopback, in a folder of its own, for tests and benchmarks.
// PostgreSQL refuses to run as root, so under root the server runs as the unprivileged user that
// scripts/setup makes. Databases made here are fresh and empty.
class PostgresTestServer {
public:
    // The server every test of this process uses: the one running in `folder` (started once for a
    // whole test run), else one started now and stopped at exit. Null, with `why` filled, where no
    // server can run.
    static PostgresTestServer* Shared(const std::filesystem::path& folder, std::string& why);

    // Whether the server binaries are installed: tests skip only where they are not.
    static bool Installed();
    // Starts a server in `folder` (created) that takes at most `maxConnections` connections; null
    // with `why` on failure.
    static std::unique_ptr<PostgresTestServer> Start(const std::filesystem::path& folder, std::string& why,
                                                     int maxConnections = 300);
    // Attaches to the server that Start left running in `folder`.
    static std::unique_ptr<PostgresTestServer> Attach(const std::filesystem::path& folder, std::string& why);
    // Stops the server of `folder` and removes the folder.
    static bool Stop(const std::filesystem::path& folder, std::string& why);

    // A new empty database; its connection string for the administrator.
    std::string CreateDatabase(std::string& why);
    std::string AdminConnectionString(const std::string& database) const;
    int Port() const { return _port; }
    // The server's folder: its data ("data", with the server's process id in "postmaster.pid")
    // and its log ("log").
    const std::filesystem::path& Folder() const { return _folder; }

    ~PostgresTestServer();

private:
    std::string ConnectionString(const std::string& database, const std::string& role, const std::string& password) const;

    PostgresTestServer(std::filesystem::path folder, int port, std::string password, bool owned)
        : _folder(std::move(folder)), _port(port), _password(std::move(password)), _owned(owned) {}

    std::filesystem::path _folder;
    int _port;
    std::string _password; // the superuser's
    bool _owned;           // stopped with this object
};

} // namespace CloudTest
