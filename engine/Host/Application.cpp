#include "engine/Host/Application.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace Engine {

struct Application::Impl {
    std::unique_ptr<QGuiApplication> app;
};

Application::Application(int& argc, char** argv, bool headless) : _impl(std::make_unique<Impl>())
{
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    _impl->app = std::make_unique<QGuiApplication>(argc, argv);
}

Application::~Application() = default;

bool Application::Exists() { return QCoreApplication::instance() != nullptr; }

void Application::ProcessPlatformEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace Engine
