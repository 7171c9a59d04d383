#pragma once

#include <cstdint>
#include <string>

#include "engine/Assets/AsyncOperation.h"

namespace Engine {

// The download of a located package's missing files into the cache (ContentPackages::Download).
// It fails at the first file that cannot be fetched or does not match its digest; the files
// fetched before it stay in the cache.
class PackageDownload : public AsyncOperation {
public:
    const std::string& Label() const { return _label; }
    // Bytes received so far, updated as they arrive.
    std::uint64_t DownloadedBytes() const { return _downloadedBytes; }
    // Bytes there were to download when it started.
    std::uint64_t TotalBytes() const { return _totalBytes; }

private:
    friend class ContentPackages;
    std::string _label;
    std::uint64_t _downloadedBytes = 0;
    std::uint64_t _totalBytes = 0;
};

} // namespace Engine
