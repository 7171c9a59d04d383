#include "engine/Net/HttpRequest.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"
#include "engine/Platform/Settings.h"

namespace Engine {

namespace {
// One manager for the process. The application object owns it, so it goes before Qt does; a new
// application (tests) gets a new manager.
QNetworkAccessManager* Manager()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager && QCoreApplication::instance())
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}
} // namespace

namespace {
// The most an answer keeps waiting in the network layer, and the piece it is read in.
constexpr qint64 ReadBufferBytes = 1024 * 1024;
constexpr qint64 PieceBytes = 64 * 1024;
} // namespace

struct HttpRequest::Impl {
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QSaveFile> file;
    std::string fileError;
    bool tooLarge = false;
    bool tooSlow = false;
    bool cancelled = false;
    bool finishing = false;
    std::uint64_t paceStart = 0; // what had arrived when the current pace window began
};

HttpRequest::HttpRequest(std::string url, std::string filePath, Callback onCompleted, Callback onProgress,
                         std::uint64_t maxBytes)
    : _url(std::move(url)), _filePath(std::move(filePath)), _onCompleted(std::move(onCompleted)),
      _onProgress(std::move(onProgress)), _impl(std::make_unique<Impl>())
{
    const int limit = Settings::GetInt(SizeLimitKey, DefaultSizeLimitBytes);
    _maxBytes = maxBytes > 0 ? maxBytes : static_cast<std::uint64_t>(limit > 0 ? limit : DefaultSizeLimitBytes);
}

HttpRequest::~HttpRequest() = default;

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, Callback onCompleted, Callback onProgress,
                                              std::uint64_t maxBytes)
{
    return Start(std::shared_ptr<HttpRequest>(
        new HttpRequest(url, {}, std::move(onCompleted), std::move(onProgress), maxBytes)));
}

std::shared_ptr<HttpRequest> HttpRequest::Download(const std::string& url, const std::string& path, Callback onCompleted,
                                                   Callback onProgress, std::uint64_t maxBytes)
{
    return Start(std::shared_ptr<HttpRequest>(
        new HttpRequest(url, path, std::move(onCompleted), std::move(onProgress), maxBytes)));
}

std::shared_ptr<HttpRequest> HttpRequest::Start(std::shared_ptr<HttpRequest> request)
{
    HttpRequest& self = *request;
    const QUrl url(QString::fromStdString(self._url), QUrl::StrictMode);
    // Only http(s): the manager would also read local files or resources for other schemes.
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
        Finish(request, HttpResult::ConnectionError, 0, "not an http address");
        return request;
    }
    QNetworkAccessManager* manager = Manager();
    if (!manager) {
        Finish(request, HttpResult::ConnectionError, 0, "no application to run the request");
        return request;
    }
    if (!self._filePath.empty()) {
        const QString path = QString::fromStdString(self._filePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        self._impl->file = std::make_unique<QSaveFile>(path);
        if (!self._impl->file->open(QIODevice::WriteOnly)) {
            const std::string why = self._impl->file->errorString().toStdString();
            self._impl->file.reset();
            Finish(request, HttpResult::FileError, 0, "cannot write " + self._filePath + ": " + why);
            return request;
        }
    }

    QNetworkRequest question(url);
    int timeout = Settings::GetInt(TransferTimeoutKey, DefaultTransferTimeoutMs);
    timeout = timeout > 0 ? timeout : DefaultTransferTimeoutMs;
    question.setTransferTimeout(timeout);
    QNetworkReply* reply = manager->get(question);
    reply->setReadBufferSize(ReadBufferBytes);
    self._impl->reply = reply;
    // Once bytes arrive, each transfer time-out must bring the minimum rate's worth.
    const int rate = Settings::GetInt(MinimumRateKey, DefaultMinimumRate);
    const std::uint64_t paceBytes = static_cast<std::uint64_t>(std::max(rate, 0)) * static_cast<std::uint64_t>(timeout) / 1000;
    auto* pace = new QTimer(reply);
    pace->setInterval(timeout);
    QObject::connect(pace, &QTimer::timeout, reply, [request, reply, paceBytes] {
        HttpRequest& r = *request;
        if (r._bytesReceived - r._impl->paceStart < paceBytes) {
            r._impl->tooSlow = true;
            reply->abort();
            return;
        }
        r._impl->paceStart = r._bytesReceived;
    });
    auto cutOff = [request, reply] {
        request->_impl->tooLarge = true;
        reply->abort();
    };
    // The connections hold the request until its reply is gone, so a caller may drop it.
    auto postProgress = [request] {
        if (!request->_onProgress || request->_progressPosted)
            return;
        request->_progressPosted = true;
        MainThread::Post([request] {
            request->_progressPosted = false;
            if (!request->IsDone() && request->_onProgress)
                request->_onProgress(*request);
        });
    };
    auto receive = [request, reply, cutOff, pace] {
        // An aborted reply is closed and has nothing more to give.
        if (!reply->isOpen())
            return;
        HttpRequest& r = *request;
        if (!pace->isActive() && reply->bytesAvailable() > 0) {
            r._impl->paceStart = r._bytesReceived;
            pace->start();
        }
        // Read in pieces; nothing past the limit is read: the answer is refused as soon as it
        // passes it.
        char piece[PieceBytes];
        for (;;) {
            const qint64 room = static_cast<qint64>(std::min<std::uint64_t>(r._maxBytes - r._bytesReceived + 1, PieceBytes));
            const qint64 size = reply->read(piece, room);
            if (size <= 0)
                return;
            if (r._bytesReceived + static_cast<std::uint64_t>(size) > r._maxBytes)
                return cutOff();
            r._bytesReceived += static_cast<std::uint64_t>(size);
            if (r._impl->file) {
                if (r._impl->file->write(piece, size) != size) {
                    r._impl->fileError = "cannot write " + r._filePath + ": " + r._impl->file->errorString().toStdString();
                    reply->abort();
                    return;
                }
            } else {
                r._bytes.insert(r._bytes.end(), piece, piece + size);
            }
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [receive, postProgress] {
        receive();
        postProgress();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [request, postProgress, cutOff](qint64, qint64 total) {
        request->_bytesTotal = total > 0 ? static_cast<std::uint64_t>(total) : 0;
        if (request->_bytesTotal > request->_maxBytes && !request->_impl->tooLarge)
            return cutOff();
        postProgress();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [request, reply, receive, pace] {
        receive();
        pace->stop();
        HttpRequest& r = *request;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = reply->error();
        std::unique_ptr<QSaveFile> file = std::move(r._impl->file);
        reply->deleteLater();
        if (!r._impl->fileError.empty()) {
            Finish(request, HttpResult::FileError, status, r._impl->fileError);
        } else if (r._impl->tooLarge) {
            Finish(request, HttpResult::TooLarge, status,
                   "the answer is longer than the " + std::to_string(r._maxBytes) + " bytes allowed");
        } else if (r._impl->tooSlow) {
            Finish(request, HttpResult::ConnectionError, status, "the answer arrives slower than the minimum rate");
        } else if (error == QNetworkReply::OperationCanceledError && r._impl->cancelled) {
            Finish(request, HttpResult::Cancelled, status, "cancelled");
        } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
            // Only the transfer time-out cancels a request that was not asked to stop.
            Finish(request, HttpResult::ConnectionError, status, "nothing received for the transfer time-out");
        } else if (error != QNetworkReply::NoError) {
            // An error status is the server refusing; anything else (no answer, a broken or cut
            // answer) is the connection failing.
            Finish(request, status >= 400 ? HttpResult::ProtocolError : HttpResult::ConnectionError, status,
                     reply->errorString().toStdString());
        } else if (file && !file->commit()) {
            Finish(request, HttpResult::FileError, status, "cannot write " + r._filePath + ": " + file->errorString().toStdString());
        } else {
            Finish(request, HttpResult::Success, status, {});
        }
        // A file not committed is discarded with its QSaveFile here.
    });
    return request;
}

void HttpRequest::Cancel()
{
    if (_impl->finishing || !_impl->reply || _impl->tooLarge)
        return;
    _impl->cancelled = true;
    _impl->reply->abort();
}

void HttpRequest::Finish(const std::shared_ptr<HttpRequest>& request, HttpResult result, int statusCode, std::string error)
{
    request->_impl->finishing = true;
    if (result == HttpResult::Cancelled)
        Log::Info("HTTP request cancelled: " + request->_url);
    else if (result != HttpResult::Success)
        Log::Warning("HTTP request failed: " + request->_url + ": " + error);
    // The task holds the request until its completion ran, even if its starter dropped it.
    MainThread::Post([request, result, statusCode, error = std::move(error)]() mutable {
        HttpRequest& r = *request;
        r._result = result;
        r._statusCode = statusCode;
        r._error = std::move(error);
        // Dropped after use: a callback holding its request must not keep it alive for ever.
        Callback onCompleted = std::move(r._onCompleted);
        r._onProgress = nullptr;
        if (onCompleted)
            onCompleted(r);
    });
}

} // namespace Engine
