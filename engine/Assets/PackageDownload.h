#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Assets/AsyncOperation.h"

namespace Engine {

// The download of a located package's missing files into the cache (ContentPackages::Download).
// A file that cannot be fetched or does not match its digest is counted and the others are still
// fetched; the download then fails, and the files that arrived intact stay in the cache.
class PackageDownload : public AsyncOperation {
public:
    const std::string& Label() const { return _label; }
    // Bytes received so far, updated as they arrive.
    std::uint64_t DownloadedBytes() const { return _downloadedBytes; }
    // Bytes there were to download when it started.
    std::uint64_t TotalBytes() const { return _totalBytes; }
    // Files that could not be had.
    int FailedFiles() const { return static_cast<int>(_failedFiles.size()); }

private:
    friend class ContentPackages;
    std::string _label;
    std::uint64_t _downloadedBytes = 0;
    std::uint64_t _totalBytes = 0;
    std::vector<std::string> _failedFiles;
};

} // namespace Engine
