/*
 * Finds, downloads and loads the files of content packages, each a folder whose catalogue gives
 * the size and digest of its files. A package in the bundled folder is read there; any other goes
 * through the cache folder and the server. Locate gets the catalogue and counts the missing bytes,
 * Download takes that location and fetches the missing files one after another, and Load brings a
 * single picture or sound without either. Each returns its operation at once and completes it from
 * a later callback, and these operations share the remembered digests and loads in State.
 */
#include "engine/Assets/ContentPackages.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/Assets/AssetLoad.h"
#include "engine/Assets/AssetReference.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/PackageCatalogue.h"
#include "engine/Assets/PackageDownload.h"
#include "engine/Assets/PackageLocation.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"
#include "engine/Media/AudioClip.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Platform/DataFolder.h"

namespace Engine {

namespace {
std::string PathIn(const std::string& root, const std::string& label, const std::string& name)
{
    return root + "/" + label + "/" + name;
}

std::optional<std::string> ReadWhole(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

// A missing catalogue and one that does not parse both give nullopt; callers treat them alike.
std::optional<PackageCatalogue> ReadCatalogue(const std::string& root, const std::string& label)
{
    const std::optional<std::string> text = ReadWhole(PathIn(root, label, PackageCatalogue::FileName));
    return text ? PackageCatalogue::Parse(*text, label) : std::nullopt;
}

// Written under a temporary name and renamed when complete, so a file cut short is never found.
std::string WriteWhole(const std::string& path, const std::string& bytes)
{
    // Returns an empty text on success, else the reason. The result of mkpath needs no test of its
    // own: without the folder the open below fails and gives the error.
    const QString name = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(name).absolutePath());
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        return "cannot write " + path + ": " + file.errorString().toStdString();
    return {};
}

// The digest of a file, read in pieces; none when it cannot be read.
std::optional<std::string> FileSha256(const QString& path)
{
    QFile content(path);
    if (!content.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&content);
    return hash.result().toHex().toStdString();
}

// Joins the server's own path, label and name with single slashes. With the base path
// "/content//", label "p1" and name "a b.png" the path becomes "/content/p1/a%20b.png".
// DecodedMode takes the names literally, so a percent sign in one is encoded too and not read as
// an escape.
std::string FileUrl(const std::string& server, const std::string& label, const std::string& name)
{
    QUrl url(QString::fromStdString(server));
    QString path = url.path();
    while (path.endsWith('/'))
        path.chop(1);
    url.setPath(path + "/" + QString::fromStdString(label) + "/" + QString::fromStdString(name), QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded).toStdString();
}

// Delivered with the application: its catalogue is in the content folder.
bool IsBundled(const std::string& label)
{
    return QFileInfo::exists(QString::fromStdString(PathIn(ContentPackages::BundledFolder(), label, PackageCatalogue::FileName)));
}

enum class AssetKind { Picture, Sound, Other };

// Goes by the last suffix in any letter case, so "p1/face.PNG" is a picture. The content of the
// file is not looked at here; one that does not fit its suffix fails later, when FinishLoad reads
// it.
AssetKind KindOf(const std::string& name)
{
    const QString suffix = QFileInfo(QString::fromStdString(name)).suffix().toLower();
    if (suffix == "png" || suffix == "jpg" || suffix == "jpeg" || suffix == "svg")
        return AssetKind::Picture;
    if (suffix == "wav")
        return AssetKind::Sound;
    return AssetKind::Other;
}
} // namespace

// Held by a shared pointer that the pending callbacks capture as well, so a fetch under way can
// finish after the ContentPackages object is gone. This is why the functions that start a fetch
// are static and take self: a plain this would not keep the state alive.
struct ContentPackages::State {
    using CatalogueDone = std::function<void(std::optional<PackageCatalogue>, std::string error)>;
    using FileDone = std::function<void(std::string error)>;

    std::string server;
    // Loads by reference key, both running and succeeded. An entry keeps its sprite or clip in
    // memory as long as the state lives; only a failed load is taken out, so that the next Load of
    // that key tries again.
    std::map<std::string, std::shared_ptr<AssetLoad>> loads;
    // Digests already computed for cache files, valid while size and modification time hold.
    struct Checked {
        qint64 size;
        QDateTime modified;
        std::string sha256;
    };
    std::map<std::string, Checked> checked;

    // The error must not be empty, since Complete takes an empty text as success. It is logged
    // before Complete, which runs the waiting callbacks at once.
    static void Fail(AsyncOperation& operation, const std::string& error, LogLevel level = LogLevel::Warning)
    {
        Log::Write(level, error);
        operation.Complete(error);
    }

    // Tests the cheap things first: a file of 999 bytes where the catalogue says 1000 is refused
    // without being read. Then a remembered digest serves if size and time are unchanged, and only
    // otherwise is the whole file hashed. The digest is compared with the catalogue entry passed
    // in, so after a catalogue update the same unchanged file can stop being intact.
    bool IsIntact(const std::string& path, const PackageFile& file)
    {
        const QFileInfo info(QString::fromStdString(path));
        if (!info.isFile() || static_cast<std::uint64_t>(info.size()) != file.Size)
            return false;
        const auto known = checked.find(path);
        if (known != checked.end() && known->second.size == info.size() && known->second.modified == info.lastModified())
            return known->second.sha256 == file.Sha256;
        const std::optional<std::string> sha256 = FileSha256(info.filePath());
        if (!sha256)
            return false;
        // Remembered even when it does not match, so a damaged file is not hashed again at each
        // question until it changes on disk.
        checked[path] = {info.size(), info.lastModified(), *sha256};
        return *sha256 == file.Sha256;
    }

    // Adds the full size of each file that is absent or damaged; a partly wrong file counts whole,
    // as it is fetched whole. With files of 100, 250 and 50 bytes and only the first intact, the
    // result is 300.
    std::uint64_t MissingBytes(const std::string& label, const PackageCatalogue& catalogue)
    {
        std::uint64_t missing = 0;
        for (const PackageFile& file : catalogue.Files())
            if (!IsIntact(PathIn(CacheFolder(), label, file.Name), file))
                missing += file.Size;
        return missing;
    }

    // The server's catalogue, kept in the cache; the cached one when the server's cannot be had.
    static void FetchCatalogue(const std::shared_ptr<State>& self, const std::string& label, CatalogueDone done)
    {
        auto fetched = [label, done](const HttpRequest& request) {
            std::optional<PackageCatalogue> catalogue;
            std::string error = "cannot fetch the catalogue of content package " + label + ": " + request.Error();
            if (request.Succeeded()) {
                const std::string text(request.Bytes().begin(), request.Bytes().end());
                catalogue = PackageCatalogue::Parse(text, label);
                if (catalogue) {
                    // A failed write is only logged, because the parsed catalogue in memory still
                    // serves this request. What is missing then is the copy to fall back on when
                    // the server cannot be reached.
                    if (const std::string written = WriteWhole(PathIn(CacheFolder(), label, PackageCatalogue::FileName), text); !written.empty())
                        Log::Error("Content package " + label + ": " + written);
                    done(std::move(catalogue), {});
                    return;
                }
                error = "the server's catalogue of content package " + label + " is not readable";
            }
            catalogue = ReadCatalogue(CacheFolder(), label);
            if (catalogue)
                Log::Warning(error + "; the cached catalogue serves");
            // The error is passed on even when the cached catalogue was found, so a caller must
            // test the catalogue and not the error text.
            done(std::move(catalogue), error);
        };
        HttpRequest::Get(FileUrl(self->server, label, PackageCatalogue::FileName), fetched, {}, PackageCatalogue::MaxBytes);
    }

    // Fetches one file into the cache; it is kept only if its size and digest match the catalogue.
    // It goes to a file of its own as it arrives, so a large one is never held in memory, and an
    // answer longer than the catalogue's size is cut off at once.
    static void FetchFile(const std::shared_ptr<State>& self, const std::string& label, const PackageFile& file,
                          std::function<void(std::uint64_t received)> onProgress, FileDone done)
    {
        const std::string key = label + "/" + file.Name;
        const std::string path = PathIn(CacheFolder(), label, file.Name);
        // Lies beside its final place, so the rename below stays within one folder, and an
        // unfinished file does not stand under the name that IsIntact and Load look for.
        const std::string arriving = path + ".download";
        // The last argument limits the answer to the catalogue's size, but to no less than 1: a
        // file listed with 0 bytes is asked for with a limit of 1.
        HttpRequest::Download(
            FileUrl(self->server, label, file.Name), arriving,
            [self, file, key, path, arriving, done](const HttpRequest& request) {
                if (!request.Succeeded()) {
                    done("cannot fetch " + key + ": " + request.Error());
                    return;
                }
                const QFileInfo info(QString::fromStdString(arriving));
                const std::optional<std::string> sha256 = FileSha256(info.filePath());
                // An unreadable file has no digest, and an empty optional differs from every text,
                // so it is discarded like a damaged one.
                if (static_cast<std::uint64_t>(info.size()) != file.Size || sha256 != file.Sha256) {
                    QFile::remove(info.filePath());
                    Log::Error("Content package file " + key + " does not match its catalogue: discarded");
                    done("downloaded " + key + " does not match its digest");
                    return;
                }
                std::error_code error;
                // Replaces an older file of that name. With the error code given, a failure comes
                // back as a value and does not throw out of the callback, so done is still called.
                std::filesystem::rename(arriving, path, error);
                if (error) {
                    QFile::remove(info.filePath());
                    done("cannot write " + path + ": " + error.message());
                    return;
                }
                const QFileInfo kept(QString::fromStdString(path));
                // The digest was just verified, so it is stored with the size and time of the
                // renamed file; the next IsIntact then need not read the file again.
                self->checked[path] = {kept.size(), kept.lastModified(), file.Sha256};
                done({});
            },
            [onProgress](const HttpRequest& request) { onProgress(request.BytesReceived()); },
            std::max<std::uint64_t>(file.Size, 1));
    }

    // Fetches the file at index and calls itself for the next one from the completion callback, so
    // one file is under way at a time. A failed file does not stop the rest; the operation fails
    // at the end and names them all. With files of 100, 200 and 300 bytes and the second failing,
    // the downloaded bytes stand at 100, 100 and 400 after each, below the total of 600.
    static void DownloadNext(const std::shared_ptr<State>& self, const std::shared_ptr<PackageDownload>& operation,
                             const std::shared_ptr<const std::vector<PackageFile>>& files, std::size_t index,
                             std::uint64_t doneBytes)
    {
        if (index == files->size()) {
            if (operation->_failedFiles.empty())
                return operation->Complete({});
            std::string names;
            for (const std::string& name : operation->_failedFiles)
                names += (names.empty() ? "" : ", ") + name;
            Fail(*operation, std::to_string(operation->_failedFiles.size()) + " of " + std::to_string(files->size()) +
                                 " files of content package " + operation->_label + " could not be had: " + names);
            return;
        }
        const PackageFile& file = (*files)[index];
        FetchFile(
            self, operation->_label, file,
            [operation, doneBytes](std::uint64_t received) { operation->_downloadedBytes = doneBytes + received; },
            [self, operation, files, index, doneBytes](std::string error) {
                // What a failed file brought (an error page, a damaged copy) is not counted.
                std::uint64_t total = doneBytes;
                if (error.empty()) {
                    total += (*files)[index].Size;
                } else {
                    Log::Warning(error);
                    operation->_failedFiles.push_back((*files)[index].Name);
                }
                operation->_downloadedBytes = total;
                DownloadNext(self, operation, files, index + 1, total);
            });
    }

    // The entry goes before the operation completes, so a callback that calls Load again with the
    // same key starts a new load and does not get the failed one back. The comparison leaves an
    // entry alone that belongs to another operation.
    void FailLoad(const std::shared_ptr<AssetLoad>& operation, const std::string& error)
    {
        if (const auto it = loads.find(operation->_reference.Key()); it != loads.end() && it->second == operation)
            loads.erase(it);
        Fail(*operation, error);
    }

    // Reads the file at path, which the caller has already found or fetched. The sprite or clip is
    // set before Complete, since the callbacks it runs will want it; each failure goes through
    // FailLoad, so the key is free for another try.
    void FinishLoad(const std::shared_ptr<AssetLoad>& operation, const std::string& path)
    {
        const std::string& key = operation->_reference.Key();
        switch (KindOf(key)) {
        case AssetKind::Picture:
            operation->_sprite = Sprite::FromTexture(Texture::Load(path));
            if (!operation->_sprite)
                return FailLoad(operation, "picture " + key + " could not be read");
            break;
        case AssetKind::Sound:
            operation->_clip = AudioClip::Load(path);
            if (!operation->_clip)
                return FailLoad(operation, "sound " + key + " could not be read");
            break;
        case AssetKind::Other:
            return FailLoad(operation, "asset " + key + " is neither a picture nor a sound");
        }
        operation->Complete({});
    }

    // An intact file under the cached catalogue is used without asking the server. A newer version
    // there is therefore picked up only after the cached catalogue has been replaced, by a Locate
    // or by a load that had to fetch; the old file then no longer matches its digest.
    static void LoadFromCacheOrServer(const std::shared_ptr<State>& self, const std::shared_ptr<AssetLoad>& operation)
    {
        const AssetReference& reference = operation->_reference;
        const std::string path = PathIn(CacheFolder(), reference.Label(), reference.FileName());
        if (const std::optional<PackageCatalogue> cached = ReadCatalogue(CacheFolder(), reference.Label())) {
            const PackageFile* file = cached->Find(reference.FileName());
            if (file && self->IsIntact(path, *file))
                return self->FinishLoad(operation, path);
        }
        FetchCatalogue(self, reference.Label(), [self, operation, path](std::optional<PackageCatalogue> catalogue, std::string error) {
            const AssetReference& reference = operation->_reference;
            if (!catalogue)
                return self->FailLoad(operation, error);
            const PackageFile* file = catalogue->Find(reference.FileName());
            if (!file)
                return self->FailLoad(operation, "content package " + reference.Label() + " has no file " + reference.FileName());
            FetchFile(self, reference.Label(), *file, [](std::uint64_t) {}, [self, operation, path](std::string error) {
                if (!error.empty())
                    return self->FailLoad(operation, error);
                self->FinishLoad(operation, path);
            });
        });
    }
};

ContentPackages::ContentPackages(std::string serverAddress) : _state(std::make_shared<State>())
{
    _state->server = std::move(serverAddress);
}

ContentPackages::~ContentPackages() = default;

std::string ContentPackages::BundledFolder() { return ContentFolder::Path() + "/Packages"; }
std::string ContentPackages::CacheFolder() { return DataFolder::Path() + "/Packages"; }

std::shared_ptr<PackageLocation> ContentPackages::Locate(const std::string& label)
{
    auto operation = std::make_shared<PackageLocation>();
    operation->_label = label;
    // Checked before the label becomes part of a path or an address. The failure is posted, like
    // the other immediate outcomes, so the caller holds the operation before it completes.
    if (!PackageCatalogue::IsSafeName(label)) {
        MainThread::Post([operation] {
            State::Fail(*operation, "content package label \"" + operation->_label + "\" refused: it would leave the packages' folder",
                        LogLevel::Error);
        });
        return operation;
    }
    if (IsBundled(label)) {
        MainThread::Post([operation] {
            std::optional<PackageCatalogue> catalogue = ReadCatalogue(BundledFolder(), operation->_label);
            if (!catalogue)
                return State::Fail(*operation, "delivered content package " + operation->_label + " is not readable", LogLevel::Error);
            // This flag makes Download fetch nothing for the package; the download size is left as
            // it was, since no cache file is counted.
            operation->_bundled = true;
            operation->_catalogue = std::move(*catalogue);
            operation->Complete({});
        });
        return operation;
    }
    const std::shared_ptr<State> state = _state;
    State::FetchCatalogue(state, label, [state, operation](std::optional<PackageCatalogue> catalogue, std::string error) {
        if (!catalogue)
            return State::Fail(*operation, error);
        operation->_catalogue = std::move(*catalogue);
        // Counted against the catalogue just received, which may be the cached one when the server
        // could not be reached. Catalogue and size are both set before Complete lets the callbacks
        // read them.
        operation->_downloadSize = state->MissingBytes(operation->_label, operation->_catalogue);
        operation->Complete({});
    });
    return operation;
}

std::shared_ptr<PackageDownload> ContentPackages::Download(const PackageLocation& location)
{
    auto operation = std::make_shared<PackageDownload>();
    operation->_label = location.Label();
    if (!location.Succeeded()) {
        MainThread::Post([operation] { State::Fail(*operation, "content package " + operation->_label + " was not located"); });
        return operation;
    }
    // Holds copies of the catalogue's entries, so the caller may drop the location before the
    // download runs. For a bundled package the list stays empty, and DownloadNext succeeds at its
    // first step.
    auto missing = std::make_shared<std::vector<PackageFile>>();
    if (!location.IsBundled()) {
        for (const PackageFile& file : location.Catalogue().Files()) {
            // Asked again and not taken from the location, as files may have arrived or changed
            // since Locate. The total is summed here, so it is known as soon as Download returns.
            if (!_state->IsIntact(PathIn(CacheFolder(), location.Label(), file.Name), file)) {
                missing->push_back(file);
                operation->_totalBytes += file.Size;
            }
        }
    }
    // Started from the queue, so that even nothing to fetch completes in a later frame.
    MainThread::Post([state = _state, operation, missing] { State::DownloadNext(state, operation, missing, 0, 0); });
    return operation;
}

std::shared_ptr<AssetLoad> ContentPackages::Load(const AssetReference& reference)
{
    // A second request for a key gets the same operation, whether it is still running or has
    // already succeeded. Invalid references are never entered in the map, so each of them gets a
    // failing operation of its own.
    if (reference.IsValid()) {
        if (const auto it = _state->loads.find(reference.Key()); it != _state->loads.end())
            return it->second;
    }
    auto operation = std::make_shared<AssetLoad>();
    operation->_reference = reference;
    if (!reference.IsValid()) {
        MainThread::Post([operation] {
            State::Fail(*operation, "asset reference \"" + operation->_reference.Key() + "\" is not valid", LogLevel::Error);
        });
        return operation;
    }
    // Entered before the work is posted, so a second Load in the same frame finds it and the file
    // is not fetched twice.
    _state->loads[reference.Key()] = operation;
    MainThread::Post([state = _state, operation] {
        const AssetReference& reference = operation->_reference;
        if (IsBundled(reference.Label())) {
            const std::optional<PackageCatalogue> bundled = ReadCatalogue(BundledFolder(), reference.Label());
            if (!bundled)
                return state->FailLoad(operation, "delivered content package " + reference.Label() + " is not readable");
            // For a delivered package the catalogue only tells whether the file belongs to it;
            // sizes and digests are compared for cache files.
            if (!bundled->Find(reference.FileName()))
                return state->FailLoad(operation, "content package " + reference.Label() + " has no file " + reference.FileName());
            return state->FinishLoad(operation, PathIn(BundledFolder(), reference.Label(), reference.FileName()));
        }
        State::LoadFromCacheOrServer(state, operation);
    });
    return operation;
}

} // namespace Engine
