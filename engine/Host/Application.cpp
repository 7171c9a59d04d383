#include "engine/Host/Application.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct StartupMessages {
    std::string advice;
    // What the platform said while starting, held back until it is known whether it started.
    std::vector<std::pair<QtMsgType, QString>> held;
};

StartupMessages& Startup()
{
    static StartupMessages messages;
    return messages;
}

// Only while the platform starts: its fatal message (no display, no plugin) becomes one line and
// a plain exit, where Qt would abort. The line gives the platform's first reason.
void OnStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    StartupMessages& startup = Startup();
    if (type != QtFatalMsg) {
        startup.held.emplace_back(type, message);
        return;
    }
    const QString reason = startup.held.empty() ? message : startup.held.front().second;
    const QByteArray text = reason.section('\n', 0, 0).toLocal8Bit();
    std::fprintf(stderr, "Could not open a window (%s).%s%s\n", text.constData(), startup.advice.empty() ? "" : " ",
                 startup.advice.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

struct Application::Impl {
    std::unique_ptr<QGuiApplication> app;
};

Application::Application(int& argc, char** argv, bool headless, std::string noDisplayAdvice)
    : _impl(std::make_unique<Impl>())
{
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        _impl->app = std::make_unique<QGuiApplication>(argc, argv);
        return;
    }
    Startup().advice = std::move(noDisplayAdvice);
    const QtMessageHandler previous = qInstallMessageHandler(OnStartupMessage);
    _impl->app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // It started: what it said goes out as it would have.
    for (const auto& [type, message] : std::exchange(Startup().held, {}))
        qt_message_output(type, QMessageLogContext(), message);
}

Application::~Application() = default;

bool Application::Exists() { return QCoreApplication::instance() != nullptr; }

void Application::ProcessPlatformEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

bool Application::HasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace Engine
