#include "cloud/Mail/Mail.h"

#include <algorithm>

#include "cloud/Mail/MailComposer.h"
#include "cloud/Mail/Outbox.h"
#include "cloud/Mail/SmtpSender.h"
#include "engine/Core/Backoff.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

using Clock = std::chrono::system_clock;

std::chrono::milliseconds RetryDelayAfter(const MailSettings& settings, int attempts)
{
    return Engine::Backoff{settings.RetryDelay, settings.MaximumRetryDelay}.After(attempts);
}

// One attempt at a message of the outbox, whose files then tell what came of it.
SmtpResult Attempt(const MailSettings& settings, const Outbox& outbox, OutboxEntry entry, const std::string& text)
{
    SmtpResult result = SmtpSender::Send(settings, entry.Recipient, text);
    if (result.Verdict == SmtpVerdict::Delivered) {
        outbox.Remove(entry);
        Engine::Log::Info("Mail " + entry.Name + " handed to " + settings.SmtpHost);
        return result;
    }
    ++entry.Attempts;
    if (result.Verdict == SmtpVerdict::TryLater && entry.Attempts >= settings.MaximumAttempts) {
        result = {SmtpVerdict::Refused,
                  result.Error + "; given up after " + std::to_string(entry.Attempts) + " attempts"};
    }
    entry.LastError = result.Error;
    if (result.Verdict == SmtpVerdict::Refused) {
        const Outcome<void> kept = outbox.Refuse(entry);
        Engine::Log::Error("Mail " + entry.Name + " not delivered: " + result.Error +
                           (kept.Ok() ? "; kept with the refused mail of the outbox" : "; " + kept.Error()));
        return result;
    }
    const std::chrono::milliseconds delay = RetryDelayAfter(settings, entry.Attempts);
    entry.NextAttempt = Clock::now() + delay;
    const Outcome<void> saved = outbox.Save(entry);
    Engine::Log::Warning("Mail " + entry.Name + " not sent yet (attempt " + std::to_string(entry.Attempts) +
                         "): " + result.Error + "; next attempt in " +
                         std::to_string(std::chrono::duration_cast<std::chrono::seconds>(delay).count()) + " s" +
                         (saved.Ok() ? "" : "; " + saved.Error()));
    return result;
}

} // namespace

Mail::Mail(MailSettings settings) : _settings(std::move(settings)), _thread([this] { Run(); }) {}

Mail::~Mail()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

std::string Mail::Check(const MailMessage& message) const
{
    std::string error = MailComposer::Check(_settings.From, message);
    if (error.empty() && _settings.SmtpHost.empty() && _settings.OutboxFolder.empty())
        error = "No outbox folder and no mail server are set";
    if (error.empty() && !_settings.SmtpHost.empty())
        error = SmtpSender::CheckSettings(_settings);
    return error;
}

Outcome<void> Mail::Keep(MailMessage message)
{
    std::string error = Check(message);
    if (error.empty() && _settings.OutboxFolder.empty())
        error = "No outbox folder is set to keep the message";
    if (!error.empty()) {
        Engine::Log::Warning("Mail not kept: " + error);
        return Outcome<void>::Failure(error);
    }
    const Outbox outbox(_settings.OutboxFolder);
    const Outcome<OutboxEntry> entry =
        outbox.Add(MailComposer::BareAddress(message.To), MailComposer::Compose(_settings.From, message));
    if (!entry.Ok())
        return Outcome<void>::Failure(entry.Error());
    {
        std::lock_guard lock(_mutex);
        _kept = true;
    }
    _wake.notify_one();
    return Outcome<void>::Success();
}

Task<void> Mail::Send(MailMessage message)
{
    TaskSource<void> source;
    const std::string error = Check(message);
    if (!error.empty()) {
        Engine::Log::Warning("Mail not sent: " + error);
        source.SetError(error);
        return source.GetTask();
    }
    {
        std::lock_guard lock(_mutex);
        if (_stopping) {
            source.SetError("The mail service has stopped");
            return source.GetTask();
        }
        _jobs.push_back({std::move(message), source});
    }
    _wake.notify_one();
    return source.GetTask();
}

void Mail::Run()
{
    // Waiting mail is retried only where it is kept and there is a server to give it to.
    const bool retries = !_settings.SmtpHost.empty() && !_settings.OutboxFolder.empty();
    if (retries)
        TryWaitingNow();
    std::unique_lock lock(_mutex);
    for (;;) {
        const auto ready = [this, retries] {
            return _stopping || !_jobs.empty() || (retries && (_kept || Clock::now() >= _nextRetry));
        };
        if (retries)
            _wake.wait_until(lock, _nextRetry, ready);
        else
            _wake.wait(lock, ready);
        if (!_jobs.empty()) {
            const Job job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            Deliver(job);
            lock.lock();
        } else if (_stopping) {
            return;
        } else {
            _kept = false;
            lock.unlock();
            RetryWaiting();
            lock.lock();
        }
    }
}

void Mail::Deliver(const Job& job)
{
    const std::string text = MailComposer::Compose(_settings.From, job.message);
    const std::string recipient = MailComposer::BareAddress(job.message.To);
    const auto fail = [&job](const std::string& error) {
        Engine::Log::Warning("Mail not sent: " + error);
        job.source.SetError(error);
    };
    if (_settings.OutboxFolder.empty()) {
        const SmtpResult result = SmtpSender::Send(_settings, recipient, text);
        if (result.Verdict != SmtpVerdict::Delivered)
            return fail(result.Error +
                        (result.Verdict == SmtpVerdict::TryLater ? " (no outbox folder is set to keep it for later)" : ""));
        Engine::Log::Info("Mail handed to " + _settings.SmtpHost);
        return job.source.SetResult();
    }
    const Outbox outbox(_settings.OutboxFolder);
    const Outcome<OutboxEntry> entry = outbox.Add(recipient, text);
    if (!entry.Ok())
        return fail(entry.Error());
    if (_settings.SmtpHost.empty()) {
        Engine::Log::Info("Mail written to the outbox: " + outbox.MessagePath(entry.Result()));
        return job.source.SetResult();
    }
    const SmtpResult result = Attempt(_settings, outbox, entry.Result(), text);
    if (result.Verdict == SmtpVerdict::Refused)
        return job.source.SetError(result.Error);
    if (result.Verdict == SmtpVerdict::TryLater)
        _nextRetry = std::min(_nextRetry, Clock::now() + RetryDelayAfter(_settings, 1));
    job.source.SetResult();
}

void Mail::TryWaitingNow()
{
    // After a start the connection may well be back: what waits is tried at once.
    const Outbox outbox(_settings.OutboxFolder);
    const Clock::time_point now = Clock::now();
    for (OutboxEntry& entry : outbox.Waiting()) {
        if (entry.NextAttempt <= now)
            continue;
        entry.NextAttempt = now;
        if (const Outcome<void> saved = outbox.Save(entry); !saved.Ok())
            Engine::Log::Warning("Mail " + entry.Name + " waits for its next attempt: " + saved.Error());
    }
}

void Mail::RetryWaiting()
{
    const Outbox outbox(_settings.OutboxFolder);
    Clock::time_point next = Clock::now() + std::chrono::hours(24);
    for (OutboxEntry& entry : outbox.Waiting()) {
        {
            // New messages go first, and stopping leaves the rest for the next start.
            std::lock_guard lock(_mutex);
            if (_stopping || !_jobs.empty())
                return;
        }
        if (entry.NextAttempt > Clock::now()) {
            next = std::min(next, entry.NextAttempt);
            continue;
        }
        const Outcome<std::string> text = outbox.Text(entry);
        if (!text.Ok()) {
            entry.LastError = text.Error();
            const Outcome<void> kept = outbox.Refuse(entry);
            Engine::Log::Error("Mail " + entry.Name + " cannot be sent: " + text.Error() +
                               (kept.Ok() ? "" : "; " + kept.Error()));
            continue;
        }
        if (Attempt(_settings, outbox, entry, text.Result()).Verdict == SmtpVerdict::TryLater)
            next = std::min(next, Clock::now() + RetryDelayAfter(_settings, entry.Attempts + 1));
    }
    // Never sooner than the shortest delay, even when a message's state could not be kept.
    _nextRetry = std::max(next, Clock::now() + _settings.RetryDelay);
}

} // namespace Cloud
