// The libpq functions the server's client calls, as functions of the program's own that open
// libpq at the first call: a device that never talks to a PostgreSQL server never loads it (nor
// Kerberos, LDAP and TLS under it). A libpq function used elsewhere and not listed here links
// against libpq itself, which then loads at start again (the link drops libpq only while this
// list covers every call).

#include <libpq-fe.h>

#include "cloud/Platform/SharedLibrary.h"

namespace {

Cloud::SharedLibrary& Libpq()
{
    static Cloud::SharedLibrary library("libpq.so.5");
    return library;
}

} // namespace

// Opens the library: without it the connection fails as out of memory would, logged.
#define SPROUT_OPENING(name) Cloud::SharedLibrary::Typed<name>(Libpq(), #name, false)
// Reached only with a connection or a result, so the library is open.
#define SPROUT_OPEN(name) Cloud::SharedLibrary::Typed<name>(Libpq(), #name, true)

extern "C" {

PGconn* PQconnectdbParams(const char* const* keywords, const char* const* values, int expand_dbname)
{
    auto* real = SPROUT_OPENING(PQconnectdbParams);
    return real ? real(keywords, values, expand_dbname) : nullptr;
}

void PQclear(PGresult* res)
{
    if (res)
        SPROUT_OPEN(PQclear)(res);
}

void PQfreemem(void* ptr)
{
    if (ptr)
        SPROUT_OPEN(PQfreemem)(ptr);
}

void PQfinish(PGconn* conn)
{
    if (conn)
        SPROUT_OPEN(PQfinish)(conn);
}

char* PQcmdTuples(PGresult* res) { return SPROUT_OPEN(PQcmdTuples)(res); }
int PQconnectionUsedPassword(const PGconn* conn) { return SPROUT_OPEN(PQconnectionUsedPassword)(conn); }
int PQconsumeInput(PGconn* conn) { return SPROUT_OPEN(PQconsumeInput)(conn); }
char* PQencryptPasswordConn(PGconn* conn, const char* passwd, const char* user, const char* algorithm)
{
    return SPROUT_OPEN(PQencryptPasswordConn)(conn, passwd, user, algorithm);
}
char* PQerrorMessage(const PGconn* conn) { return SPROUT_OPEN(PQerrorMessage)(conn); }
PGresult* PQexec(PGconn* conn, const char* query) { return SPROUT_OPEN(PQexec)(conn, query); }
PGresult* PQexecParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes, const char* const* paramValues,
                       const int* paramLengths, const int* paramFormats, int resultFormat)
{
    return SPROUT_OPEN(PQexecParams)(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat);
}
PGresult* PQexecPrepared(PGconn* conn, const char* stmtName, int nParams, const char* const* paramValues, const int* paramLengths,
                         const int* paramFormats, int resultFormat)
{
    return SPROUT_OPEN(PQexecPrepared)(conn, stmtName, nParams, paramValues, paramLengths, paramFormats, resultFormat);
}
int PQgetisnull(const PGresult* res, int tup_num, int field_num) { return SPROUT_OPEN(PQgetisnull)(res, tup_num, field_num); }
int PQgetlength(const PGresult* res, int tup_num, int field_num) { return SPROUT_OPEN(PQgetlength)(res, tup_num, field_num); }
char* PQgetvalue(const PGresult* res, int tup_num, int field_num) { return SPROUT_OPEN(PQgetvalue)(res, tup_num, field_num); }
PGnotify* PQnotifies(PGconn* conn) { return SPROUT_OPEN(PQnotifies)(conn); }
int PQntuples(const PGresult* res) { return SPROUT_OPEN(PQntuples)(res); }
PGresult* PQprepare(PGconn* conn, const char* stmtName, const char* query, int nParams, const Oid* paramTypes)
{
    return SPROUT_OPEN(PQprepare)(conn, stmtName, query, nParams, paramTypes);
}
void PQreset(PGconn* conn) { SPROUT_OPEN(PQreset)(conn); }
char* PQresultErrorMessage(const PGresult* res) { return SPROUT_OPEN(PQresultErrorMessage)(res); }
ExecStatusType PQresultStatus(const PGresult* res) { return SPROUT_OPEN(PQresultStatus)(res); }
PQnoticeProcessor PQsetNoticeProcessor(PGconn* conn, PQnoticeProcessor proc, void* arg)
{
    return SPROUT_OPEN(PQsetNoticeProcessor)(conn, proc, arg);
}
int PQsocket(const PGconn* conn) { return SPROUT_OPEN(PQsocket)(conn); }
ConnStatusType PQstatus(const PGconn* conn) { return SPROUT_OPEN(PQstatus)(conn); }
PGTransactionStatusType PQtransactionStatus(const PGconn* conn) { return SPROUT_OPEN(PQtransactionStatus)(conn); }

} // extern "C"
