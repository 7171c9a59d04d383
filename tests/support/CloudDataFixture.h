#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "cloud/Auth/Auth.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/FaultInjectingBackend.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "cloud/Mail/Mail.h"
#include "engine/Core/MainThread.h"
#include "tests/support/DocumentPath.h"
#include "tests/support/LocalizationScope.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainThreadWait.h"
#include "tests/support/TemporaryDataFolder.h"

namespace Testing {

// The real embedded database and accounts in a fresh data folder, behind a decorator that can
// make chosen operations fail, handed to the data layer, with the log captured and English texts.
class CloudDataFixture : public ::testing::Test {
protected:
    CloudDataFixture()
        : faults(std::make_shared<Cloud::FaultInjectingBackend>(
              std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{dataFolder.Path() + "/cloud.db"}))),
          database(std::make_unique<Cloud::Database>(faults)),
          mail(std::make_shared<Cloud::Mail>(Cloud::MailSettings{dataFolder.Path() + "/outbox"})),
          auth(std::make_unique<Cloud::Auth>(faults, mail, FastAccounts(dataFolder.Path())))
    {
        Sprout::CloudClients::Set(database.get(), auth.get(), nullptr);
        Sprout::Localization::Initialize(
            {{Engine::SystemLanguage::English, Engine::TextAsset{"app", Texts}, {}, {}}});
    }
    ~CloudDataFixture() override
    {
        Sprout::CloudClients::Clear();
        auth.reset();
        database.reset();
        Drain();
    }

    static constexpr const char* Texts = "sign_in_wrong_user_password=Wrong e-mail or password\n"
                                         "create_classroom_failed=The class could not be created";

    static Cloud::AuthSettings FastAccounts(const std::string& folder)
    {
        Cloud::AuthSettings settings;
        settings.SessionFolder = folder + "/device";
        settings.HashPasses = 1; // libsodium's minimum cost keeps the tests fast
        settings.HashMemoryBytes = 8192;
        return settings;
    }

    // Runs main-thread work until the condition holds; false after a generous bound.
    static bool DrainUntil(const std::function<bool()>& condition)
    {
        return DrainMainThreadUntil(condition, std::chrono::seconds(10));
    }
    // Runs what is already queued, and what that queues, a few times over.
    static void Drain(int rounds = 5)
    {
        for (int i = 0; i < rounds; ++i)
            Engine::MainThread::Drain();
    }
    // Waits until every write issued so far has landed: the client applies its operations in order.
    void Settle()
    {
        auto read = database->Collection("settle").Document("probe").Get();
        ASSERT_TRUE(DrainUntil([&] { return read.IsDone(); }));
    }

    // The document at "collection/id/collection/id...".
    Cloud::DocumentReference Document(const std::string& path) const { return DocumentAt(*database, path); }
    // The stored fields of a document; empty when it does not exist.
    Cloud::Map Read(const std::string& path)
    {
        auto read = Document(path).Get();
        EXPECT_TRUE(DrainUntil([&] { return read.IsDone(); }));
        EXPECT_TRUE(read.IsCompleted()) << read.Error();
        return read.Result().Exists() ? read.Result().Fields() : Cloud::Map{};
    }
    bool Exists(const std::string& path)
    {
        auto read = Document(path).Get();
        EXPECT_TRUE(DrainUntil([&] { return read.IsDone(); }));
        return read.IsCompleted() && read.Result().Exists();
    }

    TemporaryDataFolder dataFolder;
    LogCapture log;
    LocalizationScope localization;
    std::shared_ptr<Cloud::FaultInjectingBackend> faults;
    std::unique_ptr<Cloud::Database> database;
    std::shared_ptr<Cloud::Mail> mail;
    std::unique_ptr<Cloud::Auth> auth;
};

} // namespace Testing
