/*
 * Keeps one process-wide override of the content folder under a mutex, so Path returns a copy; a
 * relative folder is made absolute when set, against the working directory of that moment.
 */
#include "engine/Assets/ContentFolder.h"

#include <mutex>

#include <QDir>

namespace Engine {

namespace {
std::mutex folderMutex;
std::string folderOverride;
} // namespace

std::string ContentFolder::Path()
{
    std::lock_guard lock(folderMutex);
    return folderOverride.empty() ? std::string(SPROUT_CONTENT_DIR) : folderOverride;
}

void ContentFolder::SetPath(const std::string& folder)
{
    std::lock_guard lock(folderMutex);
    folderOverride = folder.empty() ? std::string() : QDir(QString::fromStdString(folder)).absolutePath().toStdString();
}

} // namespace Engine
