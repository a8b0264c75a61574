/*
 * Plays the app frame by frame on virtual time and feeds it synthetic input. Input goes straight
 * to the stage's window, and the press, drag, release and typing calls then run frames so that the
 * app can react. Looking and finding only inspect the window and run no frame. While the world is
 * paused input is dropped, though the calendar still advances.
 */
#include "Platform/Runtime/Driver.h"

#include "Platform/Net/Transfers.h"
#include "Platform/Quick/Conversions.h"
#include "Platform/Quick/Inspector.h"
#include "Platform/Quick/Stage.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Session.h"
#include "Platform/Runtime/World.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace Fablekit {
namespace {

constexpr int DragFrames = 12;

void Send(QInputEvent& event) {
    if (World::IsPaused())
        return;
    // The added millisecond keeps the timestamp above zero even at launch.
    event.setTimestamp(static_cast<quint64>(Clock::Time() * 1000) + 1);
    QCoreApplication::sendEvent(&Stage::Window(), &event);
}

void SendMouse(QEvent::Type type, QPointF position) {
    // A move names no button as its cause but reports the left one as held; a release names the
    // left one and reports none held.
    QMouseEvent event(type, position, position, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    Send(event);
}

} // namespace

Driver::Driver(const RuntimeSettings& settings) {
    // Must come before the session, so that its start already sees the frozen calendar.
    Clock::AdvanceVirtualCalendar(0);
    _session = std::make_unique<Session>(settings, true);
}

// Defined here, where the session's type is complete, as its owning pointer requires.
Driver::~Driver() = default;

void Driver::RunFrame() {
    Transfers::AwaitReplies(RequestGrace, HeldRequests);
    Transfers::KeepPace(FrameLength, HeldRequests);
    QCoreApplication::processEvents();
    // Processing events does not by itself deliver deferred deletions, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Clock::AdvanceVirtualCalendar(FrameLength);
    if (!World::IsPaused())
        World::RunFrame(FrameLength);
    Stage::Polish();
    Invoke(AfterFrame);
}

void Driver::Wait(double seconds) {
    if (World::IsPaused()) {
        // A paused wait moves the calendar in one jump instead of frame by frame.
        Transfers::AwaitReplies(RequestGrace, HeldRequests);
        Clock::AdvanceVirtualCalendar(seconds);
        return;
    }
    // Part of a frame counts as a whole one: 0.51 s is 30.6 frames, so 31 run. The small
    // subtraction keeps a rounding error in an exact multiple from adding a frame.
    for (long frames = std::lround(std::ceil(seconds / FrameLength - 1e-6)); frames > 0; --frames)
        RunFrame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the limit, so one that already holds succeeds without a
    // frame, even with a limit of 0.
    for (double waited = 0; !condition(); waited += FrameLength) {
        if (waited >= limit)
            return false;
        RunFrame();
    }
    return true;
}

Driver::Screen Driver::Look() const {
    Stage::Polish();
    return Inspect(Stage::Window());
}

std::optional<Driver::Control> Driver::Find(const std::string& nameOrText) const {
    const std::vector<Control> controls = Look().Controls;
    // All names are tried before any text, so a later control's name beats an earlier one's text.
    for (const auto key : {&Control::Name, &Control::Text})
        if (const auto found = std::ranges::find(controls, nameOrText, key); found != controls.end())
            return *found;
    return std::nullopt;
}

void Driver::Press(int x, int y) {
    Stage::Polish();
    SendMouse(QEvent::MouseButtonPress, QPointF(x, y));
    RunFrame();
}

void Driver::Release(int x, int y) {
    SendMouse(QEvent::MouseButtonRelease, QPointF(x, y));
    RunFrame();
}

void Driver::Tap(int x, int y) {
    Press(x, y);
    Release(x, y);
}

void Driver::Tap(const std::string& nameOrText) {
    const auto control = Find(nameOrText);
    if (!control)
        throw std::invalid_argument("no control \"" + nameOrText + "\" can be reached");
    Tap(control->X, control->Y);
}

void Driver::Drag(int fromX, int fromY, int toX, int toY) {
    Press(fromX, fromY);
    const QPointF from(fromX, fromY);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // Twelve equal steps, one a frame: a drag from x 0 to 120 moves 10 pixels each time. Press
        // and release bring it to 14 frames.
        SendMouse(QEvent::MouseMove, from + (QPointF(toX, toY) - from) * frame / DragFrames);
        RunFrame();
    }
    Release(toX, toY);
}

void Driver::Type(const std::string& text) {
    // Going by code points sends a character outside the basic plane as one key, not as two
    // surrogates.
    for (const char32_t character : ToQt(text).toUcs4()) {
        const int key = character == '\b' ? Qt::Key_Backspace : (character == '\n' ? Qt::Key_Return : Qt::Key_unknown);
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString::fromUcs4(&character, 1));
            Send(event);
        }
    }
    RunFrame();
}

void Driver::Pause() { World::SetPaused(true); }
void Driver::Resume() { World::SetPaused(false); }

bool Driver::Draw() { return Stage::DrawOffscreen(); }

void Driver::Shot(const std::string& path) {
    Draw();
    if (!Stage::OffscreenPicture().save(ToQt(path), "PNG"))
        throw std::runtime_error("cannot write " + path);
}

} // namespace Fablekit
