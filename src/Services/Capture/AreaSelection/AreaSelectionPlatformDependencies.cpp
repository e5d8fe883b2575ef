#include "Services/Capture/AreaSelection/AreaSelectionPlatformDependencies.h"

#include "Platform/GlobalInputMonitor.h"
#include "Platform/InlineSessionPlatform.h"
#include "Platform/PointerPosition.h"
#include "Platform/QtScreenTopology.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/WindowList.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/WorkspaceDesktopMonitor.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowBridge.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Services/Capture/WindowSelectionQueryService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

std::vector<AreaSelectionScreen> areaSelectionQtScreens()
{
    std::vector<AreaSelectionScreen> screens;
    if (!QGuiApplication::primaryScreen())
        return screens;
    for (QScreen* screen : QGuiApplication::screens()) {
        AreaSelectionScreen entry;
        entry.displayID = AreaSelectionWindow::displayID(*screen);
        entry.frame = AreaSelectionWindow::screenFrame(*screen);
        entry.scaleFactor = screen->devicePixelRatio();
        if (screen->refreshRate() > 0)
            entry.maximumFramesPerSecond = screen->refreshRate();
        entry.qtScreen = screen;
        screens.push_back(entry);
    }
    return screens;
}

namespace {

// Sees every key sent to this program's windows before they do; swallows those the handler takes.
class LocalKeyMonitor : public QObject {
public:
    explicit LocalKeyMonitor(AreaSelectionController::KeyHandler handler) : m_handler(std::move(handler))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    void stop()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        m_stopped = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        // Qt offers a key to the focus widget and then to its window; one look is enough.
        if (m_stopped || !watched->isWindowType())
            return QObject::eventFilter(watched, event);
        // While a menu of ours is open the keys are the menu's: Escape closes it and nothing else.
        if (QApplication::activePopupWidget())
            return QObject::eventFilter(watched, event);
        const auto key = AreaSelectionKeyEvent::fromQKeyEvent(*static_cast<QKeyEvent*>(event));
        return key && m_handler(*key);
    }

private:
    AreaSelectionController::KeyHandler m_handler;
    bool m_stopped = false;
};

// An image of one display, taken off the GUI thread while capture access holds; answered on the
// GUI thread.
void captureDisplayImage(const ScreenCaptureServices& services, uint32_t displayID, AreaSelectionController::BackdropDone done)
{
    auto permission = services.permission;
    auto grabber = services.grabber;
    QPointer<QCoreApplication> app(QCoreApplication::instance());
    (void)QtConcurrent::run([permission, grabber, displayID, done = std::move(done), app]() mutable {
        std::optional<AreaSelectionBackdrop> backdrop;
        if (permission && grabber && permission->preflight()) {
            auto images = grabber->grabDisplays({displayID}, GrabOptions{});
            if (images && !images->empty() && !images->front().image.isNull()) {
                const DisplayImage& image = images->front();
                backdrop = AreaSelectionBackdrop{displayID, image.image, image.display.scaleFactor, false};
            }
        }
        if (app)
            QMetaObject::invokeMethod(app.data(), [done = std::move(done), backdrop = std::move(backdrop)] { done(backdrop); },
                                      Qt::QueuedConnection);
    });
}

// Calls `changed` once on the next turn after any burst of screens added, removed or moved, or a
// new primary screen; until the token is released.
std::shared_ptr<void> observeQtScreenChanges(std::function<void()> changed)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    auto* relay = new QObject(app);
    auto pending = std::make_shared<bool>(false);
    const auto notify = [relay, pending, changed = std::move(changed)] {
        if (std::exchange(*pending, true))
            return;
        QTimer::singleShot(0, relay, [pending, changed] {
            *pending = false;
            changed();
        });
    };
    const auto watch = [relay, notify](QScreen* screen) { QObject::connect(screen, &QScreen::geometryChanged, relay, notify); };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(app, &QGuiApplication::screenAdded, relay, [watch, notify](QScreen* screen) {
        watch(screen);
        notify();
    });
    QObject::connect(app, &QGuiApplication::screenRemoved, relay, notify);
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, relay, notify);
    return std::shared_ptr<void>(relay, [guard = QPointer<QObject>(relay)](void*) {
        if (guard)
            guard->deleteLater();
    });
}

}  // namespace

std::shared_ptr<void> installApplicationKeyMonitor(AreaSelectionController::KeyHandler handler)
{
    // Released from inside its own handler when a key ends the session: it goes on the next turn.
    return std::shared_ptr<void>(new LocalKeyMonitor(std::move(handler)), [](void* monitor) {
        auto* object = static_cast<LocalKeyMonitor*>(monitor);
        object->stop();
        object->deleteLater();
    });
}

std::shared_ptr<void> installGlobalKeyMonitor(std::shared_ptr<GlobalInputMonitor> input, AreaSelectionController::KeyHandler handler)
{
    if (!input)
        return nullptr;
    auto shared = std::make_shared<AreaSelectionController::KeyHandler>(std::move(handler));
    const auto hand = [shared](const GlobalKeyPress& key, AreaSelectionKeyEvent::Type type) {
        // Keys typed into our own windows are the application monitor's.
        if (QGuiApplication::focusWindow())
            return;
        const std::optional<uint32_t> code = AreaSelectionKeyEvent::virtualKeyCodeForXKeycode(key.keycode);
        if (!code)
            return;
        (*shared)(AreaSelectionKeyEvent{.keyCode = *code,
                                        .modifiers = KeyCodeMapping::carbonMask(key.modifiers),
                                        .type = type,
                                        .isAutoRepeat = key.isRepeat});
    };
    return std::make_shared<GlobalInputMonitor::Subscription>(input->subscribe({
        .keys = [hand](const GlobalKeyPress& key) { hand(key, AreaSelectionKeyEvent::Type::keyDown); },
        .keyReleases = [hand](const GlobalKeyPress& key) { hand(key, AreaSelectionKeyEvent::Type::keyUp); },
    }));
}

AreaSelectionController::Dependencies areaSelectionPlatformDependencies(const AreaSelectionPlatformServices& services)
{
    using KeyHandler = AreaSelectionController::KeyHandler;
    using SnapshotDone = AreaSelectionController::SnapshotDone;
    AreaSelectionController::Dependencies dependencies;
    dependencies.screens = areaSelectionQtScreens;
    dependencies.pointerLocation = pointerInBottomLeftPoints;
    UserDefaults& defaults = services.defaults;
    DiagnosticLogger& logger = services.logger;
    dependencies.makeWindow = [&defaults, &logger, isCompositing = services.isCompositing, smartElements = services.smartElements](
                                  const AreaSelectionScreen& screen, bool pooled) -> std::unique_ptr<AreaSelectionPooledWindow> {
        if (!screen.qtScreen)
            return nullptr;
        return std::make_unique<AreaSelectionWindowBridge>(
            screen.qtScreen, pooled, AreaSelectionOverlayEnvironment{defaults, logger, isCompositing, smartElements, exactQtPointerPosition});
    };
    dependencies.loadLastArea = [&defaults] { return DadevovizaLastAreaStore::load(defaults); };
    dependencies.captureMagnifierBackdrop = [capture = services.capture](uint32_t displayID, AreaSelectionController::BackdropDone done) {
        captureDisplayImage(capture, displayID, std::move(done));
    };
    dependencies.prepareWindowSnapshot = [&queries = services.windowQueries](ShareableContentTask task, bool excludeOwnApplication,
                                                                             SnapshotDone done) {
        queries.prepareSnapshot(std::move(task), excludeOwnApplication, std::move(done));
    };
    dependencies.matchesApplicationCaptureShortcut = [&defaults](const AreaSelectionKeyEvent& event, SelectionMode mode) {
        return AreaSelectionOverlayShortcut::matches(event, mode, defaults);
    };
    dependencies.installLocalKeyMonitor = &installApplicationKeyMonitor;
    if (services.input)
        dependencies.installGlobalKeyMonitor = [input = services.input](AreaSelectionController::KeyHandler handler) {
            return installGlobalKeyMonitor(input, std::move(handler));
        };
    if (const std::shared_ptr<InlineSessionPlatform> platform = services.sessionPlatform) {
        using TapEvent = InlineSessionPlatform::TapEvent;
        dependencies.startLivePassthroughTap = [platform](std::function<bool(const TapEvent&)> handler) -> std::shared_ptr<void> {
            const bool started = platform->startInputTap(std::move(handler));
            if (!started)
                return nullptr;
            // The platform's watchdog gives the pointer and keyboard back when these stop.
            auto* heartbeat = new QTimer;
            heartbeat->setInterval(250);
            QObject::connect(heartbeat, &QTimer::timeout, heartbeat, [platform] { platform->heartbeat(); });
            platform->heartbeat();
            heartbeat->start();
            // May be released from inside the tap's own handler (Escape): the timer goes on the next turn.
            return std::shared_ptr<void>(heartbeat, [platform, guard = QPointer<QTimer>(heartbeat)](void*) {
                platform->stopInputTap();
                if (guard) {
                    guard->stop();
                    guard->deleteLater();
                }
            });
        };
        dependencies.hideCursor = [platform](uint32_t displayID) { platform->hideCursor(displayID); };
        dependencies.showCursor = [platform](uint32_t displayID) { platform->showCursor(displayID); };
    }
    dependencies.resetCursor = [] {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    };
    dependencies.observeDesktopChanges = [desktops = services.capture.desktops](std::function<void()> changed) -> std::shared_ptr<void> {
        return desktops ? desktops->observeDesktopChanges(std::move(changed)) : nullptr;
    };
    dependencies.observeApplicationActivation = [](std::function<void()> changed) -> std::shared_ptr<void> {
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (!app)
            return nullptr;
        // The program stops being active when another program's window is activated. Its own
        // activation is not reported: on X11 the overlays covering the screens take the focus at
        // every session start, which changes nothing on screen.
        auto connection = std::make_shared<QMetaObject::Connection>(
            QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [changed = std::move(changed)](Qt::ApplicationState state) {
                if (state == Qt::ApplicationInactive)
                    changed();
            }));
        return std::shared_ptr<void>(connection.get(), [connection](void*) { QObject::disconnect(*connection); });
    };
    dependencies.isApplicationActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
    dependencies.observeScreenChanges = observeQtScreenChanges;
    // Our shown windows the desktop lists as on screen, by their Qt numbers: the list may know
    // them by numbers of its own (sway's containers).
    dependencies.onScreenWindowNumbers = [windows = services.capture.windows]() -> std::optional<std::set<uint64_t>> {
        if (!windows)
            return std::nullopt;
        std::vector<OwnWindow> own;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && window->handle())
                own.push_back({uint64_t(window->winId()), window->title(), window->screen() ? window->screen()->name() : QString()});
        return windows->ownWindowsOnScreen(own);
    };
    dependencies.visibleWindowIDs = [&queries = services.windowQueries](std::vector<WindowCaptureTarget> targets,
                                                                        std::function<void(std::set<uint32_t>)> done) {
        QPointer<QCoreApplication> app(QCoreApplication::instance());
        (void)QtConcurrent::run([&queries, targets = std::move(targets), done = std::move(done), app]() mutable {
            const QSet<uint32_t> found = queries.visibleWindowIDs(targets);
            std::set<uint32_t> visible(found.begin(), found.end());
            if (app)
                QMetaObject::invokeMethod(app.data(), [done = std::move(done), visible = std::move(visible)] { done(visible); },
                                          Qt::QueuedConnection);
        });
    };
    dependencies.logger = &logger;
    dependencies.defaults = &defaults;
    return dependencies;
}
