#pragma once

#include <memory>
#include <string>

namespace Engine {

class AssetLoad;
class AssetReference;
class PackageDownload;
class PackageLocation;

// The content packages, addressed by label (see PackageCatalogue for their layout). Packages
// delivered with the application are read from the content folder; the others are downloaded
// from the content server into the data folder's cache, where a file counts only while its size
// and digest match its catalogue. Every operation completes on the main thread in a later frame.
// Work under way goes on if this object is destroyed.
class ContentPackages {
public:
    // The address the packages are downloaded from (a setting, "http://host/packages" for example).
    explicit ContentPackages(std::string serverAddress);
    ~ContentPackages();
    ContentPackages(const ContentPackages&) = delete;
    ContentPackages& operator=(const ContentPackages&) = delete;

    // Finds the label's package and what is left to download of it. The server's catalogue is
    // asked for each time, so that a changed package is seen; when it cannot be had, the cached
    // one serves. A label that would leave the packages' folder is refused.
    std::shared_ptr<PackageLocation> Locate(const std::string& label);
    // Fetches, one after the other, the located package's files that are not cached intact. The
    // location must be done and have succeeded; otherwise the download fails.
    std::shared_ptr<PackageDownload> Download(const PackageLocation& location);
    // Loads a referenced picture (png, jpg, svg) or sound (wav), downloading it first when it is
    // neither delivered nor cached. A load that succeeded is kept: asking again gives the same
    // operation, as does asking while it runs. A failed load is forgotten, so a later ask tries again.
    std::shared_ptr<AssetLoad> Load(const AssetReference& reference);

    // "<content folder>/Packages" and "<data folder>/Packages".
    static std::string BundledFolder();
    static std::string CacheFolder();

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Engine
