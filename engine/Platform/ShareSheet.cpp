/*
 * Passes the text and link to the replacing sharer if one is set, and otherwise puts them on Qt's
 * clipboard. Without a QGuiApplication there is no clipboard, and sharing fails with a warning.
 */
#include "engine/Platform/ShareSheet.h"

#include <utility>

#include <QClipboard>
#include <QGuiApplication>

#include "engine/Core/Log.h"

namespace Engine {

namespace {

ShareSheet::Sharer& ReplacedSharer()
{
    static ShareSheet::Sharer sharer;
    return sharer;
}

} // namespace

ShareSheet::Outcome ShareSheet::Share(const std::string& text, const std::string& link)
{
    if (const Sharer& replaced = ReplacedSharer())
        return replaced(text, link);
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard) {
        Log::Warning("There is no clipboard to share through");
        return Outcome::Failed;
    }
    // "Hi" with a link gives two lines, "Hi" and the link; an empty text gives the link alone,
    // without a blank line before it.
    clipboard->setText(QString::fromStdString(text.empty() ? link : text + "\n" + link));
    Log::Info("Copied the text to share and " + link + " to the clipboard");
    return Outcome::Copied;
}

ShareSheet::Sharer ShareSheet::SetSharer(Sharer sharer) { return std::exchange(ReplacedSharer(), std::move(sharer)); }

} // namespace Engine
