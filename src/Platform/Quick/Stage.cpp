/*
 * Holds the one window and its item tree, fits the design screen to the window, notes what the
 * pointer does and, offscreen, draws into an image. `Open` fills `stage`, which the other
 * functions use without a check, so they may run only between `Open` and `Close`. Scene signals
 * set `changed`, from which `IsAtRest` and `DrawOffscreen` tell whether there is anything new. The
 * pointer's state lives outside `stage`; its press and release flags last until
 * `ForgetPointerEvents`.
 */
#include "Platform/Quick/Stage.h"

#include "Platform/Quick/Conversions.h"
#include "Platform/Quick/RasterItem.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Clock.h"

#include <QAnimationDriver>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

void qml_register_types_Fablekit_Toolkit();

namespace Fablekit {
namespace {

constexpr QSizeF DesignSize(1080, 1920);
/// A system font, which the build installs. Texts from servers and readers hold emoji, which our fonts lack, and
/// without it some would fall to a font that draws them as outlines, or to none.
constexpr const char* EmojiFamily = "Noto Color Emoji";

// Makes Qt's animations follow the game clock: 1.5 seconds of it after the start count as 1500 ms.
class GameTimeDriver final : public QAnimationDriver {
public:
    qint64 elapsed() const override { return qRound64((Clock::Time() - _startedAt) * 1000); }

protected:
    void start() override {
        // Set before the base class announces the start, so that no listener reads a time counted
        // from an earlier one.
        _startedAt = Clock::Time();
        QAnimationDriver::start();
    }

private:
    double _startedAt = 0;
};

struct PointerState {
    QPointF position;
    bool wentDown = false;
    bool wentUp = false;
    bool hasSelection = false;
} pointer;

// Sees the window's events before the items do, and passes all of them on by answering false.
class PointerWatcher final : public QObject {
protected:
    bool eventFilter(QObject* window, QEvent* event) override {
        const bool down = event->type() == QEvent::MouseButtonPress;
        const bool up = event->type() == QEvent::MouseButtonRelease;
        if (down || up || event->type() == QEvent::MouseMove)
            pointer.position = static_cast<QMouseEvent*>(event)->position();
        // Without a window manager nothing else would give the window the keyboard.
        if (down && event->spontaneous() && !static_cast<QWindow*>(window)->isActive())
            static_cast<QWindow*>(window)->requestActivate();
        // Gathered rather than assigned, so that a press and its release within one frame are both
        // seen.
        pointer.wentDown |= down;
        pointer.wentUp |= up;
        // A press clears the selection first; a named `TapItem` that then receives the press sets
        // it again.
        pointer.hasSelection &= !down;
        return false;
    }
};

struct Parts {
    QQmlEngine engine;
    GameTimeDriver animations;
    PointerWatcher pointerWatcher;
    QImage picture;
    std::unique_ptr<QQuickRenderControl> offscreen;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* root = nullptr;
    QQuickItem* looseObjects = nullptr;
    // Starts true, so that the first offscreen draw is not skipped.
    bool changed = true;
};

std::unique_ptr<Parts> stage;

// The smaller ratio sets the scale and the root then fills the window in design units. A window of
// 540 by 1200 gives min(0.5, 0.625) = 0.5, and a root of 1080 by 2400. The size is held to at
// least 1 by 1, as a scale of 0 would be divided by.
void FitToWindow() {
    const QSizeF size = stage->window->size().expandedTo({1, 1});
    const qreal scale = std::min(size.width() / DesignSize.width(), size.height() / DesignSize.height());
    stage->root->setScale(scale);
    stage->root->setSize(size / scale);
    stage->looseObjects->setSize(size / scale);
    RasterItem::RepaintAll();
}

void OpenOffscreen(QSize size) {
    stage->offscreen = std::make_unique<QQuickRenderControl>();
    stage->window = std::make_unique<QQuickWindow>(stage->offscreen.get());
    stage->picture = QImage(size, QImage::Format_RGB32);
    stage->window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&stage->picture));
    stage->window->contentItem()->setSize(size);
    QObject::connect(stage->offscreen.get(), &QQuickRenderControl::sceneChanged, [] { stage->changed = true; });
    // No window system gives this window the focus, so it is told directly that it has it.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(stage->window.get(), &focus);
}

} // namespace

void Stage::Open(QSize size, bool offscreen) {
    qml_register_types_Fablekit_Toolkit();
    for (QDirIterator font(":/fonts", {"*.ttf"}); font.hasNext();) {
        const int id = QFontDatabase::addApplicationFont(font.next());
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            QFont::insertSubstitution(family, EmojiFamily);
    }

    stage = std::make_unique<Parts>();
    stage->engine.addImportPath("qrc:/templates");
    if (offscreen) {
        OpenOffscreen(size);
    } else {
        stage->window = std::make_unique<QQuickWindow>();
        // Qt emits this on the GUI thread before it syncs the scene, so what is painted here still
        // gets into the same frame.
        QObject::connect(stage->window.get(), &QQuickWindow::afterAnimating, [] {
            stage->changed = true;
            RasterItem::PaintWhatCameIntoView();
        });
    }
    stage->window->setColor(Qt::black);
    stage->window->resize(size);
    stage->window->installEventFilter(&stage->pointerWatcher);
    stage->root = new QQuickItem(stage->window->contentItem());
    // Qt scales about the centre by default, which would move the root away from the window's
    // corner.
    stage->root->setTransformOrigin(QQuickItem::TopLeft);
    stage->looseObjects = new QQuickItem(stage->root);
    // Needs both items to exist. The size signals are connected only afterwards, so the resize
    // above cannot reach this function too early.
    FitToWindow();
    QObject::connect(stage->window.get(), &QWindow::widthChanged, FitToWindow);
    QObject::connect(stage->window.get(), &QWindow::heightChanged, FitToWindow);
    stage->animations.install();
}

void Stage::Close() {
    // Takes `looseObjects`, its child, along while the engine and the window still live.
    delete stage->root;
    // Goes before the window because it frees the window's scene graph. Left to the order of
    // members in `Parts`, the window would go first.
    stage->offscreen.reset();
    stage->window.reset();
    // Last, since the connected handlers reach their data through `stage`, which is null as soon
    // as this begins.
    stage.reset();
}

QQmlEngine& Stage::Engine() { return stage->engine; }
QQuickWindow& Stage::Window() { return *stage->window; }
QQuickItem& Stage::Root() { return *stage->root; }
QQuickItem& Stage::LooseObjects() { return *stage->looseObjects; }
// A scale of 0.5 on a display with ratio 2 gives 1.
qreal Stage::Density() { return stage->root->scale() * stage->window->effectiveDevicePixelRatio(); }

void Stage::AdvanceQtAnimations() {
    if (stage->animations.isRunning())
        stage->animations.advance();
}

void Stage::NotePointerSelection() { pointer.hasSelection = true; }
void Stage::ForgetPointerEvents() { pointer.wentDown = pointer.wentUp = false; }

bool Stage::IsOffscreen() { return stage->offscreen != nullptr; }

bool Stage::IsAtRest() {
    // Only read here: clearing the flag would make `DrawOffscreen` skip the change.
    if (IsOffscreen())
        return !stage->changed;
    // A window draws what a frame changed before the next frame: a frame that follows a quiet one is likely quiet too.
    return !std::exchange(stage->changed, false);
}

// Offscreen only; with a real window `offscreen` is null.
void Stage::Polish() { stage->offscreen->polishItems(); }

bool Stage::DrawOffscreen() {
    if (!stage->changed)
        return false;
    // Layout and painting must precede the sync, which hands the items' state to the renderer.
    Polish();
    RasterItem::PaintWhatCameIntoView();
    stage->offscreen->sync();
    stage->offscreen->render();
    // Cleared last, because the steps above can themselves report a changed scene, which this
    // picture already shows.
    stage->changed = false;
    return true;
}

const QImage& Stage::OffscreenPicture() { return stage->picture; }

bool Pointer::WentDownThisFrame() { return pointer.wentDown; }
bool Pointer::WentUpThisFrame() { return pointer.wentUp; }
bool Pointer::HasSelection() { return pointer.hasSelection; }

// Turns window coordinates into design units with y counted from the bottom. At scale 0.5 and a
// root height of 1920, the point (270, 50) becomes (540, 1820).
Vector2 Pointer::Position() {
    const QPointF position = stage->root->mapFromScene(pointer.position);
    return FromQt(QSizeF(position.x(), stage->root->height() - position.y()));
}

} // namespace Fablekit
