#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "cloud/Database/DatabaseBackend.h"

namespace Cloud {

class PostgresJoins;
class PostgresSignIn;

struct PostgresSettings {
    // A libpq connection URI or key=value string: "postgresql://sprout@school-server/sprout".
    std::string ConnectionString{};
    // Listeners hear of changes at once through notifications; they also look at this interval,
    // in case a notification was lost with a connection.
    std::chrono::milliseconds PollInterval{1000};
    // A client reads side by side on more than one connection, opened for a backlog of reads or
    // for a read that waited this long for a busy one; those beyond the first close once idle that
    // long, so that a device doing a few things at a time holds one connection.
    std::chrono::milliseconds SpareConnectionPatience{250};
    std::chrono::milliseconds SpareConnectionLifetime{5000};
};

// The shared store of a school: a PostgreSQL database holding the documents and the accounts,
// which devices on several machines reach at once. Devices connect with the connection text's
// role (the school's device role); once a teacher signs in through the accounts, the document
// connections carry the teacher's session and reach what the teacher may.
class PostgresBackend final : public DatabaseBackend {
public:
    explicit PostgresBackend(PostgresSettings settings);

    Outcome<std::unique_ptr<DatabaseSession>> Connect() override;
    Outcome<std::unique_ptr<AccountService>> ConnectAccounts(const AuthSettings& settings) override;
    DependencyReport CheckDependencies() override;
    std::chrono::milliseconds PollInterval() const override { return _settings.PollInterval; }
    std::chrono::milliseconds SpareSessionLifetime() const override { return _settings.SpareConnectionLifetime; }
    std::chrono::milliseconds SpareSessionPatience() const override { return _settings.SpareConnectionPatience; }

private:
    PostgresSettings _settings;
    // Names this device's connections to the server's access rules, which hold the classrooms it
    // joined by code under it.
    std::string _device;
    // The signed-in teacher's session, which the document connections carry.
    std::shared_ptr<PostgresSignIn> _signIn;
    // The classrooms joined under `_device`.
    std::shared_ptr<PostgresJoins> _joins;
};

} // namespace Cloud
