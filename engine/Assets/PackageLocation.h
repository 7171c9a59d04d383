#pragma once

#include <cstdint>
#include <string>

#include "engine/Assets/AsyncOperation.h"
#include "engine/Assets/PackageCatalogue.h"

namespace Engine {

// Where a label's package is and what is left to download of it (ContentPackages::Locate).
class PackageLocation : public AsyncOperation {
public:
    const std::string& Label() const { return _label; }
    // Delivered with the application: nothing to download.
    bool IsBundled() const { return _bundled; }
    const PackageCatalogue& Catalogue() const { return _catalogue; }
    // Bytes of the files missing from the download cache or not intact there; 0 when bundled.
    std::uint64_t DownloadSize() const { return _downloadSize; }
    // Every file is at hand and intact.
    bool IsCached() const { return Succeeded() && _downloadSize == 0; }

private:
    friend class ContentPackages;
    std::string _label;
    bool _bundled = false;
    PackageCatalogue _catalogue;
    std::uint64_t _downloadSize = 0;
};

} // namespace Engine
