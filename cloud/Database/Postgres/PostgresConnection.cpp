/*
 * Speaks to a PostgreSQL server through libpq and hands back results as Outcome and PostgresRows.
 * Open connects and has PrepareSchema check, install or upgrade the schema before the caller gets
 * the connection. Run and Do send their statements through Retrying, which reopens a connection
 * lost outside a transaction; Reconnect then restores the settings and the LISTEN that the old
 * server session held. WaitForNotification sleeps on the server's socket and on a pipe, into which
 * Interrupt writes to end the wait early.
 */
#include "cloud/Database/Postgres/PostgresConnection.h"

#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <libpq-fe.h>

#include "cloud/Database/Postgres/PostgresSchema.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

// libpq ends its messages with a line break, trimmed here so that the text can stand inside a
// longer message.
std::string ErrorOf(pg_conn* connection)
{
    std::string message = PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return message;
}

std::string ErrorOf(pg_result* result)
{
    std::string message = PQresultErrorMessage(result);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return message;
}

// A command without rows and a query, even one that found none, both count as success. Every other
// status is a failure, that of an empty statement included.
bool Succeeded(pg_result* result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// Brings a database of an older version up to date, once: the first connection of this version
// that may (the schema's owner) takes the version row's lock, and another one at the same moment
// waits for it, then finds the work done.
bool Upgrade(PostgresConnection& connection, PostgresConnection::Failure& failure)
{
    auto fail = [&](DependencyStatus status, std::string message) {
        failure = {status, std::move(message)};
        return false;
    };
    // Asks whether the current role has the rights of the schema's owner, directly or through
    // membership in the owning role.
    auto owner = connection.Run("SELECT pg_has_role(current_user, nspowner, 'USAGE') FROM pg_catalog.pg_namespace"
                                " WHERE nspname = 'sprout'",
                                {}, false);
    if (!owner.Ok())
        return fail(DependencyStatus::UnavailableOther, "Cannot read the database: " + owner.Error());
    if (owner.Result().Count() != 1 || !owner.Result().Bool(0, 0))
        return fail(DependencyStatus::UnavailableInvalid, "The database was written by an older version of Sprout:"
                                                          " its administrator connects once first to bring it up to date");
    // From here `done` carries the first failure, and each later step runs only while it is still
    // good.
    Outcome<void> done = connection.Do("BEGIN");
    // FOR UPDATE holds the row until COMMIT. A connection that waited here reads the number the
    // first one committed, so the comparison below no longer finds an older version and the script
    // is not run twice.
    auto version = done.Ok() ? connection.Run("SELECT schema_version FROM sprout.meta FOR UPDATE", {}, false)
                             : Outcome<PostgresRows>::Failure(done.Error());
    if (!version.Ok())
        done = Outcome<void>::Failure(version.Error());
    else if (version.Result().Count() == 1 && version.Result().Integer(0, 0) < PostgresSchema::Version)
        done = connection.Do(PostgresSchema::From(static_cast<int>(version.Result().Integer(0, 0))).c_str());
    if (done.Ok())
        done = connection.Do("COMMIT");
    if (!done.Ok()) {
        connection.RollBack("the schema's update");
        return fail(DependencyStatus::UnavailableOther, "Cannot bring the database up to date: " + done.Error());
    }
    return true;
}

// Checks the schema's version, installing it in a database that has none when the role may, and
// bringing an older one up to date.
bool PrepareSchema(PostgresConnection& connection, PostgresConnection::Failure& failure)
{
    auto fail = [&](DependencyStatus status, std::string message) {
        failure = {status, std::move(message)};
        return false;
    };
    // Read from the catalog's table rather than its caches, which may not have heard of an install
    // that another connection has just committed.
    auto present = connection.Run("SELECT EXISTS(SELECT FROM pg_catalog.pg_namespace WHERE nspname = 'sprout'), "
                                  "has_database_privilege(current_database(), 'CREATE')",
                                  {}, false);
    if (!present.Ok())
        return fail(DependencyStatus::UnavailableOther, "Cannot read the database: " + present.Error());
    // Column 0 tells whether the schema exists, column 1 whether this role may create one.
    const bool installed = present.Result().Bool(0, 0);
    if (!installed) {
        if (!present.Result().Bool(0, 1))
            return fail(DependencyStatus::UnavailableInvalid,
                        "The database holds no Sprout data yet: its administrator connects once first");
        // Two first connections at once: the second waits for the first's install, then finds it.
        Outcome<void> installedNow = connection.Do("BEGIN");
        // The lock ends with the transaction, so neither COMMIT nor ROLLBACK needs to release it.
        // The number only has to be the same for every connection that installs.
        if (installedNow.Ok())
            installedNow = connection.Do("SELECT pg_advisory_xact_lock(1936748660)");
        // Asked again under the lock, because the first answer may have gone stale while this
        // connection waited.
        auto again = installedNow.Ok() ? connection.Run(
                                           "SELECT EXISTS(SELECT FROM pg_catalog.pg_namespace WHERE nspname = 'sprout')",
                                           {}, false)
                                       : Outcome<PostgresRows>::Failure(installedNow.Error());
        // Three cases: no schema yet, so install it; a schema from another connection, so do
        // nothing and commit an empty transaction; or a failed question, which becomes the failure
        // of the install.
        if (again.Ok() && !again.Result().Bool(0, 0))
            installedNow = connection.Do(PostgresSchema::Install());
        else if (!again.Ok())
            installedNow = Outcome<void>::Failure(again.Error());
        if (installedNow.Ok())
            installedNow = connection.Do("COMMIT");
        if (!installedNow.Ok()) {
            connection.RollBack("the schema's install");
            return fail(DependencyStatus::UnavailableOther, "Cannot prepare the database: " + installedNow.Error());
        }
    }
    // Read after an install too, so a new database passes the same test as an old one. Exactly one
    // row is expected.
    auto version = connection.Run("SELECT schema_version FROM sprout.meta", {}, false);
    if (!version.Ok() || version.Result().Count() != 1)
        return fail(DependencyStatus::UnavailableInvalid,
                    "The database is not a usable Sprout database: " + (version.Ok() ? "no version" : version.Error()));
    // A newer schema is refused, an older one upgraded and an equal one accepted as it is. If
    // Version were 5, a stored 6 would fail here and a stored 4 would go on to Upgrade.
    if (version.Result().Integer(0, 0) > PostgresSchema::Version)
        return fail(DependencyStatus::UnavailableInvalid, "The database was written by a newer version of Sprout");
    if (version.Result().Integer(0, 0) < PostgresSchema::Version)
        return Upgrade(connection, failure);
    return true;
}

} // namespace

// Each libpq result has one owner. A moved-from object holds null and has nothing to clear.
PostgresRows::~PostgresRows()
{
    if (_result)
        PQclear(_result);
}

PostgresRows::PostgresRows(PostgresRows&& other) noexcept : _result(other._result) { other._result = nullptr; }

PostgresRows& PostgresRows::operator=(PostgresRows&& other) noexcept
{
    // Without this test, assigning an object to itself would clear the result it is about to keep.
    if (this != &other) {
        if (_result)
            PQclear(_result);
        _result = other._result;
        other._result = nullptr;
    }
    return *this;
}

int PostgresRows::Count() const { return _result ? PQntuples(_result) : 0; }

// libpq gives the count as text, "3" for three changed rows, and as empty text for a statement
// that counts none, which becomes 0.
int PostgresRows::Affected() const
{
    const char* count = _result ? PQcmdTuples(_result) : "";
    return *count ? std::atoi(count) : 0;
}

bool PostgresRows::IsNull(int row, int column) const { return PQgetisnull(_result, row, column) != 0; }

// The view points into the result's own memory and must not outlive it. An SQL null gives an empty
// view, the same as an empty text; IsNull tells them apart.
std::string_view PostgresRows::Bytes(int row, int column) const
{
    return {PQgetvalue(_result, row, column), static_cast<std::size_t>(PQgetlength(_result, row, column))};
}

// Expects the binary form that Run asks for, with the highest byte first: the bytes 0, 0, 1, 2
// give 1 * 256 + 2 = 258. A null has no bytes and gives 0.
std::int64_t PostgresRows::Integer(int row, int column) const
{
    const std::string_view bytes = Bytes(row, column);
    std::uint64_t value = 0;
    for (char byte : bytes)
        value = (value << 8) | static_cast<unsigned char>(byte);
    // The cast restores the sign: four bytes of 255 add up to 4294967295, which as a 32-bit number
    // is -1.
    if (bytes.size() == 4) // an integer column rather than a bigint one
        return static_cast<std::int32_t>(value);
    return static_cast<std::int64_t>(value);
}

// A binary boolean is one byte, 0 or 1. In text form even false would be a nonzero letter, so this
// too relies on Run's binary results. A null reads as false.
bool PostgresRows::Bool(int row, int column) const
{
    const std::string_view bytes = Bytes(row, column);
    return !bytes.empty() && bytes[0] != 0;
}

PostgresConnection::PostgresConnection(pg_conn* connection) : _connection(connection)
{
    int pipe[2];
    // Neither end blocks: the loop that drains the pipe stops once it is empty, and Interrupt
    // cannot hang on a full one. Programs started by this process do not inherit the ends.
    if (::pipe2(pipe, O_NONBLOCK | O_CLOEXEC) == 0) {
        _wakeRead = pipe[0];
        _wakeWrite = pipe[1];
    }
}

PostgresConnection::~PostgresConnection()
{
    PQfinish(_connection);
    if (_wakeRead >= 0)
        ::close(_wakeRead);
    if (_wakeWrite >= 0)
        ::close(_wakeWrite);
}

std::unique_ptr<PostgresConnection> PostgresConnection::Open(const std::string& conninfo, Failure& failure,
                                                             const std::string& device, const std::optional<Role>& role)
{
    // Without this test libpq would fall back on its own defaults and might reach some other
    // server.
    if (conninfo.empty()) {
        failure = {DependencyStatus::UnavailableOther, "No database server was given"};
        return nullptr;
    }
    // The connection string wins over the keywords before it and yields to those after it. An
    // unreachable server fails a connection after a while rather than holding a worker for ever,
    // and no statement, lock wait or open transaction of this connection holds the server's
    // others for ever.
    std::string options = "-c statement_timeout=60s -c lock_timeout=20s -c idle_in_transaction_session_timeout=60s";
    // The name goes in as it stands, so it must hold no space or backslash, which have a meaning
    // in the options text.
    if (!device.empty())
        options += " -c sprout.device=" + device;
    // Names and values are matched by position, so both lists must grow together and in the same
    // order. The values are bare pointers into strings that must live until the connection is
    // made.
    std::vector<const char*> keywords = {"connect_timeout", "dbname", "client_encoding", "application_name", "options"};
    std::vector<const char*> values = {"10", conninfo.c_str(), "UTF8", "sprout", options.c_str()};
    // Placed after the connection string, so the role's name and password replace any given there.
    if (role) {
        keywords.insert(keywords.end(), {"user", "password"});
        values.insert(values.end(), {role->Name.c_str(), role->Password.c_str()});
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    // The final 1 makes libpq read dbname as a whole connection string and not just as a
    // database's name. A connect_timeout inside it therefore replaces the 10, while its
    // client_encoding gives way to UTF8.
    pg_conn* handle = PQconnectdbParams(keywords.data(), values.data(), 1);
    if (!handle) {
        failure = {DependencyStatus::UnavailableOther, "Cannot reach the database server: out of memory"};
        return nullptr;
    }
    if (PQstatus(handle) != CONNECTION_OK) {
        // The last value is PasswordRefused: a role was given and the server got as far as asking
        // for its password. A server that never answered leaves it false, so SignIn reports that
        // as a failure and not as a wrong password.
        failure = {DependencyStatus::UnavailableOther, "Cannot reach the database server: " + ErrorOf(handle),
                   role.has_value() && PQconnectionUsedPassword(handle) != 0};
        // A handle that failed to connect must still be released, after its message has been read.
        PQfinish(handle);
        return nullptr;
    }
    // The server's notices (an install's "skipping", say) are for the log, not the terminal.
    PQsetNoticeProcessor(
        handle,
        [](void*, const char* notice) {
            std::string text = notice;
            while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
                text.pop_back();
            Engine::Log::Info("Database server: " + text);
        },
        nullptr);
    // From here the object owns the handle, so returning early when the schema is unusable closes
    // the connection.
    std::unique_ptr<PostgresConnection> connection(new PostgresConnection(handle));
    if (!PrepareSchema(*connection, failure))
        return nullptr;
    return connection;
}

bool PostgresConnection::Reconnect()
{
    // The status is only what libpq has noticed so far, not a test of the network. A loss may show
    // up only when a statement fails, which is why Retrying looks again afterwards.
    if (PQstatus(_connection) == CONNECTION_OK)
        return true;
    PQreset(_connection);
    // Prepared statements lived in the server session that is gone. If their names were kept, Run
    // would execute statements the new session does not know.
    _prepared.clear();
    if (PQstatus(_connection) != CONNECTION_OK)
        return false;
    // The settings were made for the old session only and are set again in the new one. They go
    // straight to libpq, since Run would call back into this method through Retrying.
    for (const auto& [name, value] : _settings) {
        const char* const parameters[] = {name.c_str(), value.c_str()};
        pg_result* result = PQexecParams(_connection, "SELECT set_config($1, $2, false)", 2, nullptr, parameters,
                                         nullptr, nullptr, 0);
        const bool set = result && Succeeded(result);
        // PQclear accepts null, so a result that was never made needs no case of its own.
        PQclear(result);
        if (!set)
            return false;
    }
    if (!_listening.empty()) {
        // Notifications sent while the connection was away are lost: a listener polls for them.
        pg_result* result = PQexec(_connection, _listening.c_str());
        const bool listening = result && Succeeded(result);
        PQclear(result);
        if (!listening)
            return false;
    }
    return true;
}

Outcome<void> PostgresConnection::SetSetting(const std::string& name, const std::string& value)
{
    auto set = Run("SELECT set_config($1, $2, false)", {name, value});
    if (!set.Ok())
        return set.Forward();
    // Remembered only once the server has accepted it. The older entry is removed first, so each
    // name is kept once, with its latest value, for Reconnect to repeat.
    std::erase_if(_settings, [&](const auto& setting) { return setting.first == name; });
    _settings.emplace_back(name, value);
    return Outcome<void>::Success();
}

Outcome<std::string> PostgresConnection::Verifier(const std::string& password)
{
    // Always SCRAM, whatever the server would choose: an MD5 hash is a password's equivalent.
    char* verifier = PQencryptPasswordConn(_connection, password.c_str(), "", "scram-sha-256");
    if (!verifier)
        return Outcome<std::string>::Failure("The password could not be protected: " + ErrorOf(_connection));
    // Copied, because the buffer belongs to libpq and has to go back through PQfreemem.
    std::string text = verifier;
    PQfreemem(verifier);
    return Outcome<std::string>::Success(std::move(text));
}

// Takes over the result: a failed one is cleared here, a good one passes to PostgresRows. When
// libpq could not make a result at all, the connection holds the message.
Outcome<PostgresRows> PostgresConnection::Checked(pg_result* result)
{
    if (!result)
        return Outcome<PostgresRows>::Failure(ErrorOf(_connection));
    if (!Succeeded(result)) {
        // The message must be copied before PQclear frees the result it belongs to.
        std::string error = ErrorOf(result);
        PQclear(result);
        return Outcome<PostgresRows>::Failure(std::move(error));
    }
    return Outcome<PostgresRows>::Success(PostgresRows(result));
}

Outcome<PostgresRows> PostgresConnection::Run(const char* sql, const std::vector<PostgresParameter>& parameters,
                                              bool prepare)
{
    // The arrays point into the caller's parameters, which stay alive through a second try as
    // well. A parameter without a value becomes a null pointer, which libpq sends as SQL NULL,
    // whereas an empty text keeps its pointer and has length 0.
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const PostgresParameter& parameter : parameters) {
        values.push_back(parameter.Value ? parameter.Value->data() : nullptr);
        lengths.push_back(parameter.Value ? static_cast<int>(parameter.Value->size()) : 0);
        formats.push_back(parameter.Binary ? 1 : 0);
    }
    const int count = static_cast<int>(parameters.size());
    // Looking up and preparing happen inside the retried step: after a reconnection the list is
    // empty, so the second try prepares the statement again before running it.
    return Retrying([&]() -> Outcome<PostgresRows> {
        if (!prepare)
            return Checked(
                PQexecParams(_connection, sql, count, nullptr, values.data(), lengths.data(), formats.data(), 1));
        auto statement = _prepared.find(sql);
        if (statement == _prepared.end()) {
            // Names follow the number of statements held: s0, then s1. They stay unique because
            // entries are only added, or all dropped along with the server session. A failed
            // prepare adds none, so its name is free for the next.
            const std::string name = "s" + std::to_string(_prepared.size());
            auto prepared = Checked(PQprepare(_connection, name.c_str(), sql, count, nullptr));
            if (!prepared.Ok())
                return prepared;
            statement = _prepared.emplace(sql, name).first;
        }
        return Checked(PQexecPrepared(_connection, statement->second.c_str(), count, values.data(), lengths.data(),
                                      formats.data(), 1));
    });
}

// A failure is only logged, because the caller already has the error that made it roll back.
void PostgresConnection::RollBack(const std::string& what)
{
    if (Outcome<void> rolledBack = Do("ROLLBACK"); !rolledBack.Ok())
        Engine::Log::Warning("Cannot roll back " + what + ": " + rolledBack.Error());
}

// PQexec takes several statements in one text, as a schema script may need, but no parameters. Any
// rows are dropped, and only success or failure is kept.
Outcome<void> PostgresConnection::Do(const char* sql)
{
    auto done = Retrying([&] { return Checked(PQexec(_connection, sql)); });
    if (!done.Ok())
        return done.Forward();
    return Outcome<void>::Success();
}

// Whether a transaction is open is noted before the statement is sent, since a lost connection can
// no longer tell.
Outcome<PostgresRows> PostgresConnection::Retrying(const std::function<Outcome<PostgresRows>()>& statement)
{
    // A connection lost outside a transaction (the server restarted, or ended idle connections)
    // is opened again and the statement sent once more; inside a transaction the work is gone and
    // the statement fails.
    const bool idle = PQtransactionStatus(_connection) != PQTRANS_INTRANS &&
                      PQtransactionStatus(_connection) != PQTRANS_INERROR;
    if (idle && !Reconnect())
        return Outcome<PostgresRows>::Failure("The database server cannot be reached: " + ErrorOf(_connection));
    Outcome<PostgresRows> result = statement();
    // An ordinary error, such as a broken constraint, leaves the connection standing and is
    // returned at once. Only a loss outside a transaction goes on to the second try.
    if (result.Ok() || !idle || PQstatus(_connection) == CONNECTION_OK)
        return result;
    if (!Reconnect())
        return Outcome<PostgresRows>::Failure("The database server cannot be reached: " + ErrorOf(_connection));
    // The second answer is final, whatever it is, so a server that keeps dropping out cannot cause
    // an endless loop.
    return statement();
}

Outcome<void> PostgresConnection::Listen(const char* channel)
{
    // Kept so that Reconnect can repeat it; a later call replaces the remembered channel. LISTEN
    // takes no parameters, so the name goes into the text as it stands and must be a valid
    // identifier.
    _listening = std::string("LISTEN ") + channel;
    return Do(_listening.c_str());
}

// True means that the caller should look for changes: a wanted notification came, or a lost
// connection was reopened and some may have been missed. False means that time ran out, the wait
// was interrupted or the server is still away.
bool PostgresConnection::WaitForNotification(int timeoutMilliseconds, const std::function<bool(std::string_view)>& wanted)
{
    auto take = [&] {
        bool any = false;
        while (PGnotify* notification = PQnotifies(_connection)) {
            // The whole queue is emptied and freed even after a match, so several notifications
            // give a single true. Without a filter each one counts, and those the filter turns
            // down are gone for good.
            any = any || !wanted || wanted(notification->extra ? notification->extra : "");
            PQfreemem(notification);
        }
        return any;
    };
    // False when the time passed or the wait was interrupted.
    auto wait = [this](int socket, int timeout) {
        pollfd watched[2] = {{_wakeRead, POLLIN, 0}, {socket, POLLIN, 0}};
        // Without a server socket only the pipe is watched. A wait that ends in an error counts as
        // one that ran out.
        if (::poll(watched, socket < 0 ? 1 : 2, timeout) <= 0)
            return false;
        // Looked at first, so an interrupt wins over server data that arrived at the same moment;
        // that data stays on the socket for the next call. Draining the pipe lets several
        // interrupts end just one wait.
        if (watched[0].revents & POLLIN) {
            char drained[16];
            while (::read(_wakeRead, drained, sizeof drained) > 0) {
            }
            return false;
        }
        return true;
    };
    // A server that went away is listened to again once it is back (Reconnect does), and what
    // changed meanwhile is looked at; until then the wait only ends by its time or an interrupt.
    if (PQstatus(_connection) != CONNECTION_OK) {
        if (Reconnect())
            return true;
        // Sleeps out the time on the pipe alone, so a caller that loops does not hammer a server
        // that is away.
        wait(-1, timeoutMilliseconds);
        return false;
    }
    // A fixed end keeps unwanted notifications from stretching the wait: with 1000 ms and one
    // arriving after 400, the next poll gets about 600.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    // Takes in what has already reached the socket, so the first look at the queue finds it
    // without sleeping.
    PQconsumeInput(_connection);
    for (;;) {
        if (take())
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !wait(PQsocket(_connection), static_cast<int>(left.count())))
            return false;
        // Failing to read means that the connection was lost. If it can be reopened the answer is
        // true, because changes may have gone unheard.
        if (!PQconsumeInput(_connection))
            return Reconnect();
    }
}

// Touches only the pipe and no libpq state, so it can be called while another thread waits. A byte
// written before the wait begins is kept and ends the next one.
void PostgresConnection::Interrupt()
{
    if (_wakeWrite >= 0) {
        const char byte = 1;
        // The result does not matter: a pipe too full to take the byte already holds others that
        // will wake the waiter.
        [[maybe_unused]] const auto written = ::write(_wakeWrite, &byte, 1);
    }
}

} // namespace Cloud
