#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cloud/Database/DatabaseBackend.h"
#include "cloud/Database/Outcome.h"

struct pg_conn;
struct pg_result;

namespace Cloud {

// One statement parameter: text, or bytes sent as they are; none is SQL null.
struct PostgresParameter {
    std::optional<std::string> Value;
    bool Binary = false;

    PostgresParameter() = default;
    PostgresParameter(std::string text) : Value(std::move(text)) {}
    PostgresParameter(const char* text) : Value(std::string(text)) {}
    static PostgresParameter Bytes(std::string bytes) { return {std::move(bytes), true}; }
    static PostgresParameter Null() { return {}; }

private:
    PostgresParameter(std::string bytes, bool binary) : Value(std::move(bytes)), Binary(binary) {}
};

// The rows of one statement, in binary form: texts and bytes as they are, integers big-endian.
class PostgresRows {
public:
    PostgresRows() = default;
    explicit PostgresRows(pg_result* result) : _result(result) {}
    ~PostgresRows();
    PostgresRows(PostgresRows&& other) noexcept;
    PostgresRows& operator=(PostgresRows&& other) noexcept;
    PostgresRows(const PostgresRows&) = delete;
    PostgresRows& operator=(const PostgresRows&) = delete;

    int Count() const;
    int Affected() const;
    bool IsNull(int row, int column) const;
    std::string_view Bytes(int row, int column) const;
    std::int64_t Integer(int row, int column) const; // a bigint column
    bool Bool(int row, int column) const;

private:
    pg_result* _result = nullptr;
};

// One connection to a Sprout PostgreSQL database through libpq (libpq rather than Qt Sql: it takes
// connection URIs as they are, and waits for notifications on its socket from any thread, where Qt
// Sql needs an event loop on the connection's thread). Opening checks that the database holds the Sprout
// schema and installs it when it is empty and the role owns it. Statements run with parameters
// only; the fixed ones are prepared once per connection. One thread at a time.
class PostgresConnection {
public:
    struct Failure {
        DependencyStatus Status = DependencyStatus::UnavailableOther;
        std::string Message;
        // The server asked for the password and refused it (or has no such role: it does not say).
        bool PasswordRefused = false;
    };
    // Another role than the connection text's, with its password.
    struct Role {
        std::string Name;
        std::string Password;
    };

    // `conninfo` is a libpq connection string or URI. `device`, when given, is the random key that
    // names the connecting device to the server's access rules; it is kept in the connection's
    // settings, so that a connection opened again still carries it. `role`, when given, replaces
    // the text's user and password.
    static std::unique_ptr<PostgresConnection> Open(const std::string& conninfo, Failure& failure,
                                                    const std::string& device = {},
                                                    const std::optional<Role>& role = std::nullopt);
    ~PostgresConnection();
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    // Runs a statement; a fixed statement (`prepare`) is prepared on its first use. A connection
    // that was lost is opened again once before the statement fails.
    Outcome<PostgresRows> Run(const char* sql, const std::vector<PostgresParameter>& parameters = {},
                              bool prepare = true);
    // Runs statements without parameters, such as BEGIN and COMMIT.
    Outcome<void> Do(const char* sql);
    // Rolls back the open transaction (what names it); a rollback that fails is logged, as the
    // caller is already reporting why it rolls back.
    void RollBack(const std::string& what);

    // Sets a setting of the server session for the rest of the connection, also after it is
    // opened again.
    Outcome<void> SetSetting(const std::string& name, const std::string& value);
    // The SCRAM-SHA-256 verifier of a password, computed here: the server never sees the password.
    Outcome<std::string> Verifier(const std::string& password);

    // Starts hearing notifications of the channel; WaitForNotification then blocks until one
    // arrives whose payload `wanted` takes (any, without it), the timeout passes (false) or
    // Interrupt is called from another thread.
    Outcome<void> Listen(const char* channel);
    bool WaitForNotification(int timeoutMilliseconds, const std::function<bool(std::string_view)>& wanted = {});
    void Interrupt();

private:
    explicit PostgresConnection(pg_conn* connection);
    bool Reconnect();
    Outcome<PostgresRows> Checked(pg_result* result);
    Outcome<PostgresRows> Retrying(const std::function<Outcome<PostgresRows>()>& statement);

    pg_conn* _connection;
    std::unordered_map<const char*, std::string> _prepared;
    std::string _listening; // the LISTEN statement, run again after a reconnection
    std::vector<std::pair<std::string, std::string>> _settings; // set again after a reconnection
    int _wakeRead = -1;
    int _wakeWrite = -1;
};

} // namespace Cloud
