#include "app/Tools/ResetMailJob.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <pthread.h>

#include "cloud/Database/CloudStore.h"
#include "cloud/Database/Postgres/PostgresResetMailer.h"
#include "cloud/Mail/Mail.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"
#include "engine/Platform/DataFolder.h"

namespace Sprout {

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

Cloud::MailSettings MailSettingsFor(const BackOfficeOptions& options)
{
    Cloud::MailSettings settings;
    settings.OutboxFolder = Engine::DataFolder::Path() + "/outbox";
    if (!options.smtp.empty()) {
        const std::size_t colon = options.smtp.rfind(':');
        settings.SmtpHost = options.smtp.substr(0, colon);
        if (colon != std::string::npos)
            settings.SmtpPort = std::atoi(options.smtp.c_str() + colon + 1);
        settings.SmtpUser = Environment("SPROUT_SMTP_USER");
        settings.SmtpPassword = Environment("SPROUT_SMTP_PASSWORD");
    }
    if (!options.mailFrom.empty())
        settings.From = options.mailFrom;
    return settings;
}

} // namespace

int ResetMailJob::Run(const BackOfficeOptions& options)
{
    // Stopping signals are taken here, one at a time, rather than by a handler: the threads started
    // below inherit the blocked set.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    auto mail = std::make_shared<Cloud::Mail>(MailSettingsFor(options));
    auto job = Cloud::CloudStore::ResetMailJob(options.database, mail);
    if (!job.Ok()) {
        std::fprintf(stderr, "The reset mail job cannot start: %s\n", job.Error().c_str());
        return 2;
    }
    Engine::Log::Info("The reset mail job runs until it is stopped");
    const timespec tick{0, 200'000'000};
    while (sigtimedwait(&stopping, nullptr, &tick) < 0)
        Engine::MainThread::Drain(); // the mail service's answers
    Engine::Log::Info("The reset mail job stops");
    job.Result().reset();
    return 0;
}

} // namespace Sprout
