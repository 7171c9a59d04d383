#pragma once

#include <chrono>
#include <string>

#include "cloud/Database/DatabaseBackend.h"

namespace Cloud {

struct SqliteSettings {
    std::string Path{}; // the database file, in a folder that exists
    // How often a client with live listeners looks for changes of other processes when the system
    // cannot tell it of them (no file notifications).
    std::chrono::milliseconds PollInterval{2};
    // How often it looks all the same when it is told, in case a notice went astray.
    std::chrono::milliseconds ToldPollInterval{1000};
    // How long a write waits for another process's write to finish.
    std::chrono::milliseconds BusyTimeout{5000};
};

// The embedded store: one SQLite file in write-ahead-log mode that several processes may share.
class SqliteBackend final : public DatabaseBackend {
public:
    explicit SqliteBackend(SqliteSettings settings) : _settings(std::move(settings)) {}

    Outcome<std::unique_ptr<DatabaseSession>> Connect() override;
    Outcome<std::unique_ptr<AccountService>> ConnectAccounts(const AuthSettings& settings) override;
    DependencyReport CheckDependencies() override;
    std::chrono::milliseconds PollInterval() const override { return _settings.ToldPollInterval; }

private:
    SqliteSettings _settings;
};

} // namespace Cloud
