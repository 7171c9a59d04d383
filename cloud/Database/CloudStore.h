#pragma once

#include <memory>
#include <string>

#include "cloud/Auth/Auth.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/Outcome.h"

namespace Cloud {

class Mail;
class PostgresResetMailer;

// The document database and the accounts of one store, opened from its connection text, so that
// a program chooses its store by a setting alone:
//     "sqlite:PATH" or a plain PATH          the embedded file, in a folder that exists
//     "postgresql://USER@HOST[:PORT]/DB"     a school's server (also "postgres://", with libpq's
//                                            parameters such as "?sslmode=verify-full")
struct CloudStore {
    std::shared_ptr<DatabaseBackend> Backend;
    std::unique_ptr<Database> Documents;
    std::unique_ptr<Auth> Accounts;

    static Outcome<std::shared_ptr<DatabaseBackend>> BackendFor(const std::string& connection);
    // The clients on the store; fails only when the text names no store. Whether the store can
    // serve is the clients' CheckDependencies.
    static Outcome<CloudStore> Open(const std::string& connection, std::shared_ptr<Mail> mail, AuthSettings settings);
    // The mail job of a server store, started, connected with the text's role (the database's
    // administrator); an embedded store has none, since its devices mail their own codes.
    static Outcome<std::unique_ptr<PostgresResetMailer>> ResetMailJob(const std::string& connection,
                                                                      std::shared_ptr<Mail> mail);
};

} // namespace Cloud
