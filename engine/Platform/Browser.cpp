#include "engine/Platform/Browser.h"

#include <QDesktopServices>
#include <QUrl>

#include "engine/Core/Log.h"

namespace Engine {

bool Browser::OpenUrl(const std::string& url)
{
    Log::Info("Opening " + url + " in the browser");
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) {
        Log::Warning("The browser could not open " + url);
        return false;
    }
    return true;
}

} // namespace Engine
