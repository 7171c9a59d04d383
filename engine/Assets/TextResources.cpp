/*
 * Finds a text file under the content folder, reads it whole and strips a leading byte-order mark.
 */
#include "engine/Assets/TextResources.h"

#include <QFile>
#include <QFileInfo>

#include "engine/Assets/ContentFolder.h"
#include "engine/Core/Log.h"

namespace Engine {

std::optional<TextAsset> TextResources::Load(const std::string& name)
{
    const QString base = QString::fromStdString(ContentFolder::Path() + "/" + name);
    QFileInfo info(base);
    // The exact name wins; ".txt" is tried only when no such file exists.
    if (!info.isFile())
        info = QFileInfo(base + QLatin1String(".txt"));
    // Without the empty check, an empty name could match a file called just ".txt".
    if (name.empty() || !info.isFile()) {
        Log::Warning("Text resource " + name + " not found in " + ContentFolder::Path());
        return std::nullopt;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Warning("Could not read the text resource " + name + ": " + file.errorString().toStdString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // Editors may save a byte-order mark; it is not part of the text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Only the last extension is cut: "app.en.txt" is named "app.en".
    return TextAsset{info.completeBaseName().toStdString(), bytes.toStdString()};
}

} // namespace Engine
