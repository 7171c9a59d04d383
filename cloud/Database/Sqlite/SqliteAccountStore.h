/*
 * Declares the SQLite form of AccountStore. The store takes over an opened connection and keeps it
 * for its whole life, and its methods report database errors through Outcome.
 */
#pragma once

#include <memory>

#include "cloud/Auth/AccountStore.h"

namespace Cloud {

class SqliteConnection;

// Accounts, sessions and reset tokens in the tables of the Sprout SQLite file.
class SqliteAccountStore final : public AccountStore {
public:
    explicit SqliteAccountStore(std::unique_ptr<SqliteConnection> connection);
    // Defined in the source file, because destroying _impl needs the complete Impl.
    ~SqliteAccountStore() override;

    Outcome<std::optional<AccountRecord>> FindByEmail(const std::string& emailKey) override;
    Outcome<std::optional<AccountRecord>> FindById(const std::string& userId) override;
    // False means that the email key is taken; a failure means that the database refused.
    Outcome<bool> Insert(const AccountRecord& account, const std::string& sessionTokenHash) override;
    Outcome<void> UpdatePasswordHash(const std::string& userId, const std::string& passwordHash,
                                     const std::string& keptSessionHash) override;
    Outcome<void> Delete(const std::string& userId) override;
    Outcome<void> AddSession(const std::string& tokenHash, const std::string& userId) override;
    Outcome<std::optional<std::string>> FindSession(const std::string& tokenHash) override;
    Outcome<void> RemoveSession(const std::string& tokenHash) override;
    Outcome<void> AddResetToken(const std::string& tokenHash, const std::string& userId, Timestamp expiresAt) override;
    Outcome<std::optional<std::string>> ConsumeResetToken(const std::string& tokenHash, Timestamp now) override;

private:
    // Keeps the Qt Sql types out of this header, so files that include it need not see them.
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Cloud
