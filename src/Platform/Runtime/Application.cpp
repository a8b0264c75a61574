#include "Platform/Runtime/Application.h"

#include "Platform/Base/Log.h"
#include "Platform/Net/Transfers.h"
#include "Platform/Outside/RecordFile.h"
#include "Platform/Quick/Conversions.h"
#include "Platform/Quick/RasterItem.h"
#include "Platform/Quick/SpriteDecoder.h"
#include "Platform/Quick/Stage.h"
#include "Platform/Runtime/Session.h"
#include "Platform/Runtime/World.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QResource>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

extern "C" const uchar _binary_resources_rcc_start[];

namespace Fablekit {
namespace {

/// Before main(), so that the built-in resources can be read with no window open.
const bool resourcesRegistered = QResource::registerResource(_binary_resources_rcc_start);

/// A stall of the machine must not make the app skip ahead.
constexpr double LongestFrame = 0.25;
/// How long what the app sends as it closes may take to go out.
constexpr double ClosingGrace = 2;

RuntimeSettings runSettings;
RuntimePlatform runPlatform = RuntimePlatform::Android;
int frameRate = 60;
bool quitting = false;

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromTemplate = message.contains(".qml") || QByteArray(context.file).endsWith(".qml");
    const Log::Level level = type == QtFatalMsg || fromTemplate ? Log::Level::Fault : Log::Level::Warning;
    Log::Write(level, message.toStdString());
}

/// Pictures of a few megabytes each are made and let go all the time. Taken from the heap, a new one reuses pages
/// that the app already holds; mapped afresh, every page of it is a fault, which at a phone's size costs the frame
/// that paints a full-screen picture about 10 ms.
constexpr int PictureHeapBytes = 64 << 20;

void KeepPicturesOnTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, PictureHeapBytes);
    mallopt(M_TRIM_THRESHOLD, PictureHeapBytes);
#endif
}

void PauseWhileAway(QQuickWindow& window) {
    // Without a window manager the window is never active, which is not the reader leaving.
    const auto wasActive = std::make_shared<bool>(false);
    const auto follow = [&window, wasActive] {
        *wasActive |= window.isActive();
        const bool hidden = window.visibility() == QWindow::Hidden || window.visibility() == QWindow::Minimized;
        World::SetPaused(hidden || (*wasActive && !window.isActive()));
    };
    QObject::connect(&window, &QWindow::activeChanged, qGuiApp, follow, Qt::QueuedConnection);
    QObject::connect(&window, &QWindow::visibilityChanged, qGuiApp, follow, Qt::QueuedConnection);
}

} // namespace

Session::Session(const RuntimeSettings& settings, bool offscreen) : _programName(settings.Title) {
    runSettings = settings;
    KeepPicturesOnTheHeap();
    Files::CreateFolder(settings.DataFolder);
    Log::OpenFile(Files::Combine(settings.DataFolder, "runtime.log"));
    Preferences::Open(Files::Combine(settings.DataFolder, "preferences.json"));

    if (offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
             qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        throw std::runtime_error("there is no display to open a window on");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qInstallMessageHandler(LogQtMessage);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    _arguments[0] = _programName.data();
    _qt = std::make_unique<QGuiApplication>(_argumentCount, _arguments);
    // Qt shares each large fill among this pool's threads. At a phone's size, waking many costs more than the fill.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    Stage::Open(QSize(settings.Width, settings.Height), offscreen);
}

Session::~Session() {
    World::SetPaused(true);
    Transfers::AwaitReplies(ClosingGrace);
    Transfers::Shutdown();
    World::Shutdown();
    Preferences::Save();
    // Bindings complain as their items go; that is no fault.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Stage::Close();
}

int Application::Run(const RuntimeSettings& settings, const Action& start) {
    const Session session(settings, false);
    start();
    QQuickWindow& window = Stage::Window();
    window.setTitle(ToQt(settings.Title));
    window.show();
    PauseWhileAway(window);

    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const double seconds = static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9;
        sinceLastFrame.start();
        if (!World::IsPaused())
            World::RunFrame(std::min(seconds, LongestFrame));
        if (frames.interval() != 1000 / frameRate)
            frames.setInterval(1000 / frameRate);
    });
    frames.start();
    return QGuiApplication::exec();
}

void Application::LoadScene(const std::string& name) { World::LoadScene(name); }

void Application::Quit() {
    quitting = true;
    QCoreApplication::exit();
}

bool Application::IsQuitting() { return quitting; }

const RuntimeSettings& Application::Settings() { return runSettings; }
const std::string& Application::DataFolder() { return runSettings.DataFolder; }

std::string Application::DefaultDataFolder(const std::string& appName) {
    return Files::Combine(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString(), appName);
}

RuntimePlatform Application::Platform() { return runPlatform; }
void Application::SetPlatform(RuntimePlatform platform) { runPlatform = platform; }

std::string Application::SystemLanguage() {
    return QLocale::languageToString(QLocale::system().language()).toStdString();
}

void Application::SetTargetFrameRate(int framesPerSecond) { frameRate = std::max(framesPerSecond, 1); }
void Application::SetScreenNeverSleeps() { Log::Info("The screen is asked to stay awake"); }
void Application::ReleaseUnusedAssets() {
    SpriteDecoder::ClearCache();
    RasterItem::ForgetPaintedAhead();
}

Vector2 Application::ScreenSize() { return FromQt(QSizeF(Stage::Window().size())); }

void Application::OpenUrl(const std::string& url) {
    RecordFile("device").Add("open_url", JsonObject({{"url", url}}));
    if (!Stage::IsOffscreen())
        QDesktopServices::openUrl(QUrl(ToQt(url)));
}

void Application::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQt(text)); }
std::string Application::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

} // namespace Fablekit
