#include "cloud/Database/Sqlite/SqliteConnection.h"

#include <atomic>
#include <thread>

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Cloud {

namespace {

// Marks the file as a Sprout store in SQLite's header ("Sprt").
constexpr qint64 ApplicationId = 0x53707274;
constexpr int SchemaVersion = 1;

const char* const Schema[] = {
    // Every document, its fields in ValueCodec form.
    "CREATE TABLE documents ("
    " path TEXT PRIMARY KEY,"
    " parent TEXT NOT NULL,"
    " id TEXT NOT NULL,"
    " data BLOB NOT NULL)",
    "CREATE INDEX documents_by_parent ON documents(parent, id)",
    // One row per top-level field of every document, so that equality and order on any field use an
    // index. rank orders the value types (null, bool, number, timestamp, string, array, map).
    "CREATE TABLE document_fields ("
    " path TEXT NOT NULL,"
    " parent TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " rank INTEGER NOT NULL,"
    " value,"
    " PRIMARY KEY (path, name)) WITHOUT ROWID",
    "CREATE INDEX document_fields_by_value ON document_fields(parent, name, rank, value)",
    // Every committed change, so that the clients of other processes find what to refresh.
    "CREATE TABLE changes ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " path TEXT NOT NULL)",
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

bool Exec(QSqlDatabase& database, const QString& sql, std::string& error, QVariant* firstValue = nullptr)
{
    QSqlQuery query(database);
    if (!query.exec(sql)) {
        error = Text(query.lastError());
        return false;
    }
    if (firstValue)
        *firstValue = query.next() ? query.value(0) : QVariant();
    return true;
}

// Creates the schema unless another process did it first. False with `failure` on error.
bool Initialise(QSqlDatabase& database, const std::string& path, SqliteConnection::Failure& failure)
{
    std::string error;
    if (!Exec(database, "BEGIN IMMEDIATE", error)) {
        failure = {DependencyStatus::UnavailableOther, "Cannot prepare the database " + path + ": " + error};
        return false;
    }
    QVariant id;
    QVariant tables;
    bool ok = Exec(database, "PRAGMA application_id", error, &id) &&
              Exec(database, "SELECT count(*) FROM sqlite_master", error, &tables);
    if (ok && id.toLongLong() == ApplicationId) {
        Exec(database, "COMMIT", error);
        return true;
    }
    if (ok && tables.toLongLong() > 0) {
        Exec(database, "ROLLBACK", error);
        failure = {DependencyStatus::UnavailableInvalid, "The file " + path + " is not a Sprout database"};
        return false;
    }
    for (const char* statement : Schema) {
        if (ok)
            ok = Exec(database, statement, error);
    }
    ok = ok && Exec(database, QString("PRAGMA application_id = %1").arg(ApplicationId), error) &&
         Exec(database, QString("PRAGMA user_version = %1").arg(SchemaVersion), error) &&
         Exec(database, "COMMIT", error);
    if (!ok) {
        std::string ignored;
        Exec(database, "ROLLBACK", ignored);
        failure = {DependencyStatus::UnavailableOther, "Cannot prepare the database " + path + ": " + error};
    }
    return ok;
}

// Switching a fresh file to write-ahead logging needs a moment alone with it; another process
// opening the same fresh file at once makes it wait.
bool UseWriteAheadLog(QSqlDatabase& database, std::chrono::milliseconds patience, std::string& error)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!Exec(database, "PRAGMA journal_mode = WAL", error)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool Prepare(QSqlDatabase& database, const std::string& path, std::chrono::milliseconds patience,
             SqliteConnection::Failure& failure)
{
    std::string error;
    auto unusable = [&] {
        failure = {DependencyStatus::UnavailableInvalid, "The file " + path + " is not a usable database: " + error};
        return false;
    };
    // The header and the tables are read in one transaction: our schema and our mark are written
    // together, so a file with tables and no mark is another program's, and is left as it is.
    QVariant id;
    QVariant tables;
    QVariant version;
    if (!Exec(database, "BEGIN", error))
        return unusable();
    const bool read = Exec(database, "PRAGMA application_id", error, &id) &&
                      Exec(database, "SELECT count(*) FROM sqlite_master", error, &tables) &&
                      Exec(database, "PRAGMA user_version", error, &version);
    std::string ignored;
    Exec(database, "COMMIT", ignored);
    if (!read)
        return unusable();
    const bool ours = id.toLongLong() == ApplicationId;
    if (!ours && (id.toLongLong() != 0 || tables.toLongLong() > 0)) {
        failure = {DependencyStatus::UnavailableInvalid, "The file " + path + " is not a Sprout database"};
        return false;
    }
    if (ours && version.toInt() > SchemaVersion) {
        failure = {DependencyStatus::UnavailableInvalid,
                   "The database " + path + " was written by a newer version of Sprout"};
        return false;
    }
    // A teacher's whole tree is read at once: map the file rather than copy it in read calls.
    if (!Exec(database, "PRAGMA synchronous = NORMAL", error) || !Exec(database, "PRAGMA foreign_keys = ON", error) ||
        !Exec(database, "PRAGMA mmap_size = 268435456", error))
        return unusable();
    if (ours)
        return true;
    if (!UseWriteAheadLog(database, patience, error))
        return unusable();
    return Initialise(database, path, failure);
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
    if (!QDir().mkpath(info.absolutePath())) {
        failure = {DependencyStatus::UnavailableOther, "Cannot create the folder of the database " + path};
        return nullptr;
    }

    static std::atomic<unsigned long long> counter = 0;
    const std::string name = "sprout-cloud-" + std::to_string(++counter);
    bool opened = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", QString::fromStdString(name));
        database.setDatabaseName(file);
        database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout.count()));
        if (!database.open())
            failure = {DependencyStatus::UnavailableOther,
                       "Cannot open the database " + path + ": " + Text(database.lastError())};
        else
            opened = Prepare(database, path, busyTimeout, failure);
        if (!opened)
            database.close();
    }
    if (!opened) {
        QSqlDatabase::removeDatabase(QString::fromStdString(name));
        return nullptr;
    }
    return std::unique_ptr<SqliteConnection>(new SqliteConnection(name));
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
