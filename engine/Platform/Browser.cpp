/*
 * Lets only web addresses through to a replaceable opener or, when none is set, to Qt's desktop
 * services.
 */
#include "engine/Platform/Browser.h"

#include <utility>

#include <QDesktopServices>
#include <QUrl>

#include "engine/Core/Log.h"

namespace Engine {

namespace {

Browser::Opener& ReplacedOpener()
{
    // Made on first use, so it is ready even for a call during static initialization.
    static Browser::Opener opener;
    return opener;
}

} // namespace

bool Browser::IsWebAddress(const std::string& url)
{
    if (url.empty())
        return false;
    // Strict parsing refuses malformed text instead of repairing it.
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    // The host is checked separately, because "https:page" parses as valid without one.
    return address.isValid() && (scheme == "http" || scheme == "https") && !address.host().isEmpty();
}

bool Browser::OpenUrl(const std::string& url)
{
    if (!IsWebAddress(url)) {
        Log::Warning("\"" + url + "\" is not a web address (http or https); it is not opened");
        return false;
    }
    Log::Info("Opening " + url + " in the browser");
    const Opener& replaced = ReplacedOpener();
    const bool opened = replaced ? replaced(url) : QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    if (!opened)
        Log::Warning("The browser could not open " + url);
    return opened;
}

// Handing back the old opener lets the caller restore it later.
Browser::Opener Browser::SetOpener(Opener opener) { return std::exchange(ReplacedOpener(), std::move(opener)); }

} // namespace Engine
