#include "engine/Host/WindowHost.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Time.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/RendererImpl.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"

namespace Engine {

namespace {

class HostWindow final : public QRasterWindow {
public:
    HostWindow(Canvas& canvas, Renderer& renderer) : _canvas(&canvas), _renderer(renderer) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QImage& image = _renderer.GetImpl().image;
        if (image.isNull()) {
            painter.fillRect(QRect(0, 0, width(), height()), Qt::white);
            return;
        }
        painter.drawImage(QRectF(0, 0, width(), height()), image);
    }

    void resizeEvent(QResizeEvent*) override
    {
        if (Canvas* canvas = _canvas.Get()) {
            const qreal ratio = devicePixelRatio();
            canvas->SetScreenSize(static_cast<int>(std::lround(width() * ratio)),
                                  static_cast<int>(std::lround(height() * ratio)));
        }
        _renderer.Invalidate();
    }

    void mousePressEvent(QMouseEvent* event) override { Mouse(event, PointerInput::Phase::Down); }
    void mouseMoveEvent(QMouseEvent* event) override { Mouse(event, PointerInput::Phase::Move); }
    void mouseReleaseEvent(QMouseEvent* event) override { Mouse(event, PointerInput::Phase::Up); }

    void wheelEvent(QWheelEvent* event) override
    {
        PointerInput input;
        input.phase = PointerInput::Phase::Scroll;
        input.position = ToCanvas(event->position());
        input.scrollDelta = {static_cast<float>(event->angleDelta().x()) / 8.0f,
                             static_cast<float>(event->angleDelta().y()) / 8.0f};
        EventSystem::Queue(input);
    }

    void touchEvent(QTouchEvent* event) override
    {
        for (const QEventPoint& point : event->points()) {
            PointerInput input;
            input.pointerId = point.id() + 1;
            input.position = ToCanvas(point.position());
            switch (point.state()) {
            case QEventPoint::Pressed: input.phase = PointerInput::Phase::Down; break;
            case QEventPoint::Released: input.phase = PointerInput::Phase::Up; break;
            default: input.phase = PointerInput::Phase::Move; break;
            }
            EventSystem::Queue(input);
        }
        event->accept();
    }

private:
    Vector2 ToCanvas(QPointF logical) const
    {
        const Canvas* canvas = _canvas.Get();
        if (!canvas)
            return {};
        const qreal ratio = devicePixelRatio();
        return canvas->ScreenToCanvas({static_cast<float>(logical.x() * ratio), static_cast<float>(logical.y() * ratio)});
    }

    void Mouse(QMouseEvent* event, PointerInput::Phase phase)
    {
        // Touches already arrive as touch events; their copies as mouse events are dropped.
        if (event->source() != Qt::MouseEventNotSynthesized)
            return;
        if (phase != PointerInput::Phase::Move && event->button() != Qt::LeftButton)
            return;
        PointerInput input;
        input.phase = phase;
        input.position = ToCanvas(event->position());
        EventSystem::Queue(input);
    }

    Handle<Canvas> _canvas;
    Renderer& _renderer;
};

} // namespace

struct WindowHost::Impl {
    Handle<Canvas> canvas;
    Renderer renderer;
    std::unique_ptr<HostWindow> window;
    QTimer timer;
    QElapsedTimer clock;
    Subscription draw;
};

WindowHost::WindowHost(Canvas& canvas, int width, int height, const char* title) : _impl(std::make_unique<Impl>())
{
    _impl->canvas = &canvas;
    _impl->window = std::make_unique<HostWindow>(canvas, _impl->renderer);
    _impl->window->setTitle(QString::fromUtf8(title));
    _impl->window->resize(width, height);
    _impl->window->setMouseGrabEnabled(false);
    _impl->draw = Loop::DrawStep().Subscribe([impl = _impl.get()] {
        if (Canvas* live = impl->canvas.Get(); live && impl->renderer.Render(*live))
            impl->window->update();
    });
}

WindowHost::~WindowHost() = default;

int WindowHost::Run()
{
    Impl& impl = *_impl;
    impl.window->show();
    impl.clock.start();
    QObject::connect(&impl.timer, &QTimer::timeout, [&impl] {
        const double seconds = static_cast<double>(impl.clock.nsecsElapsed()) / 1e9;
        impl.clock.restart();
        // A stall (a dragged window, a debugger) must not make animations jump.
        Loop::Frame(static_cast<float>(std::min(seconds, 0.1)));
    });
    impl.timer.setTimerType(Qt::PreciseTimer);
    impl.timer.start(std::max(1, 1000 / Time::TargetFrameRate()));
    const int code = QGuiApplication::exec();
    impl.timer.stop();
    Log::Info("Window closed");
    return code;
}

} // namespace Engine
