/*
 * Records analytics events as JSON lines in a per-instance file and sends them over HTTP in
 * batches. Public calls copy what they need and post a job to the worker; there Append writes the
 * line and SendQueued decides whether to send, so file, key, counter and retry state are touched
 * by jobs alone. Until Initialize has supplied a key, events gather in the file. SendQueued
 * rewrites the file after each accepted batch, which makes the file, rather than memory, the
 * record of what is still to send.
 */
#include "cloud/Analytics/Analytics.h"

#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <nlohmann/json.hpp>

#include "cloud/Database/RandomId.h"
#include "cloud/Database/Timestamp.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

// The instance name becomes part of a file name: only letters, digits, '-' and '_' are kept.
std::string FileSafe(const std::string& name)
{
    // Works byte by byte, so a non-ASCII letter becomes several underscores: "my gäme" in UTF-8
    // gives "my_g__me". An empty name gives "default".
    std::string safe = name.empty() ? std::string("default") : name;
    for (char& c : safe) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain)
            c = '_';
    }
    return safe;
}

// A file that cannot be opened, such as one not yet created, reads as an empty queue. Blank lines
// are skipped, so the size of the result is the number of events.
std::vector<std::string> ReadLines(const QString& path)
{
    std::vector<std::string> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    }
    return lines;
}

// Replaces the file with the lines from index `from` on; `from` equal to the size leaves it empty.
// QSaveFile writes to a temporary file and swaps it in at commit, so after a failure the previous
// queue is still whole.
Outcome<void> WriteLines(const QString& path, const std::vector<std::string>& lines, std::size_t from)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        for (std::size_t i = from; i < lines.size(); ++i) {
            file.write(lines[i].data(), static_cast<qint64>(lines[i].size()));
            file.write("\n", 1);
        }
        if (file.commit())
            return Outcome<void>::Success();
    }
    return Outcome<void>::Failure("Cannot update the analytics queue " + path.toStdString() + ": " +
                                  file.errorString().toStdString());
}

// One POST of a JSON body; the answer's status must be 2xx.
Outcome<void> Post(const std::string& endpoint, const std::string& body, std::chrono::milliseconds timeout)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QString::fromStdString(endpoint)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    QNetworkReply* reply = network.post(request, QByteArray::fromStdString(body));
    // The worker's job blocks in this local loop until the reply finishes. The transfer timeout
    // set above aborts a stalled request, which also finishes the reply and so ends the wait.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // Without an HTTP answer the attribute is empty and status becomes 0; the failure message then
    // uses the network error text instead of a status such as "HTTP 503".
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const std::string error = reply->errorString().toStdString();
    const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    delete reply;
    if (!ok)
        return Outcome<void>::Failure("The analytics endpoint answered " +
                                      (status ? "HTTP " + std::to_string(status) : error));
    return Outcome<void>::Success();
}

} // namespace

Analytics::Analytics(std::string instanceName, AnalyticsSettings settings)
    : _instanceName(std::move(instanceName)), _settings(std::move(settings))
{
    // A batch size of 0 would let SendQueued take no line per round and loop forever.
    if (_settings.BatchSize == 0)
        _settings.BatchSize = 1;
}

Analytics::~Analytics()
{
    // Only queued: leaving must not wait for the network. It goes out with the next run's events.
    if (_sessionTracking && _initialized)
        _worker.Post([this, childPrivacy = _childPrivacy, sessionId = _sessionId] {
            Append("session_end", {}, childPrivacy, sessionId);
        });
    // The members declared after _worker are destroyed before it, so it is stopped here, while
    // what its jobs use still exists.
    _worker.Stop();
}

std::string Analytics::QueueFile() const
{
    return QDir(QString::fromStdString(_settings.Folder))
        .filePath(QString::fromStdString("analytics-" + FileSafe(_instanceName) + ".jsonl"))
        .toStdString();
}

void Analytics::Initialize(const std::string& apiKey)
{
    if (_initialized) {
        Engine::Log::Warning("Analytics " + _instanceName + " is already initialised");
        return;
    }
    _initialized = true;
    // Set before LogEvent below copies it, so that "session_start" carries the new id. Events
    // logged before initialising carry -1.
    _sessionId = Timestamp::Now().Microseconds() / 1000;
    _worker.Post([this, apiKey] {
        _apiKey = apiKey;
        // Events left from an earlier run go out first.
        if (Outcome<void> sent = SendQueued(false); !sent.Ok())
            Engine::Log::Warning("Analytics events not sent yet: " + sent.Error());
    });
    if (_sessionTracking)
        LogEvent("session_start");
}

void Analytics::LogEvent(const std::string& name, const std::map<std::string, std::string>& properties)
{
    // Privacy mode and session are copied at the call: changing them later does not alter an event
    // already logged, and the worker need not read the main thread's fields.
    _worker.Post([this, name, properties, childPrivacy = _childPrivacy, sessionId = _sessionId] {
        Append(name, properties, childPrivacy, sessionId);
        if (Outcome<void> sent = SendQueued(false); !sent.Ok())
            Engine::Log::Warning("Analytics events not sent yet: " + sent.Error());
    });
}

Task<void> Analytics::Flush()
{
    TaskSource<void> source;
    _worker.Post([this, source] {
        // Passing true skips both the batch threshold and the retry wait. With no endpoint, key or
        // folder SendQueued reports success, so the task completes without sending.
        Outcome<void> sent = SendQueued(true);
        if (!sent.Ok()) {
            Engine::Log::Warning("Analytics events not sent: " + sent.Error());
            return source.SetError(sent.Error());
        }
        source.SetResult();
    });
    return source.GetTask();
}

void Analytics::Append(const std::string& name, const std::map<std::string, std::string>& properties,
                       bool childPrivacy, std::int64_t sessionId)
{
    if (_settings.Folder.empty()) {
        Engine::Log::Warning("Analytics event " + name + " dropped: no folder is set");
        return;
    }
    const QString queue = QString::fromStdString(QueueFile());
    // Counted before the new line is written; counting afterwards would include it, and the
    // increment at the end would count it twice.
    if (_queued < 0) {
        QDir().mkpath(QString::fromStdString(_settings.Folder));
        _queued = static_cast<std::int64_t>(ReadLines(queue).size());
    }
    nlohmann::json event = {
        {"event_type", name},
        {"time", Timestamp::Now().Microseconds() / 1000},
        {"session_id", sessionId},
        {"insert_id", RandomId::Make(24)},
        {"event_properties", properties},
    };
    if (!childPrivacy) {
        if (_deviceId.empty()) {
            // One random identifier per installation, kept beside the queue.
            QFile file(QString::fromStdString(QueueFile() + ".device"));
            if (file.open(QIODevice::ReadOnly))
                _deviceId = file.readAll().trimmed().toStdString();
            // Reached with an empty id when the file is missing, unreadable or blank. If saving
            // the new one fails, it still serves for the rest of this run.
            if (_deviceId.empty()) {
                _deviceId = RandomId::Make(24);
                QSaveFile out(file.fileName());
                if (!out.open(QIODevice::WriteOnly) || out.write(_deviceId.c_str()) < 0 || !out.commit())
                    Engine::Log::Warning("Analytics could not keep its installation identifier");
            }
        }
        event["device_id"] = _deviceId;
    }
    // dump() without indentation escapes line breaks inside strings, so an event stays on one
    // line, as ReadLines expects.
    const std::string line = event.dump() + "\n";
    QFile file(queue);
    if (!file.open(QIODevice::Append) || file.write(line.data(), static_cast<qint64>(line.size())) < 0) {
        Engine::Log::Warning("Analytics event " + name + " dropped: cannot write " + QueueFile());
        return;
    }
    ++_queued;
}

Outcome<void> Analytics::SendQueued(bool now)
{
    if (_settings.Endpoint.empty() || _apiKey.empty() || _settings.Folder.empty())
        return Outcome<void>::Success();
    const QString queue = QString::fromStdString(QueueFile());
    if (_queued < 0)
        _queued = static_cast<std::int64_t>(ReadLines(queue).size());
    if (!now) {
        // _lastFailure means something only once a send has failed, hence the flag beside it.
        const bool waiting = _failedBefore && std::chrono::steady_clock::now() - _lastFailure < _settings.RetryInterval;
        // The threshold decides when to start, not how much goes out: with a BatchSize of 20, 19
        // events wait, while 45 go as 20, 20 and 5.
        if (_queued < static_cast<std::int64_t>(_settings.BatchSize) || waiting)
            return Outcome<void>::Success();
    }
    std::vector<std::string> lines = ReadLines(queue);
    std::size_t sent = 0;
    while (sent < lines.size()) {
        nlohmann::json events = nlohmann::json::array();
        std::size_t end = sent;
        // The limit counts readable events, not lines. With a BatchSize of 2 and the lines good,
        // damaged, good, `end` advances by 3 and the batch holds 2.
        for (; end < lines.size() && events.size() < _settings.BatchSize; ++end) {
            nlohmann::json event = nlohmann::json::parse(lines[end], nullptr, false);
            if (event.is_discarded())
                Engine::Log::Warning("A damaged analytics event was dropped");
            else
                events.push_back(std::move(event));
        }
        // When all the lines taken were damaged there is nothing to post, but they still leave the
        // file below.
        if (!events.empty()) {
            const nlohmann::json body = {{"api_key", _apiKey}, {"events", events}};
            if (Outcome<void> posted = Post(_settings.Endpoint, body.dump(), _settings.Timeout); !posted.Ok()) {
                _failedBefore = true;
                _lastFailure = std::chrono::steady_clock::now();
                if (Outcome<void> kept = WriteLines(queue, lines, sent); !kept.Ok())
                    Engine::Log::Warning(kept.Error());
                // `sent` has not moved past the failed batch, so that batch stays queued: if the
                // second of 45 events' batches of 20 fails, 25 remain.
                _queued = static_cast<std::int64_t>(lines.size() - sent);
                return posted;
            }
        }
        sent = end;
        // What was sent leaves the queue at once, so a crash cannot send it twice.
        if (Outcome<void> kept = WriteLines(queue, lines, sent); !kept.Ok())
            return kept;
    }
    // Reached once no line is left, including when the queue was empty from the start; an earlier
    // failure then no longer delays sending.
    _failedBefore = false;
    _queued = 0;
    return Outcome<void>::Success();
}

} // namespace Cloud
