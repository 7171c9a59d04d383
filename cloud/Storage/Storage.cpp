#include "cloud/Storage/Storage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "cloud/Database/Outcome.h"
#include "cloud/Database/ValueCodec.h"

#include "engine/Core/Log.h"

namespace Cloud {

Storage::Storage(std::string rootFolder) : _root(std::move(rootFolder)) {}

Storage::~Storage() { _worker.Stop(); }

std::string Storage::CheckPath(const std::string& path)
{
    if (path.empty())
        return "A storage path may not be empty";
    if (path.front() == '/')
        return "The storage path \"" + path + "\" must be relative";
    // Two paths that differ only in malformed bytes would name one file once the bytes are replaced.
    if (!ValueCodec::IsUtf8(path))
        return "A storage path is not valid UTF-8";
    if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return "The storage path \"" + path + "\" may not contain a backslash or a null character";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('/', start);
        const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment.empty())
            return "The storage path \"" + path + "\" has an empty segment";
        if (segment == "..")
            return "The storage path \"" + path + "\" may not go up with \"..\"";
        // Qt reads a name that starts with ':' as one of its built-in resources, not as a file.
        if (segment.front() == ':')
            return "The storage path \"" + path + "\" has a segment that starts with ':'";
        if (end == std::string::npos)
            return {};
        start = end + 1;
    }
}

namespace {

// The file the path names under the root, with every folder on the way created where missing. Each
// step must be a plain folder and the file a plain file or absent, never a link: a link planted in
// the store would take the write out of it, or onto the file it points to.
Outcome<QString> Resolve(const std::string& root, const std::string& path)
{
    auto refuse = [&](const std::string& why) { return Outcome<QString>::Failure("Cannot store " + path + ": " + why); };
    if (!QDir().mkpath(QString::fromStdString(root)))
        return refuse("the storage folder cannot be created");
    const QString top = QFileInfo(QString::fromStdString(root)).canonicalFilePath();
    QString current = top;
    const QStringList segments = QString::fromStdString(path).split('/');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (segments[i] == ".")
            continue;
        current += "/" + segments[i];
        const QFileInfo step(current);
        const bool last = i + 1 == segments.size();
        if (step.isSymLink())
            return refuse("it goes through a link");
        if (!last && !step.exists() && !QDir().mkdir(current))
            return refuse("a folder on the way cannot be created");
        if (!last && !QFileInfo(current).isDir())
            return refuse("a step on the way is not a folder");
        if (last && step.exists() && !step.isFile())
            return refuse("it is not a plain file");
    }
    // The same question asked of the system once more, whatever the names said.
    const QString folder = QFileInfo(QFileInfo(current).absolutePath()).canonicalFilePath();
    if (folder != top && !folder.startsWith(top + "/"))
        return refuse("it is outside the storage folder");
    return Outcome<QString>::Success(current);
}

} // namespace

Task<void> Storage::Put(const std::string& path, std::vector<std::uint8_t> bytes)
{
    TaskSource<void> source;
    std::string error = CheckPath(path);
    if (error.empty() && _root.empty())
        error = "No storage folder is set";
    if (!error.empty()) {
        Engine::Log::Warning("Storing a file failed: " + error);
        source.SetError(error);
        return source.GetTask();
    }
    const bool queued = _worker.Post([root = _root, path, bytes = std::move(bytes), source] {
        Outcome<QString> file = Resolve(root, path);
        if (!file.Ok()) {
            Engine::Log::Warning(file.Error());
            return source.SetError(file.Error());
        }
        QSaveFile out(file.Result());
        const bool written = out.open(QIODevice::WriteOnly) &&
                             out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
                                 static_cast<qint64>(bytes.size()) &&
                             out.commit();
        if (!written) {
            const std::string error = "Cannot store " + path + ": " + out.errorString().toStdString();
            Engine::Log::Warning(error);
            return source.SetError(error);
        }
        Engine::Log::Info("Stored " + std::to_string(bytes.size()) + " bytes at " + path);
        source.SetResult();
    });
    if (!queued)
        source.SetError("The file store has stopped");
    return source.GetTask();
}

} // namespace Cloud
