#pragma once

#include <libpq-fe.h>

#include <string>

// What the benchmarks on a PostgreSQL server share: statements run outside the clients, and the
// connection texts of other roles.
namespace Bench {

// Runs SQL on a connection of its own; the error, or empty.
inline std::string RunSql(const std::string& conninfo, const std::string& sql)
{
    PGconn* connection = PQconnectdb(conninfo.c_str());
    std::string error;
    if (PQstatus(connection) != CONNECTION_OK) {
        error = PQerrorMessage(connection);
    } else {
        PGresult* result = PQexec(connection, sql.c_str());
        if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK)
            error = PQresultErrorMessage(result);
        PQclear(result);
    }
    PQfinish(connection);
    return error;
}

// The connection text "postgresql://USER:PASSWORD@HOST..." with another role and its password.
inline std::string ConnectionAs(const std::string& conninfo, const std::string& role, const std::string& password)
{
    const std::size_t start = conninfo.find("://") + 3;
    return conninfo.substr(0, start) + role + ":" + password + conninfo.substr(conninfo.find('@', start));
}

} // namespace Bench
