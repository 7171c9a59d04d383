/*
 * Runs a throwaway PostgreSQL server on the loopback interface and hands out connection strings to
 * new databases on it. Start builds the data folder with initdb, launches the server with pg_ctl,
 * and leaves the password and port in files; Attach reads those files to join a server started
 * earlier. Shared tries Attach first, then Start, and keeps the outcome for the whole process.
 * Only a server object made by Start stops the server and deletes its folder when destroyed.
 */
#include "tests/support/PostgresTestServer.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>

#include <libpq-fe.h>

namespace CloudTest {

namespace {

// The unprivileged user that scripts/setup makes for running test servers under root.
const char* const ServerUser = "sprout-postgres";
const char* const Superuser = "sprout_root";

// Lowercase letters and digits need no quoting, so the result can go as it is into a connection
// URL or an SQL name.
std::string RandomText(std::size_t length)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string text;
    // The array holds 36 characters and a closing null; taking one off its size keeps the index
    // between 0 and 35.
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(letters[device() % (sizeof letters - 1)]);
    return text;
}

// The folder of Debian's newest server binaries, or SPROUT_POSTGRES_BIN.
std::filesystem::path BinaryFolder()
{
    // The chosen folder is used without checking that the programs are in it; an empty value makes
    // Installed() false.
    if (const char* chosen = std::getenv("SPROUT_POSTGRES_BIN"))
        return chosen;
    std::filesystem::path best;
    int bestVersion = 0;
    // With an error code, a missing folder gives an empty loop instead of an exception, and the
    // result stays empty.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        // Versions are compared as numbers, so 15 beats 9, which text order would reverse. A name
        // that does not start with a number counts as 0 and is passed over.
        const int version = std::atoi(entry.path().filename().c_str());
        if (version > bestVersion && std::filesystem::exists(entry.path() / "bin" / "initdb") &&
            std::filesystem::exists(entry.path() / "bin" / "pg_ctl")) {
            bestVersion = version;
            best = entry.path() / "bin";
        }
    }
    return best;
}

// Binding with the port left at zero makes the kernel pick an unused one, which getsockname reads
// back. Gives 0 if either call fails.
int FreePort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

// Runs a server program, as the server user under root; its output goes to `why` on failure.
bool RunTool(const std::filesystem::path& program, const QStringList& arguments, std::string& why)
{
    QProcess process;
    if (::geteuid() == 0) {
        process.setProgram("runuser");
        process.setArguments(QStringList{"-u", ServerUser, "--", QString::fromStdString(program.string())} + arguments);
    } else {
        process.setProgram(QString::fromStdString(program.string()));
        process.setArguments(arguments);
    }
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    // The wait fails both when the program cannot start and when it runs past 60 seconds. A crash
    // has to be checked separately, because the exit code means nothing after one.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        why = program.filename().string() + " failed: " + process.readAll().toStdString();
        return false;
    }
    return true;
}

void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// Gives the first line only, without its line break, and an empty string when the file cannot be
// read.
std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    return text;
}

} // namespace

// Opens a connection for this one call and returns the error text, empty on success. `value` gets
// the first column of the first row and is left untouched when there are no rows.
std::string RunSql(const std::string& conninfo, const std::string& sql, std::string* value)
{
    PGconn* connection = PQconnectdb(conninfo.c_str());
    std::string error;
    if (PQstatus(connection) != CONNECTION_OK) {
        error = PQerrorMessage(connection);
    } else {
        PGresult* result = PQexec(connection, sql.c_str());
        if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK)
            error = PQresultErrorMessage(result);
        else if (value && PQntuples(result) > 0 && PQnfields(result) > 0)
            *value = PQgetvalue(result, 0, 0);
        PQclear(result);
    }
    // A connection object must be released even when connecting failed. The error text was copied
    // before this, since libpq frees its own message here.
    PQfinish(connection);
    return error;
}

// Replaces what stands between the scheme and the @ sign. With the scheme postgresql, the mark is
// found at 10 and start is 13, so a:b@host/db after it becomes r:p@host/db. The role and password
// are not escaped.
std::string ConnectionAs(const std::string& conninfo, const std::string& role, const std::string& password)
{
    const std::size_t start = conninfo.find("://") + 3;
    return conninfo.substr(0, start) + role + ":" + password + conninfo.substr(conninfo.find('@', start));
}

bool PostgresTestServer::Installed() { return !BinaryFolder().empty(); }

PostgresTestServer* PostgresTestServer::Shared(const std::filesystem::path& folder, std::string& why)
{
    static std::string failure;
    // The initialiser runs once, on the first call, so folders passed later have no effect and a
    // failed start is not tried again. A server started here is stopped when the process exits
    // normally.
    static std::unique_ptr<PostgresTestServer> server = [&folder] {
        std::unique_ptr<PostgresTestServer> made = folder.empty() ? nullptr : Attach(folder, failure);
        if (!made)
            made = Start(std::filesystem::temp_directory_path() / ("sprout-postgres-" + RandomText(12)), failure);
        return made;
    }();
    // This text can be set even when a server is returned, as when Attach fails and Start then
    // succeeds; the pointer tells success.
    why = failure;
    return server.get();
}

std::unique_ptr<PostgresTestServer> PostgresTestServer::Start(const std::filesystem::path& folder, std::string& why,
                                                             int maxConnections)
{
    const std::filesystem::path binaries = BinaryFolder();
    if (binaries.empty()) {
        why = "the PostgreSQL server binaries are not installed (scripts/setup installs them)";
        return nullptr;
    }
    // PostgreSQL refuses to run as root, so this is checked before anything is created.
    if (::geteuid() == 0 && !::getpwnam(ServerUser)) {
        why = std::string("the user ") + ServerUser + " that runs test servers under root is missing: run scripts/setup";
        return nullptr;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string password = RandomText(24);
    WriteText(folder / "password", password);
    // The superuser's password and the server's socket are for this user (and root) only.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    std::filesystem::permissions(folder / "password",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
    // The tools run as the server user, who must own the folder to create the data in it and to
    // read the password file.
    if (::geteuid() == 0) {
        const passwd* user = ::getpwnam(ServerUser);
        if (::chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0 ||
            ::chown((folder / "password").c_str(), user->pw_uid, user->pw_gid) != 0) {
            why = "cannot hand the server folder to " + std::string(ServerUser);
            return nullptr;
        }
    }
    const QString data = QString::fromStdString((folder / "data").string());
    // Connections through the local socket need no password, while those over TCP, which
    // ConnectionString describes, must give one.
    if (!RunTool(binaries / "initdb",
                 {"-D", data, "-U", Superuser, "--pwfile", QString::fromStdString((folder / "password").string()),
                  "--auth-local=trust", "--auth-host=scram-sha-256", "-E", "UTF8", "--locale=C", "-N"},
                 why))
        return nullptr;
    // A port found free can be taken by someone else before the server binds it: try a few.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int port = FreePort();
        // Turning off the disk syncs trades crash recovery for speed, which suits data that is
        // deleted on stop.
        const QString options = QString("-p %1 -c listen_addresses=127.0.0.1 -k %2 -c fsync=off "
                                        "-c synchronous_commit=off -c full_page_writes=off -c max_connections=%3")
                                    .arg(port)
                                    .arg(QString::fromStdString(folder.string()))
                                    .arg(maxConnections);
        if (RunTool(binaries / "pg_ctl",
                    {"-D", data, "-l", QString::fromStdString((folder / "log").string()), "-w", "-o", options, "start"},
                    why)) {
            // pg_ctl was told to wait for startup, so the port is written only once the server is
            // up.
            WriteText(folder / "port", std::to_string(port));
            return std::unique_ptr<PostgresTestServer>(new PostgresTestServer(folder, port, password, true));
        }
    }
    return nullptr;
}

std::unique_ptr<PostgresTestServer> PostgresTestServer::Attach(const std::filesystem::path& folder, std::string& why)
{
    // A missing or empty port file reads as 0, which means no server. No connection is tried here.
    const int port = std::atoi(ReadText(folder / "port").c_str());
    if (port <= 0) {
        why = "no test server runs in " + folder.string();
        return nullptr;
    }
    return std::unique_ptr<PostgresTestServer>(new PostgresTestServer(folder, port, ReadText(folder / "password"), false));
}

bool PostgresTestServer::Stop(const std::filesystem::path& folder, std::string& why)
{
    bool ok = true;
    // Without this file there is no running server to stop, and only the folder is removed. The
    // immediate mode skips a clean shutdown, as the data is deleted next anyway.
    if (std::filesystem::exists(folder / "data" / "postmaster.pid"))
        ok = RunTool(BinaryFolder() / "pg_ctl",
                     {"-D", QString::fromStdString((folder / "data").string()), "-m", "immediate", "-w", "stop"}, why);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    // Tells whether the server stopped; an error in deleting the folder is not reported.
    return ok;
}

PostgresTestServer::~PostgresTestServer()
{
    if (_owned) {
        std::string ignored;
        Stop(_folder, ignored);
    }
}

std::string PostgresTestServer::CreateDatabase(std::string& why)
{
    const std::string name = "sprout_" + RandomText(12);
    // Connects to the postgres database that initdb creates, because the new one does not exist
    // yet.
    why = RunSql(AdminConnectionString("postgres"), "CREATE DATABASE " + name);
    if (!why.empty())
        return {};
    return AdminConnectionString(name);
}

std::string PostgresTestServer::ConnectionString(const std::string& database, const std::string& role,
                                                 const std::string& password) const
{
    return "postgresql://" + role + ":" + password + "@127.0.0.1:" + std::to_string(_port) + "/" + database;
}

std::string PostgresTestServer::AdminConnectionString(const std::string& database) const
{
    return ConnectionString(database, Superuser, _password);
}

} // namespace CloudTest
