#include "cloud/Database/Sqlite/SqliteAccountStore.h"

#include <initializer_list>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "cloud/Database/Sqlite/SqliteConnection.h"

namespace Cloud {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QVariant Micros(Timestamp time) { return QVariant(static_cast<qlonglong>(time.Microseconds())); }

} // namespace

struct SqliteAccountStore::Impl {
    std::unique_ptr<SqliteConnection> connection;
    QSqlDatabase database;

    // Runs one fixed statement with bound parameters; the query is left on its first row, if any.
    bool Run(QSqlQuery& query, const char* sql, std::initializer_list<QVariant> parameters, std::string& error)
    {
        query = QSqlQuery(database);
        if (!query.prepare(sql)) {
            error = query.lastError().text().toStdString();
            return false;
        }
        int position = 0;
        for (const QVariant& parameter : parameters)
            query.bindValue(position++, parameter);
        if (!query.exec()) {
            error = query.lastError().text().toStdString();
            return false;
        }
        return true;
    }

    Outcome<void> Do(const char* what, const char* sql, std::initializer_list<QVariant> parameters)
    {
        QSqlQuery query;
        std::string error;
        if (!Run(query, sql, parameters, error))
            return Outcome<void>::Failure(std::string("Cannot ") + what + ": " + error);
        return Outcome<void>::Success();
    }

    Outcome<std::optional<AccountRecord>> Find(const char* sql, const std::string& key)
    {
        QSqlQuery query;
        std::string error;
        if (!Run(query, sql, {Q(key)}, error))
            return Outcome<std::optional<AccountRecord>>::Failure("Cannot read the accounts: " + error);
        if (!query.next())
            return Outcome<std::optional<AccountRecord>>::Success(std::nullopt);
        return Outcome<std::optional<AccountRecord>>::Success(AccountRecord{
            query.value(0).toString().toStdString(), query.value(1).toString().toStdString(),
            query.value(2).toString().toStdString(), query.value(3).toString().toStdString()});
    }
};

SqliteAccountStore::SqliteAccountStore(std::unique_ptr<SqliteConnection> connection) : _impl(std::make_unique<Impl>())
{
    _impl->database = QSqlDatabase::database(Q(connection->Name()), false);
    _impl->connection = std::move(connection);
}

SqliteAccountStore::~SqliteAccountStore() { _impl->database = QSqlDatabase(); }

Outcome<std::optional<AccountRecord>> SqliteAccountStore::FindByEmail(const std::string& emailKey)
{
    return _impl->Find("SELECT user_id, email, email_key, password_hash FROM accounts WHERE email_key = ?", emailKey);
}

Outcome<std::optional<AccountRecord>> SqliteAccountStore::FindById(const std::string& userId)
{
    return _impl->Find("SELECT user_id, email, email_key, password_hash FROM accounts WHERE user_id = ?", userId);
}

Outcome<bool> SqliteAccountStore::Insert(const AccountRecord& account)
{
    QSqlQuery query;
    std::string error;
    // The check and the insert are one transaction, so two processes cannot both take an address.
    if (!_impl->Run(query, "BEGIN IMMEDIATE", {}, error))
        return Outcome<bool>::Failure("Cannot create the account: " + error);
    bool ok = _impl->Run(query, "SELECT 1 FROM accounts WHERE email_key = ?", {Q(account.EmailKey)}, error);
    const bool taken = ok && query.next();
    if (ok && !taken)
        ok = _impl->Run(query,
                        "INSERT INTO accounts(user_id, email, email_key, password_hash, created_at)"
                        " VALUES(?, ?, ?, ?, ?)",
                        {Q(account.UserId), Q(account.Email), Q(account.EmailKey), Q(account.PasswordHash),
                         Micros(Timestamp::Now())},
                        error);
    query = QSqlQuery();
    std::string ignored;
    if (!ok || taken) {
        _impl->Run(query, "ROLLBACK", {}, ignored);
        if (!ok)
            return Outcome<bool>::Failure("Cannot create the account: " + error);
        return Outcome<bool>::Success(false);
    }
    if (!_impl->Run(query, "COMMIT", {}, error)) {
        _impl->Run(query, "ROLLBACK", {}, ignored);
        return Outcome<bool>::Failure("Cannot create the account: " + error);
    }
    return Outcome<bool>::Success(true);
}

Outcome<void> SqliteAccountStore::UpdatePasswordHash(const std::string& userId, const std::string& passwordHash)
{
    return _impl->Do("change the password", "UPDATE accounts SET password_hash = ? WHERE user_id = ?",
                     {Q(passwordHash), Q(userId)});
}

Outcome<void> SqliteAccountStore::Delete(const std::string& userId)
{
    // Sessions and reset tokens go with the account (foreign keys with cascade).
    return _impl->Do("delete the account", "DELETE FROM accounts WHERE user_id = ?", {Q(userId)});
}

Outcome<void> SqliteAccountStore::AddSession(const std::string& tokenHash, const std::string& userId)
{
    return _impl->Do("record the session", "INSERT INTO sessions(token_hash, user_id, created_at) VALUES(?, ?, ?)",
                     {Q(tokenHash), Q(userId), Micros(Timestamp::Now())});
}

Outcome<std::optional<std::string>> SqliteAccountStore::FindSession(const std::string& tokenHash)
{
    QSqlQuery query;
    std::string error;
    if (!_impl->Run(query, "SELECT user_id FROM sessions WHERE token_hash = ?", {Q(tokenHash)}, error))
        return Outcome<std::optional<std::string>>::Failure("Cannot read the session: " + error);
    if (!query.next())
        return Outcome<std::optional<std::string>>::Success(std::nullopt);
    return Outcome<std::optional<std::string>>::Success(query.value(0).toString().toStdString());
}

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
    return _impl->Do("record the reset token",
                     "INSERT INTO password_resets(token_hash, user_id, expires_at) VALUES(?, ?, ?)",
                     {Q(tokenHash), Q(userId), Micros(expiresAt)});
}

Outcome<std::optional<std::string>> SqliteAccountStore::ConsumeResetToken(const std::string& tokenHash, Timestamp now)
{
    QSqlQuery query;
    std::string error;
    if (!_impl->Run(query, "DELETE FROM password_resets WHERE token_hash = ? RETURNING user_id, expires_at",
                    {Q(tokenHash)}, error))
        return Outcome<std::optional<std::string>>::Failure("Cannot read the reset token: " + error);
    if (!query.next() || query.value(1).toLongLong() <= now.Microseconds())
        return Outcome<std::optional<std::string>>::Success(std::nullopt);
    return Outcome<std::optional<std::string>>::Success(query.value(0).toString().toStdString());
}

} // namespace Cloud
