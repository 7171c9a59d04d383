#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class HttpResult {
    InProgress,
    Success,
    // No answer: the server could not be reached, the connection broke, the address is not http(s).
    ConnectionError,
    // The server answered with an error status (StatusCode() tells which).
    ProtocolError,
    // The answer arrived but the file could not be written.
    FileError,
    // The answer was, or announced it would be, longer than the request allows: it was cut off.
    TooLarge,
    Cancelled,
};

// One HTTP GET, into memory or into a file. Start it from the main thread; it runs on its own
// (keeping the returned pointer is needed only to read or cancel it) and its progress and its
// completion are delivered through the main-thread queue, never inside the call that started it.
//
// No request waits for ever or grows without end: one that receives nothing for the transfer
// time-out, or, once bytes arrive, less than the minimum rate's worth in any transfer time-out (a
// trickle), fails with a connection error, and an answer longer than its limit is cut off at once
// and fails as too large. The answer is read in bounded pieces as it arrives, so a download's
// memory stays small however long the answer. All are stored settings, read when a request starts.
class HttpRequest {
public:
    static constexpr const char* TransferTimeoutKey = "http_transfer_timeout_ms";
    static constexpr int DefaultTransferTimeoutMs = 30000;
    static constexpr const char* MinimumRateKey = "http_minimum_rate_bytes_per_s";
    static constexpr int DefaultMinimumRate = 1024;
    // The limit of an answer whose size the caller does not know.
    static constexpr const char* SizeLimitKey = "download_size_limit_bytes";
    static constexpr int DefaultSizeLimitBytes = 1024 * 1024 * 1024;

    // Called on the main thread with the request, once when it ends (whatever the result) and, for
    // progress, at most once per frame while bytes arrive.
    using Callback = std::function<void(const HttpRequest&)>;

    // Receives the whole answer into Bytes(). maxBytes: the longest answer accepted; 0 for the
    // size limit setting.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, Callback onCompleted, Callback onProgress = {},
                                            std::uint64_t maxBytes = 0);
    // Writes the answer to path (its folder is created). The bytes go to a temporary file that takes
    // the name only once everything arrived with a success status, replacing any file of that name;
    // on any other result no file is written and an existing one is left as it was. The bytes go
    // to the file as they arrive.
    static std::shared_ptr<HttpRequest> Download(const std::string& url, const std::string& path,
                                                 Callback onCompleted, Callback onProgress = {},
                                                 std::uint64_t maxBytes = 0);

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const { return _url; }
    // The target file of a download; empty for Get.
    const std::string& FilePath() const { return _filePath; }
    // True from the moment the completion is delivered.
    bool IsDone() const { return _result != HttpResult::InProgress; }
    HttpResult Result() const { return _result; }
    bool Succeeded() const { return _result == HttpResult::Success; }
    // The HTTP status of the answer; 0 when there was none.
    int StatusCode() const { return _statusCode; }
    // Why it failed, for the log; empty on success.
    const std::string& Error() const { return _error; }
    std::uint64_t BytesReceived() const { return _bytesReceived; }
    // The size the server announced; 0 when unknown.
    std::uint64_t BytesTotal() const { return _bytesTotal; }
    // The answer of a Get.
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

    // Stops a running request; its completion still comes, with the result Cancelled.
    void Cancel();

private:
    struct Impl;
    HttpRequest(std::string url, std::string filePath, Callback onCompleted, Callback onProgress,
                std::uint64_t maxBytes);
    static std::shared_ptr<HttpRequest> Start(std::shared_ptr<HttpRequest> request);
    static void Finish(const std::shared_ptr<HttpRequest>& request, HttpResult result, int statusCode, std::string error);

    std::string _url;
    std::string _filePath;
    Callback _onCompleted;
    Callback _onProgress;
    HttpResult _result = HttpResult::InProgress;
    int _statusCode = 0;
    std::string _error;
    std::uint64_t _bytesReceived = 0;
    std::uint64_t _bytesTotal = 0;
    std::uint64_t _maxBytes = 0;
    std::vector<std::uint8_t> _bytes;
    bool _progressPosted = false;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
