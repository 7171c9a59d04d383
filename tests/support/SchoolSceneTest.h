#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "cloud/Auth/Auth.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "cloud/Mail/Mail.h"
#include "engine/Core/MainThread.h"
#include "engine/UI/Canvas.h"
#include "tests/support/PopupSceneTest.h"
#include "tests/support/ScreenPictures.h"

namespace Testing {

// The application's scene on the real embedded database, its accounts and a mail outbox in the
// test's data folder, with the shipped English and French texts: a device of a school.
class SchoolSceneTest : public PopupSceneTest {
protected:
    SchoolSceneTest()
        : backend(std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{DatabasePath()})),
          database(std::make_unique<Cloud::Database>(backend)),
          mail(std::make_shared<Cloud::Mail>(Cloud::MailSettings{OutboxPath()})),
          auth(std::make_unique<Cloud::Auth>(backend, mail, FastAccounts()))
    {
        Sprout::CloudClients::Set(database.get(), auth.get(), nullptr);
        texts.UseShipped();
    }
    ~SchoolSceneTest() override
    {
        Sprout::CloudClients::Clear();
        auth.reset();
        database.reset();
        for (int i = 0; i < 5; ++i)
            Engine::MainThread::Drain();
    }

    // The shipped texts, as the screens show them.
    static std::string Text(const char* key) { return Sprout::Localization::GetString(key); }
    static std::string Upper(const char* key) { return Sprout::Localization::GetStringToUpper(key); }

    std::string DatabasePath() const { return dataFolder.Path() + "/cloud.db"; }
    std::string OutboxPath() const { return dataFolder.Path() + "/outbox"; }
    Cloud::AuthSettings FastAccounts() const
    {
        Cloud::AuthSettings settings;
        settings.SessionFolder = dataFolder.Path() + "/device";
        settings.HashPasses = 1; // libsodium's minimum cost keeps the tests fast
        settings.HashMemoryBytes = 8192;
        return settings;
    }

    // Steps frames until the condition holds, giving the cloud's workers real time; false after
    // ten seconds.
    bool StepUntil(const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            host->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Puts the text into a field as a child types it; the edit ends at the next tap elsewhere.
    void TypeInto(const std::string& field, const std::string& text)
    {
        ASSERT_TRUE(host->Tap(field)) << field;
        host->Type(text);
    }
    // This step in every screen shape, to be looked at (ScreenPictures), with nothing cut or covered.
    void Picture(const std::string& name)
    {
        EXPECT_EQ(ScreenPictures(*host, app->Canvas(), name), std::vector<std::string>{}) << name;
    }

    std::shared_ptr<Cloud::SqliteBackend> backend;
    std::unique_ptr<Cloud::Database> database;
    std::shared_ptr<Cloud::Mail> mail;
    std::unique_ptr<Cloud::Auth> auth;
};

} // namespace Testing
