#include "engine/Platform/DataFolder.h"

#include <mutex>

#include <QDir>
#include <QStandardPaths>

#include "engine/Core/Log.h"

namespace Engine {

namespace {
std::mutex& FolderMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::string& CurrentFolder()
{
    static std::string folder;
    return folder;
}
unsigned long long version = 0;

void EnsureExists(const std::string& folder)
{
    const QString path = QString::fromStdString(folder);
    if (QDir(path).exists())
        return;
    if (!QDir().mkpath(path))
        Log::Error("Could not create the data folder " + folder);
}
} // namespace

std::string DataFolder::Path()
{
    std::lock_guard lock(FolderMutex());
    std::string& folder = CurrentFolder();
    if (folder.empty())
        folder = DefaultPath();
    // Created on every ask, not once: a folder removed while running comes back before a write.
    EnsureExists(folder);
    return folder;
}

std::string DataFolder::DefaultPath()
{
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/sprout").toStdString();
}

void DataFolder::SetPath(const std::string& folder)
{
    std::lock_guard lock(FolderMutex());
    ++version;
    // An empty folder means the default again.
    if (folder.empty()) {
        CurrentFolder().clear();
        return;
    }
    // Absolute, so that a later change of working directory does not move the storage.
    CurrentFolder() = QDir(QString::fromStdString(folder)).absolutePath().toStdString();
    EnsureExists(CurrentFolder());
}

unsigned long long DataFolder::Version()
{
    std::lock_guard lock(FolderMutex());
    return version;
}

} // namespace Engine
