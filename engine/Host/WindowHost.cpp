/*
 * Shows the renderer's image in a Qt window and turns Qt's events into engine input. A timer in
 * Run drives Loop::Frame; the loop's draw step renders the canvas and, if anything was drawn,
 * marks the changed rectangles for repainting, and paintEvent later copies them from the image.
 * Pointer presses, moves and releases go two ways: to EventSystem in canvas units and to
 * InputSystem in device pixels. Qt's own coordinates are logical pixels, so the device pixel ratio
 * is applied wherever the two meet. A QGuiApplication must exist before a host is created.
 */
#include "engine/Host/WindowHost.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QStyleHints>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Time.h"
#include "engine/Input/InputSystem.h"
#include "engine/Platform/OnScreenKeyboard.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/RendererImpl.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"

namespace Engine {

namespace {

// Letters map by their distance from A: Qt::Key_C is 2 past Qt::Key_A and gives Key::A + 2. This
// needs the letters in Key to be consecutive and in the same order. A key without a counterpart
// gives Key::None, which the handlers below take as no key to report.
Key ToKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (qtKey - Qt::Key_A));
    switch (qtKey) {
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Tab:
    // Shift+Tab arrives as its own key, with Shift held.
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    default: return Key::None;
    }
}

// What a key types, without the control characters some keys also report (Enter, Backspace).
std::string TypedText(const QString& text)
{
    // One control character anywhere empties the whole result; it is not just filtered out.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return {};
    }
    return text.toStdString();
}

// Builds the hints from what the focused field asked of OnScreenKeyboard. They are sent with each
// input method query, so a change of field shows at the next query.
Qt::InputMethodHints KeyboardHints()
{
    Qt::InputMethodHints hints = Qt::ImhNoAutoUppercase;
    switch (OnScreenKeyboard::CurrentType()) {
    case OnScreenKeyboard::Type::EmailAddress: hints |= Qt::ImhEmailCharactersOnly; break;
    case OnScreenKeyboard::Type::NumberPad: hints |= Qt::ImhDigitsOnly; break;
    case OnScreenKeyboard::Type::DecimalPad: hints |= Qt::ImhFormattedNumbersOnly; break;
    case OnScreenKeyboard::Type::Default: break;
    }
    // Added on top of the type's hint, so a secure number pad is both digits-only and hidden.
    if (OnScreenKeyboard::IsSecure())
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    return hints;
}

class HostWindow final : public QRasterWindow {
public:
    // The height of a line of text that one step of a wheel notch scrolls, in logical pixels.
    static constexpr qreal LinePixels = 20;

    HostWindow(Canvas& canvas, Renderer& renderer) : _canvas(&canvas), _renderer(renderer) {}

    // Shows again what the last drawing changed, in the window's own units.
    void UpdateChanged()
    {
        // The changed rectangles are in device pixels while update() takes logical ones.
        // toAlignedRect rounds outwards so that no changed edge is left stale: at a ratio of 1.5,
        // x = 10 with width 10 covers 6.67 to 13.33 and becomes 6 to 14.
        const qreal ratio = devicePixelRatio();
        QRegion logical;
        for (const QRect& rect : _renderer.GetImpl().changed)
            logical += QRectF(rect.x() / ratio, rect.y() / ratio, rect.width() / ratio, rect.height() / ratio).toAlignedRect();
        update(logical);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const QImage& image = _renderer.GetImpl().image;
        // Until the first drawing there is no image, and the window shows plain white.
        if (image.isNull()) {
            painter.fillRect(QRect(0, 0, width(), height()), Qt::white);
            return;
        }
        painter.setClipRegion(event->region());
        // The whole image is fitted to the window, so after a resize the old picture is stretched
        // until the next drawing. The clip keeps the copying to the region that needs it.
        painter.drawImage(QRectF(0, 0, width(), height()), image);
    }

    void resizeEvent(QResizeEvent*) override
    {
        if (Canvas* canvas = _canvas.Get()) {
            const qreal ratio = devicePixelRatio();
            // The canvas is laid out in device pixels: a width of 450 at a ratio of 1.5 becomes
            // 675. Rounding is needed because the ratio can be fractional.
            canvas->SetScreenSize(static_cast<int>(std::lround(width() * ratio)),
                                  static_cast<int>(std::lround(height() * ratio)));
        }
        // The earlier picture no longer fits, so the next Render must draw even if nothing on the
        // canvas changed.
        _renderer.Invalidate();
    }

    bool event(QEvent* event) override
    {
        // The on-screen keyboard and the system's input methods (accents, other scripts) talk
        // to the window while a text field has the keyboard.
        if (event->type() == QEvent::InputMethodQuery) {
            auto* query = static_cast<QInputMethodQueryEvent*>(event);
            // Input methods are enabled just while a field has the keyboard open; otherwise key
            // presses should reach keyPressEvent directly.
            query->setValue(Qt::ImEnabled, OnScreenKeyboard::IsOpen());
            query->setValue(Qt::ImHints, static_cast<int>(KeyboardHints()));
            query->accept();
            return true;
        }
        if (event->type() == QEvent::InputMethod) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            // The commit string is empty while a character is still being composed. The unfinished
            // text is not passed on, so a field receives finished characters.
            if (!input->commitString().isEmpty()) {
                KeyInput key;
                key.text = TypedText(input->commitString());
                EventSystem::Queue(key);
            }
            input->accept();
            return true;
        }
        // The base class hands the other events to the handlers below; without this call no key,
        // mouse or touch would reach them.
        return QRasterWindow::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        KeyInput input;
        // Tested before the ordinary path, or the shortcut would be reported as a plain letter
        // with Control held. The clipboard goes out as one report without a key, and it skips
        // TypedText, so line breaks survive.
        if (event->matches(QKeySequence::Paste)) {
            input.text = QGuiApplication::clipboard()->text().toStdString();
            if (!input.text.empty())
                EventSystem::Queue(input);
            return;
        }
        input.key = ToKey(event->key());
        input.text = TypedText(event->text());
        input.shift = event->modifiers().testFlag(Qt::ShiftModifier);
        input.control = event->modifiers().testFlag(Qt::ControlModifier);
        // Repeats pass here, so a held Backspace or arrow keeps reporting to the event system. A
        // letter carries both its key and its text.
        if (input.key != Key::None || !input.text.empty())
            EventSystem::Queue(input);
        // The input actions hear a key held down once, not its repeats.
        if (input.key != Key::None && !event->isAutoRepeat())
            InputSystem::Queue(DeviceInput::Keyboard(input.key, DeviceInput::Phase::Down));
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        const Key key = ToKey(event->key());
        // Some platforms send a release and a press for each repeat; passing those releases on
        // would make a held key seem let go.
        if (key != Key::None && !event->isAutoRepeat())
            InputSystem::Queue(DeviceInput::Keyboard(key, DeviceInput::Phase::Up));
    }

    // A key released while another window had the keyboard is never reported: every key counts
    // as released when the window loses it.
    void focusOutEvent(QFocusEvent*) override
    {
        for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down})
            InputSystem::Queue(DeviceInput::Keyboard(key, DeviceInput::Phase::Up));
    }

    void mousePressEvent(QMouseEvent* event) override { Mouse(event, PointerInput::Phase::Down); }
    void mouseMoveEvent(QMouseEvent* event) override { Mouse(event, PointerInput::Phase::Move); }
    void mouseReleaseEvent(QMouseEvent* event) override { Mouse(event, PointerInput::Phase::Up); }

    void wheelEvent(QWheelEvent* event) override
    {
        // Qt's deltas say how the content should move on the screen (y down); a touchpad gives
        // the fingers' travel in pixels, a wheel gives eighths of a degree, 120 to a notch, which
        // scroll the system's number of lines.
        QPointF pixels = event->pixelDelta();
        // A wheel without pixel precision leaves pixelDelta at zero, which selects the notch
        // calculation.
        const bool continuous = !pixels.isNull();
        if (!continuous) {
            const qreal notchPixels = LinePixels * QGuiApplication::styleHints()->wheelScrollLines();
            // With 3 lines to a notch, one notch is 3 * 20 = 60 pixels. A fine wheel that reports
            // 60 instead of 120 scrolls half of that, 30.
            pixels = QPointF(event->angleDelta()) / 120.0 * notchPixels;
        }
        // Mapping both ends and subtracting gives the travel in the canvas's own scale and
        // direction, whatever its offset.
        const Vector2 from = ToCanvas(event->position());
        const Vector2 to = ToCanvas(event->position() + pixels);
        PointerInput input;
        input.phase = PointerInput::Phase::Scroll;
        input.position = from;
        input.scrollDelta = to - from;
        input.scrollContinuous = continuous;
        // Also drops the scroll when the canvas is gone, since both points are then zero.
        if (input.scrollDelta != Vector2{})
            EventSystem::Queue(input);
        event->accept();
    }

    void touchEvent(QTouchEvent* event) override
    {
        for (const QEventPoint& point : event->points()) {
            PointerInput input;
            // Pointer 0 is the mouse, so finger 0 becomes pointer 1. The device report names the
            // touchscreen and keeps Qt's own id.
            input.pointerId = point.id() + 1;
            input.position = ToCanvas(point.position());
            DeviceInput device;
            device.device = DeviceInput::Device::Touchscreen;
            device.touchId = point.id();
            device.position = ToPixels(point.position());
            switch (point.state()) {
            case QEventPoint::Pressed:
                input.phase = PointerInput::Phase::Down;
                device.phase = DeviceInput::Phase::Down;
                break;
            case QEventPoint::Released:
                input.phase = PointerInput::Phase::Up;
                device.phase = DeviceInput::Phase::Up;
                break;
            // Covers fingers that rest while another moves: they report a move to the place where
            // they already are.
            default:
                input.phase = PointerInput::Phase::Move;
                device.phase = DeviceInput::Phase::Move;
                break;
            }
            EventSystem::Queue(input);
            InputSystem::Queue(device);
        }
        // Qt makes mouse events out of a touch that nobody accepts.
        event->accept();
    }

private:
    Vector2 ToPixels(QPointF logical) const
    {
        const qreal ratio = devicePixelRatio();
        return {static_cast<float>(logical.x() * ratio), static_cast<float>(logical.y() * ratio)};
    }

    // Gives the origin when the canvas is gone, so handlers need no check of their own.
    Vector2 ToCanvas(QPointF logical) const
    {
        const Canvas* canvas = _canvas.Get();
        return canvas ? canvas->ScreenToCanvas(ToPixels(logical)) : Vector2{};
    }

    void Mouse(QMouseEvent* event, PointerInput::Phase phase)
    {
        // Touches already arrive as touch events; their copies as mouse events are dropped.
        if (event->source() != Qt::MouseEventNotSynthesized)
            return;
        // A move carries no button of its own, so the left-button test must leave moves out. They
        // are reported whether or not a button is held.
        if (phase != PointerInput::Phase::Move && event->button() != Qt::LeftButton)
            return;
        PointerInput input;
        input.phase = phase;
        input.position = ToCanvas(event->position());
        EventSystem::Queue(input);
        DeviceInput device;
        device.phase = phase == PointerInput::Phase::Down ? DeviceInput::Phase::Down
                       : phase == PointerInput::Phase::Up ? DeviceInput::Phase::Up
                                                          : DeviceInput::Phase::Move;
        device.position = ToPixels(event->position());
        InputSystem::Queue(device);
    }

    Handle<Canvas> _canvas;
    Renderer& _renderer;
};

} // namespace

// Members are destroyed in reverse order, so the order matters: draw goes first, before the window
// and renderer its callback uses, and the window goes before the renderer it refers to.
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
    // The callback keeps a plain pointer to Impl, which stays at one address on the heap. Render's
    // answer decides whether the window repaints, so an unchanged canvas costs no painting.
    _impl->draw = Loop::DrawStep().Subscribe([impl = _impl.get()] {
        if (Canvas* live = impl->canvas.Get(); live && impl->renderer.Render(*live))
            impl->window->UpdateChanged();
    });
}

// Defined here because unique_ptr needs the complete Impl to delete it.
WindowHost::~WindowHost() = default;

int WindowHost::Run()
{
    Impl& impl = *_impl;
    impl.window->show();
    impl.clock.start();
    QObject::connect(&impl.timer, &QTimer::timeout, [&impl] {
        // The frame gets the time really elapsed, not the timer's nominal interval, so late ticks
        // do not slow animations down. Restarting right after the reading counts the frame's own
        // work towards the next one.
        const double seconds = static_cast<double>(impl.clock.nsecsElapsed()) / 1e9;
        impl.clock.restart();
        // A stall (a dragged window, a debugger) must not make animations jump.
        Loop::Frame(static_cast<float>(std::min(seconds, 0.1)));
    });
    impl.timer.setTimerType(Qt::PreciseTimer);
    // Whole milliseconds: 60 frames a second gives 1000 / 60 = 16. A rate above 1000 would give 0,
    // which the lower bound turns into 1.
    impl.timer.start(std::max(1, 1000 / Time::TargetFrameRate()));
    // Blocks until the application quits, which by default happens when its last window closes.
    const int code = QGuiApplication::exec();
    impl.timer.stop();
    Log::Info("Window closed");
    return code;
}

} // namespace Engine
