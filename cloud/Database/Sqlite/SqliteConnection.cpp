#include "cloud/Database/Sqlite/SqliteConnection.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include "engine/Core/Log.h"

namespace Cloud {

namespace {

// Marks the file as a Sprout store in SQLite's header ("Sprt").
constexpr qint64 ApplicationId = 0x53707274;
// 1: every top-level field of every document also had an index row; 2: documents only, found by
// their collection and id (queries filter and order the collection's documents themselves), and a
// change log numbered without a sequence table to update at every write.
constexpr int SchemaVersion = 2;

// The tables that version 2 changed, made under a name of choice.
// Every document, its fields in ValueCodec form; `path` is there to read, it takes no room.
QString DocumentsTable(const char* name)
{
    return QString("CREATE TABLE %1 ("
                   " parent TEXT NOT NULL,"
                   " id TEXT NOT NULL,"
                   " data BLOB NOT NULL,"
                   " path TEXT AS (parent || '/' || id),"
                   " UNIQUE (parent, id))")
        .arg(name);
}
// Every committed change, so that the clients of other processes find what to refresh. Pruning
// keeps the newest, so a number is never given twice.
QString ChangesTable(const char* name)
{
    return QString("CREATE TABLE %1 (seq INTEGER PRIMARY KEY, path TEXT NOT NULL)").arg(name);
}

// From version 1: documents and changes move to the tables of version 2, the field rows go.
const char* const FromVersion1[] = {
    "INSERT INTO documents_v2(parent, id, data) SELECT parent, id, data FROM documents",
    "INSERT INTO changes_v2(seq, path) SELECT seq, path FROM changes",
    "DROP TABLE document_fields",
    "DROP TABLE documents",
    "DROP TABLE changes",
    "DELETE FROM sqlite_sequence WHERE name = 'changes'",
    "ALTER TABLE documents_v2 RENAME TO documents",
    "ALTER TABLE changes_v2 RENAME TO changes",
};

const char* const Schema[] = {
    "CREATE TABLE accounts ("
    " user_id TEXT PRIMARY KEY,"
    " email TEXT NOT NULL,"
    " email_key TEXT NOT NULL UNIQUE,"
    " password_hash TEXT NOT NULL,"
    " created_at INTEGER NOT NULL)",
    "CREATE TABLE sessions ("
    " token_hash TEXT PRIMARY KEY,"
    " user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,"
    " created_at INTEGER NOT NULL)",
    "CREATE TABLE password_resets ("
    " token_hash TEXT PRIMARY KEY,"
    " user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,"
    " expires_at INTEGER NOT NULL)",
};

std::string Text(const QSqlError& error) { return error.text().toStdString(); }

// Runs a statement; its result is the first value of its first row, if any.
Outcome<QVariant> Exec(QSqlDatabase& database, const QString& sql)
{
    QSqlQuery query(database);
    if (!query.exec(sql))
        return Outcome<QVariant>::Failure(Text(query.lastError()));
    QVariant first = query.next() ? query.value(0) : QVariant();
    if (query.lastError().isValid())
        return Outcome<QVariant>::Failure(Text(query.lastError()));
    return Outcome<QVariant>::Success(std::move(first));
}

using Refusal = std::optional<SqliteConnection::Failure>;

// Creates the schema unless another process did it first.
Refusal Initialise(QSqlDatabase& database, const std::string& path)
{
    auto cannotPrepare = [&](const std::string& error) {
        return SqliteConnection::Failure{DependencyStatus::UnavailableOther,
                                         "Cannot prepare the database " + path + ": " + error};
    };
    if (Outcome<QVariant> begun = Exec(database, "BEGIN IMMEDIATE"); !begun.Ok())
        return cannotPrepare(begun.Error());
    auto rollBack = [&] {
        if (Outcome<QVariant> undone = Exec(database, "ROLLBACK"); !undone.Ok())
            Engine::Log::Warning("Cannot roll back the preparation of " + path + ": " + undone.Error());
    };
    Outcome<QVariant> id = Exec(database, "PRAGMA application_id");
    Outcome<QVariant> tables = id.Ok() ? Exec(database, "SELECT count(*) FROM sqlite_master") : id;
    if (!tables.Ok()) {
        rollBack();
        return cannotPrepare(tables.Error());
    }
    if (id.Result().toLongLong() == ApplicationId) {
        if (Outcome<QVariant> committed = Exec(database, "COMMIT"); !committed.Ok())
            return cannotPrepare(committed.Error());
        return std::nullopt;
    }
    if (tables.Result().toLongLong() > 0) {
        rollBack();
        return SqliteConnection::Failure{DependencyStatus::UnavailableInvalid,
                                         "The file " + path + " is not a Sprout database"};
    }
    std::vector<QString> steps{DocumentsTable("documents"), ChangesTable("changes")};
    steps.insert(steps.end(), std::begin(Schema), std::end(Schema));
    steps.push_back(QString("PRAGMA application_id = %1").arg(ApplicationId));
    steps.push_back(QString("PRAGMA user_version = %1").arg(SchemaVersion));
    steps.push_back("COMMIT");
    for (const QString& step : steps) {
        if (Outcome<QVariant> done = Exec(database, step); !done.Ok()) {
            rollBack();
            return cannotPrepare(done.Error());
        }
    }
    return std::nullopt;
}

// Brings a file of an earlier version to this one, unless another process did it first.
Refusal Migrate(QSqlDatabase& database, const std::string& path)
{
    auto cannotMigrate = [&](const std::string& error) {
        return SqliteConnection::Failure{DependencyStatus::UnavailableOther,
                                         "Cannot bring the database " + path + " up to date: " + error};
    };
    if (Outcome<QVariant> begun = Exec(database, "BEGIN IMMEDIATE"); !begun.Ok())
        return cannotMigrate(begun.Error());
    Outcome<QVariant> version = Exec(database, "PRAGMA user_version");
    std::vector<QString> steps;
    if (version.Ok() && version.Result().toInt() == 1) {
        steps.push_back(DocumentsTable("documents_v2"));
        steps.push_back(ChangesTable("changes_v2"));
        steps.insert(steps.end(), std::begin(FromVersion1), std::end(FromVersion1));
        steps.push_back(QString("PRAGMA user_version = %1").arg(SchemaVersion));
    }
    steps.push_back("COMMIT");
    Outcome<QVariant> done = version;
    for (auto step = steps.begin(); done.Ok() && step != steps.end(); ++step)
        done = Exec(database, *step);
    if (done.Ok()) {
        if (steps.size() > 1)
            Engine::Log::Info("The database " + path + " was brought up to version " + std::to_string(SchemaVersion));
        return std::nullopt;
    }
    if (Outcome<QVariant> undone = Exec(database, "ROLLBACK"); !undone.Ok())
        Engine::Log::Warning("Cannot roll back the update of " + path + ": " + undone.Error());
    return cannotMigrate(done.Error());
}

// Switching a fresh file to write-ahead logging needs a moment alone with it; another process
// opening the same fresh file at once makes it wait.
Outcome<void> UseWriteAheadLog(QSqlDatabase& database, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        Outcome<QVariant> switched = Exec(database, "PRAGMA journal_mode = WAL");
        if (switched.Ok())
            return Outcome<void>::Success();
        if (std::chrono::steady_clock::now() > deadline)
            return switched.Forward();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Refusal Prepare(QSqlDatabase& database, const std::string& path, std::chrono::milliseconds patience)
{
    auto unusable = [&](const std::string& error) {
        return SqliteConnection::Failure{DependencyStatus::UnavailableInvalid,
                                         "The file " + path + " is not a usable database: " + error};
    };
    // The header and the tables are read in one transaction: our schema and our mark are written
    // together, so a file with tables and no mark is another program's, and is left as it is.
    if (Outcome<QVariant> begun = Exec(database, "BEGIN"); !begun.Ok())
        return unusable(begun.Error());
    Outcome<QVariant> id = Exec(database, "PRAGMA application_id");
    Outcome<QVariant> tables = id.Ok() ? Exec(database, "SELECT count(*) FROM sqlite_master") : id;
    Outcome<QVariant> version = tables.Ok() ? Exec(database, "PRAGMA user_version") : tables;
    if (Outcome<QVariant> ended = Exec(database, "COMMIT"); !ended.Ok())
        Engine::Log::Warning("Cannot end the first read of " + path + ": " + ended.Error());
    if (!version.Ok())
        return unusable(version.Error());
    const bool ours = id.Result().toLongLong() == ApplicationId;
    if (!ours && (id.Result().toLongLong() != 0 || tables.Result().toLongLong() > 0))
        return SqliteConnection::Failure{DependencyStatus::UnavailableInvalid,
                                         "The file " + path + " is not a Sprout database"};
    if (ours && version.Result().toInt() > SchemaVersion)
        return SqliteConnection::Failure{DependencyStatus::UnavailableInvalid,
                                         "The database " + path + " was written by a newer version of Sprout"};
    // A teacher's whole tree is read at once: map the file rather than copy it in read calls.
    for (const char* setting : {"PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON", "PRAGMA mmap_size = 268435456"}) {
        if (Outcome<QVariant> set = Exec(database, setting); !set.Ok())
            return unusable(set.Error());
    }
    if (ours)
        return version.Result().toInt() < SchemaVersion ? Migrate(database, path) : std::nullopt;
    if (Outcome<void> logged = UseWriteAheadLog(database, patience); !logged.Ok())
        return unusable(logged.Error());
    return Initialise(database, path);
}

// Waits for another connection's lock in short naps rather than SQLite's own back-off, whose
// naps grow to 100 ms: a write of a few milliseconds would keep its waiters many times longer.
// A connection waits for one lock at a time, on its own thread.
int WaitForLock(void* patience, int attempt)
{
    thread_local std::chrono::steady_clock::time_point started;
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0)
        started = now;
    if (now - started > std::chrono::milliseconds(reinterpret_cast<std::intptr_t>(patience)))
        return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(attempt < 100 ? 50 : 500));
    return 1;
}

void WaitInShortNaps(const QSqlDatabase& database, std::chrono::milliseconds patience)
{
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0) {
        Engine::Log::Warning("The SQLite driver gives no handle: writes wait for locks in SQLite's own way");
        return;
    }
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    sqlite3_busy_handler(connection, &WaitForLock, reinterpret_cast<void*>(static_cast<std::intptr_t>(patience.count())));
}

// SQLite needs to write beside its file (the write-ahead log and its index) even to read it: a
// folder or a file it may not write is a matter of permissions, not of a damaged file.
Refusal CheckWritable(const QFileInfo& file, const std::string& path)
{
    const QFileInfo folder(file.absolutePath());
    if (folder.isWritable() && (!file.exists() || file.isWritable()))
        return std::nullopt;
    return SqliteConnection::Failure{DependencyStatus::UnavailableOther,
                                     "No permission to write the database " + path + " or its folder"};
}

} // namespace

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::string& path, std::chrono::milliseconds busyTimeout,
                                                         Failure& failure)
{
    if (!QSqlDatabase::isDriverAvailable("QSQLITE")) {
        failure = {DependencyStatus::UnavailableMissing, "The SQLite driver of Qt Sql is not installed"};
        return nullptr;
    }
    if (path.empty()) {
        failure = {DependencyStatus::UnavailableOther, "No database file was given"};
        return nullptr;
    }
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    // A folder that is not there is most likely a mistyped path: making it would hand the users an
    // empty database, where every account and class code looks wrong.
    if (!QFileInfo(info.absolutePath()).isDir()) {
        failure = {DependencyStatus::UnavailableOther,
                   "The folder " + info.absolutePath().toStdString() + " of the database does not exist"};
        return nullptr;
    }

    if (Refusal refused = CheckWritable(info, path)) {
        failure = *refused;
        return nullptr;
    }

    static std::atomic<unsigned long long> counter = 0;
    const std::string name = "sprout-cloud-" + std::to_string(++counter);
    bool opened = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", QString::fromStdString(name));
        database.setDatabaseName(file);
        database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout.count()));
        const bool open = database.open();
        if (open)
            WaitInShortNaps(database, busyTimeout);
        if (!open)
            failure = {DependencyStatus::UnavailableOther,
                       "Cannot open the database " + path + ": " + Text(database.lastError())};
        else if (Refusal refused = Prepare(database, path, busyTimeout))
            failure = *refused;
        else
            opened = true;
        if (!opened)
            database.close();
    }
    if (!opened) {
        QSqlDatabase::removeDatabase(QString::fromStdString(name));
        return nullptr;
    }
    return std::unique_ptr<SqliteConnection>(new SqliteConnection(name, path));
}

SqliteConnection::~SqliteConnection()
{
    {
        QSqlDatabase database = QSqlDatabase::database(QString::fromStdString(_name), false);
        database.close();
    }
    QSqlDatabase::removeDatabase(QString::fromStdString(_name));
}

} // namespace Cloud
