/*
 * Checks outgoing messages on the caller's thread and delivers them on one worker thread, directly
 * or through an outbox folder. Send queues a job that Run passes to Deliver, while Keep writes to
 * the outbox itself and wakes the worker, whose RetryWaiting picks the message up. Both routes
 * meet in Attempt, which records, sends and files the outcome. The mutex guards _jobs, _stopping
 * and _kept; _nextRetry, _heldBack and _delivered belong to the worker and are used without
 * relying on it.
 */
#include "cloud/Mail/Mail.h"

#include <algorithm>
#include <sstream>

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

std::string InSeconds(std::chrono::milliseconds delay)
{
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(delay).count()) + " s";
}

} // namespace

// _thread is declared last in the class, so the mutex, the queue and the rest exist before Run
// uses them; it must stay last.
Mail::Mail(MailSettings settings) : _settings(std::move(settings)), _thread([this] { Run(); }) {}

// The flag is set under the mutex so that the worker cannot miss it between testing its condition
// and going to sleep. The join lasts until the queued messages are dealt with.
Mail::~Mail()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

// Reads nothing but _settings, which do not change after construction, so it needs no lock.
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
        return entry.Forward();
    {
        // Set after the entry is in the outbox, so a worker woken by it finds the message when it
        // lists what waits.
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
        // Tested under the same lock as the push: a job added after the worker had left Run would
        // leave its task open for good.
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
        // _nextRetry starts at the clock's epoch, so with retries on, the first wait ends at once
        // and the outbox is gone through at start.
        const auto ready = [this, retries] {
            return _stopping || !_jobs.empty() || (retries && (_kept || Clock::now() >= _nextRetry));
        };
        if (retries)
            _wake.wait_until(lock, _nextRetry, ready);
        else
            _wake.wait(lock, ready);
        // Jobs are looked at before the stop flag, so stopping drains the queue first. The last
        // branch is reached just when retries are on.
        if (!_jobs.empty()) {
            const Job job = std::move(_jobs.front());
            _jobs.pop_front();
            // Released during delivery, so that Send and Keep do not block while the server is
            // slow.
            lock.unlock();
            Deliver(job);
            lock.lock();
        } else if (_stopping) {
            return;
        } else {
            // Cleared before the outbox is listed: a message kept during the pass sets it again
            // and brings another pass.
            _kept = false;
            lock.unlock();
            RetryWaiting();
            lock.lock();
        }
    }
}

// Each path settles the task once. With an outbox, success means that the message is kept, so a
// TryLater from the server succeeds as well.
void Mail::Deliver(const Job& job)
{
    const std::string text = MailComposer::Compose(_settings.From, job.message);
    const std::string recipient = MailComposer::BareAddress(job.message.To);
    const auto fail = [&job](const std::string& error) {
        Engine::Log::Warning("Mail not sent: " + error);
        job.source.SetError(error);
    };
    // Without an outbox there is a single try, and TryLater faults the task as a refusal does.
    if (_settings.OutboxFolder.empty()) {
        std::istringstream message(text);
        const SmtpResult result = SmtpSender::Send(_settings, recipient, message, text.size());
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
    // Another process sharing the outbox may have taken it already: it is kept, and theirs to send.
    const Outcome<std::shared_ptr<void>> hold = outbox.Hold(entry.Result());
    // The entry is looked at again after RetryDelay at the latest; min keeps an earlier retry that
    // is already planned.
    if (!hold.Ok() || !hold.Result()) {
        _nextRetry = std::min(_nextRetry, Clock::now() + _settings.RetryDelay);
        return job.source.SetResult();
    }
    const SmtpResult result = Attempt(outbox, entry.Result());
    // Refuse has already logged the error, so fail is not used here.
    if (result.Verdict == SmtpVerdict::Refused)
        return job.source.SetError(result.Error);
    if (result.Verdict == SmtpVerdict::TryLater)
        _nextRetry = std::min(_nextRetry, DueAfter(entry.Result()));
    job.source.SetResult();
}

SmtpResult Mail::Attempt(const Outbox& outbox, OutboxEntry entry)
{
    // The recipient was checked when the message was made; its state file may have changed since.
    if (const std::string unsafe = MailComposer::CheckRecipient(entry.Recipient); !unsafe.empty())
        return Refuse(outbox, entry, "the recipient kept in the outbox is refused: " + unsafe);
    const Outcome<OutboxMessage> message = outbox.Message(entry);
    if (!message.Ok())
        return Refuse(outbox, entry, message.Error());
    // The raised count and the next time are saved before sending, so an attempt cut short by the
    // end of the process still counts. entry keeps the old count.
    OutboxEntry attempted = entry;
    ++attempted.Attempts;
    const std::chrono::milliseconds delay = RetryDelayAfter(_settings, attempted.Attempts);
    attempted.NextAttempt = Clock::now() + delay;
    if (const Outcome<void> recorded = outbox.Save(attempted); !recorded.Ok())
        return HoldBack(entry, recorded.Error());
    _heldBack.erase(entry.Name);
    SmtpResult result = SmtpSender::Send(_settings, entry.Recipient, *message.Result().Text, message.Result().Size);
    if (result.Verdict == SmtpVerdict::Delivered) {
        if (const Outcome<void> removed = outbox.Remove(entry); !removed.Ok()) {
            // The entry may still be listed as waiting; its name in this set makes RetryWaiting
            // pass over it.
            _delivered.insert(entry.Name);
            Engine::Log::Error(removed.Error() + ": this mail service does not send it again");
        }
        Engine::Log::Info("Mail " + entry.Name + " handed to " + _settings.SmtpHost);
        return result;
    }
    // With MaximumAttempts at 12, the twelfth temporary failure becomes a refusal.
    if (result.Verdict == SmtpVerdict::TryLater && attempted.Attempts >= _settings.MaximumAttempts) {
        result = {SmtpVerdict::Refused,
                  result.Error + "; given up after " + std::to_string(attempted.Attempts) + " attempts"};
    }
    if (result.Verdict == SmtpVerdict::Refused)
        return Refuse(outbox, attempted, result.Error);
    attempted.LastError = result.Error;
    // Adds the error text to the count and time saved earlier, so a failure here is just logged.
    const Outcome<void> saved = outbox.Save(attempted);
    Engine::Log::Warning("Mail " + entry.Name + " not sent yet (attempt " + std::to_string(attempted.Attempts) +
                         "): " + result.Error + "; next attempt in " + InSeconds(delay) +
                         (saved.Ok() ? "" : "; " + saved.Error()));
    return result;
}

// The verdict is Refused even if the outbox cannot file the message, so Deliver faults the task
// either way.
SmtpResult Mail::Refuse(const Outbox& outbox, OutboxEntry entry, const std::string& error)
{
    entry.LastError = error;
    const Outcome<void> kept = outbox.Refuse(entry);
    Engine::Log::Error("Mail " + entry.Name + " not delivered: " + error +
                       (kept.Ok() ? "; kept with the refused mail of the outbox" : "; " + kept.Error()));
    return {SmtpVerdict::Refused, error};
}

// Times counts these failures apart from the entry's Attempts, so they lengthen the delay without
// bringing the message nearer to MaximumAttempts. A name not yet in the map starts at 0.
SmtpResult Mail::HoldBack(const OutboxEntry& entry, const std::string& error)
{
    HeldBack& held = _heldBack[entry.Name];
    ++held.Times;
    const std::chrono::milliseconds delay = RetryDelayAfter(_settings, held.Times);
    held.Until = Clock::now() + delay;
    Engine::Log::Warning("Mail " + entry.Name + " waits: the outbox cannot record an attempt (" + error +
                         "); next try in " + InSeconds(delay));
    return {SmtpVerdict::TryLater, error};
}

// entry is the copy from before the attempt, so its count is one short: with 2 in it, the third
// attempt has just failed, and the default settings give a delay of four minutes.
Mail::Clock::time_point Mail::DueAfter(const OutboxEntry& entry) const
{
    const auto held = _heldBack.find(entry.Name);
    return held != _heldBack.end() ? held->second.Until : Clock::now() + RetryDelayAfter(_settings, entry.Attempts + 1);
}

// Sends nothing; it moves later attempt times to now, and the first RetryWaiting does the sending.
// Attempts stay as they are, so a restart does not renew the allowance.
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

// Makes one pass over the waiting mail and gathers in next the earliest time that any of it is
// due. The starting value of 24 hours stands when nothing is.
void Mail::RetryWaiting()
{
    const Outbox outbox(_settings.OutboxFolder);
    Clock::time_point next = Clock::now() + std::chrono::hours(24);
    for (const OutboxEntry& entry : outbox.Waiting()) {
        {
            // New messages go first, and stopping leaves the rest for the next start.
            std::lock_guard lock(_mutex);
            if (_stopping || !_jobs.empty())
                return;
        }
        if (_delivered.contains(entry.Name))
            continue;
        // The later of the saved time and the one in memory counts, since an outbox that could not
        // record an attempt still holds the old time.
        Clock::time_point due = entry.NextAttempt;
        if (const auto held = _heldBack.find(entry.Name); held != _heldBack.end())
            due = std::max(due, held->second.Until);
        if (due > Clock::now()) {
            next = std::min(next, due);
            continue;
        }
        // Held while it is sent, and read again once held: another process may have sent it,
        // or tried it, since the list was read.
        const Outcome<std::shared_ptr<void>> hold = outbox.Hold(entry);
        if (!hold.Ok()) {
            HoldBack(entry, hold.Error());
            next = std::min(next, DueAfter(entry));
            continue;
        }
        // A null hold and an entry that cannot be reread are treated alike: look again after
        // RetryDelay. hold lives to the end of the iteration, so it covers the whole of Attempt.
        const std::optional<OutboxEntry> current = hold.Result() ? outbox.Reread(entry) : std::nullopt;
        if (!current || current->NextAttempt > Clock::now()) {
            next = std::min(next, current ? current->NextAttempt : Clock::now() + _settings.RetryDelay);
            continue;
        }
        if (Attempt(outbox, *current).Verdict == SmtpVerdict::TryLater)
            next = std::min(next, DueAfter(*current));
    }
    // Never sooner than the shortest delay, even when a message's state could not be kept.
    _nextRetry = std::max(next, Clock::now() + _settings.RetryDelay);
}

} // namespace Cloud
