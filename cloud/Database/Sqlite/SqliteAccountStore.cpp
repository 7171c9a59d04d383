/*
 * Keeps accounts, sessions and password reset tokens in three SQLite tables, using bound
 * statements on one connection that the store owns. Public methods go through Impl: Run prepares,
 * binds and executes, Do adds the error text for single writes, Find turns a row into an account,
 * and Transaction groups statements that must succeed together. A lookup that matches no row is a
 * success with an empty result, while a database error is a failure. The tables must already
 * exist, which SqliteConnection::Open sees to.
 */
#include "cloud/Database/Sqlite/SqliteAccountStore.h"

#include <functional>
#include <initializer_list>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "cloud/Database/Sqlite/SqliteConnection.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Times are bound as 64-bit integers of microseconds, the form in which the SQL compares
// expires_at and ConsumeResetToken reads it back.
QVariant Micros(Timestamp time) { return QVariant(static_cast<qlonglong>(time.Microseconds())); }

} // namespace

// Owns the connection and keeps a Qt handle to it. Qt ties a connection to one thread, so calls on
// the store must stay on that thread too.
struct SqliteAccountStore::Impl {
    std::unique_ptr<SqliteConnection> connection;
    QSqlDatabase database;

    // Runs one fixed statement with bound parameters; the query is left before its first row.
    Outcome<void> Run(QSqlQuery& query, const char* sql, std::initializer_list<QVariant> parameters)
    {
        // A default-made QSqlQuery does not belong to this store's named connection, so it is
        // replaced by one that does. Rows still held from a previous statement are dropped here.
        query = QSqlQuery(database);
        if (!query.prepare(sql))
            return Outcome<void>::Failure(query.lastError().text().toStdString());
        int position = 0;
        // Positions count from 0 in list order, so the list must follow the question marks: in
        // Insert's first write, the user id goes to 0 and the creation time to 4.
        for (const QVariant& parameter : parameters)
            query.bindValue(position++, parameter);
        if (!query.exec())
            return Outcome<void>::Failure(query.lastError().text().toStdString());
        return Outcome<void>::Success();
    }

    // For single writes that return no rows. The text in `what` completes a sentence: "delete the
    // account" gives "Cannot delete the account: " followed by the database's own message.
    Outcome<void> Do(const char* what, const char* sql, std::initializer_list<QVariant> parameters)
    {
        QSqlQuery query;
        Outcome<void> done = Run(query, sql, parameters);
        if (!done.Ok())
            return Outcome<void>::Failure(std::string("Cannot ") + what + ": " + done.Error());
        return done;
    }

    // Runs the steps in one immediate transaction, so that no other process comes between them:
    // committed when they succeed with true, rolled back otherwise.
    Outcome<bool> Transaction(const char* what, const std::function<Outcome<bool>()>& steps)
    {
        QSqlQuery query;
        if (Outcome<void> begun = Run(query, "BEGIN IMMEDIATE", {}); !begun.Ok())
            return Outcome<bool>::Failure(std::string("Cannot ") + what + ": " + begun.Error());
        Outcome<bool> done = steps();
        Outcome<void> committed = Outcome<void>::Success();
        // A false result, such as Insert finding the email key taken, is not committed: it is
        // rolled back and still returned as a success that carries false.
        if (done.Ok() && done.Result())
            committed = Run(query, "COMMIT", {});
        // A COMMIT that fails can leave the transaction open, and the next BEGIN on this
        // connection would then be refused, so that case is rolled back too. A failing rollback is
        // only logged, so the caller still gets the error that came first.
        if (!done.Ok() || !done.Result() || !committed.Ok()) {
            QSqlQuery rollback;
            if (Outcome<void> undone = Run(rollback, "ROLLBACK", {}); !undone.Ok())
                Engine::Log::Warning("Cannot roll back the accounts: " + undone.Error());
        }
        if (!done.Ok())
            return Outcome<bool>::Failure(std::string("Cannot ") + what + ": " + done.Error());
        if (!committed.Ok())
            return Outcome<bool>::Failure(std::string("Cannot ") + what + ": " + committed.Error());
        return done;
    }

    // The SQL must take one text parameter and select its columns in the order of AccountRecord's
    // fields, because they are filled by position: 0 is user_id, 3 is password_hash.
    Outcome<std::optional<AccountRecord>> Find(const char* sql, const std::string& key)
    {
        QSqlQuery query;
        if (Outcome<void> read = Run(query, sql, {Q(key)}); !read.Ok())
            return Outcome<std::optional<AccountRecord>>::Failure("Cannot read the accounts: " + read.Error());
        if (!query.next())
            return Outcome<std::optional<AccountRecord>>::Success(std::nullopt);
        return Outcome<std::optional<AccountRecord>>::Success(AccountRecord{
            query.value(0).toString().toStdString(), query.value(1).toString().toStdString(),
            query.value(2).toString().toStdString(), query.value(3).toString().toStdString()});
    }
};

SqliteAccountStore::SqliteAccountStore(std::unique_ptr<SqliteConnection> connection) : _impl(std::make_unique<Impl>())
{
    // The name must be read before the connection is moved away on the next line. The false asks
    // Qt for the handle without opening it, since SqliteConnection::Open has done that.
    _impl->database = QSqlDatabase::database(Q(connection->Name()), false);
    _impl->connection = std::move(connection);
}

// The handle is let go before the connection is destroyed: the connection's destructor removes the
// Qt connection by name, and Qt complains if a copy of the handle is still in use.
SqliteAccountStore::~SqliteAccountStore() { _impl->database = QSqlDatabase(); }

Outcome<std::optional<AccountRecord>> SqliteAccountStore::FindByEmail(const std::string& emailKey)
{
    return _impl->Find("SELECT user_id, email, email_key, password_hash FROM accounts WHERE email_key = ?", emailKey);
}

Outcome<std::optional<AccountRecord>> SqliteAccountStore::FindById(const std::string& userId)
{
    return _impl->Find("SELECT user_id, email, email_key, password_hash FROM accounts WHERE user_id = ?", userId);
}

// Gives false only when the email key is taken. A clash of user id or token hash breaks a primary
// key and comes back as a failure, with neither row kept.
Outcome<bool> SqliteAccountStore::Insert(const AccountRecord& account, const std::string& sessionTokenHash)
{
    // The check and the insert are one transaction, so two processes cannot both take an address.
    return _impl->Transaction("create the account", [&]() -> Outcome<bool> {
        QSqlQuery query;
        if (Outcome<void> read = _impl->Run(query, "SELECT 1 FROM accounts WHERE email_key = ?", {Q(account.EmailKey)});
            !read.Ok())
            return read.Forward();
        if (query.next())
            return Outcome<bool>::Success(false);
        const QVariant now = Micros(Timestamp::Now());
        // The account row goes in first because the session's user_id refers to it, and foreign
        // keys are enforced on this connection.
        Outcome<void> written = _impl->Run(query,
                                           "INSERT INTO accounts(user_id, email, email_key, password_hash, created_at)"
                                           " VALUES(?, ?, ?, ?, ?)",
                                           {Q(account.UserId), Q(account.Email), Q(account.EmailKey),
                                            Q(account.PasswordHash), now});
        if (written.Ok())
            written = _impl->Run(query, "INSERT INTO sessions(token_hash, user_id, created_at) VALUES(?, ?, ?)",
                                 {Q(sessionTokenHash), Q(account.UserId), now});
        if (!written.Ok())
            return written.Forward();
        return Outcome<bool>::Success(true);
    });
}

// Sets the hash, ends the user's other sessions and drops all their reset tokens, or does none of
// it. With sessions A, B and C and B kept, A and C are deleted.
Outcome<void> SqliteAccountStore::UpdatePasswordHash(const std::string& userId, const std::string& passwordHash,
                                                     const std::string& keptSessionHash)
{
    Outcome<bool> changed = _impl->Transaction("change the password", [&]() -> Outcome<bool> {
        QSqlQuery query;
        Outcome<void> step =
            _impl->Run(query, "UPDATE accounts SET password_hash = ? WHERE user_id = ?", {Q(passwordHash), Q(userId)});
        if (step.Ok())
            step = _impl->Run(query, "DELETE FROM sessions WHERE user_id = ? AND token_hash <> ?",
                              {Q(userId), Q(keptSessionHash)});
        if (step.Ok())
            step = _impl->Run(query, "DELETE FROM password_resets WHERE user_id = ?", {Q(userId)});
        if (!step.Ok())
            return step.Forward();
        return Outcome<bool>::Success(true);
    });
    if (!changed.Ok())
        return changed.Forward();
    return Outcome<void>::Success();
}

// The cascade works only while foreign keys are switched on, a per-connection setting that
// SqliteConnection::Open makes. Deleting an unknown id changes nothing and succeeds.
Outcome<void> SqliteAccountStore::Delete(const std::string& userId)
{
    // Sessions and reset tokens go with the account (foreign keys with cascade).
    return _impl->Do("delete the account", "DELETE FROM accounts WHERE user_id = ?", {Q(userId)});
}

// The account must exist and the token hash must be new, otherwise the foreign key or the primary
// key makes this a failure.
Outcome<void> SqliteAccountStore::AddSession(const std::string& tokenHash, const std::string& userId)
{
    return _impl->Do("record the session", "INSERT INTO sessions(token_hash, user_id, created_at) VALUES(?, ?, ?)",
                     {Q(tokenHash), Q(userId), Micros(Timestamp::Now())});
}

// An unknown token gives an empty optional, so callers can tell "no such session" from a database
// that could not be read.
Outcome<std::optional<std::string>> SqliteAccountStore::FindSession(const std::string& tokenHash)
{
    QSqlQuery query;
    if (Outcome<void> read = _impl->Run(query, "SELECT user_id FROM sessions WHERE token_hash = ?", {Q(tokenHash)});
        !read.Ok())
        return Outcome<std::optional<std::string>>::Failure("Cannot read the session: " + read.Error());
    if (!query.next())
        return Outcome<std::optional<std::string>>::Success(std::nullopt);
    return Outcome<std::optional<std::string>>::Success(query.value(0).toString().toStdString());
}

// Ending a session that is already gone matches no row and still succeeds, so repeating the call
// does no harm.
Outcome<void> SqliteAccountStore::RemoveSession(const std::string& tokenHash)
{
    return _impl->Do("end the session", "DELETE FROM sessions WHERE token_hash = ?", {Q(tokenHash)});
}

Outcome<void> SqliteAccountStore::AddResetToken(const std::string& tokenHash, const std::string& userId,
                                                Timestamp expiresAt)
{
    // Expired tokens are of no use to anyone: they go when a new one is made.
    Outcome<void> cleared = _impl->Do("record the reset token", "DELETE FROM password_resets WHERE expires_at <= ?",
                                      {Micros(Timestamp::Now())});
    if (!cleared.Ok())
        return cleared;
    // This is a separate transaction from the clean-up above. If it fails, the expired rows stay
    // deleted, which costs nothing as ConsumeResetToken turns expired tokens down anyway.
    return _impl->Do("record the reset token",
                     "INSERT INTO password_resets(token_hash, user_id, expires_at) VALUES(?, ?, ?)",
                     {Q(tokenHash), Q(userId), Micros(expiresAt)});
}

// Reading and deleting are one statement, so when two processes present the same token at once,
// only one of them gets the user id. A second try finds no row.
Outcome<std::optional<std::string>> SqliteAccountStore::ConsumeResetToken(const std::string& tokenHash, Timestamp now)
{
    QSqlQuery query;
    if (Outcome<void> read = _impl->Run(query, "DELETE FROM password_resets WHERE token_hash = ? RETURNING user_id, expires_at",
                                        {Q(tokenHash)});
        !read.Ok())
        return Outcome<std::optional<std::string>>::Failure("Cannot read the reset token: " + read.Error());
    // An expired token has been deleted by now as well, but yields no user. The bound is
    // exclusive: with expires_at 1000, a `now` of 999 is accepted and 1000 is not, matching the <=
    // in AddResetToken.
    if (!query.next() || query.value(1).toLongLong() <= now.Microseconds())
        return Outcome<std::optional<std::string>>::Success(std::nullopt);
    return Outcome<std::optional<std::string>>::Success(query.value(0).toString().toStdString());
}

} // namespace Cloud
