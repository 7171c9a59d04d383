#include "cloud/Storage/Storage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
        if (end == std::string::npos)
            return {};
        start = end + 1;
    }
}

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
        const QString file = QDir(QString::fromStdString(root)).filePath(QString::fromStdString(path));
        QSaveFile out(file);
        const bool written = QDir().mkpath(QFileInfo(file).absolutePath()) && out.open(QIODevice::WriteOnly) &&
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
