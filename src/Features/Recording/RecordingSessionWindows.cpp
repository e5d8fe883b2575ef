#include "Features/Recording/RecordingSessionWindows.h"

#include "Features/Recording/Components/OvetRecordPanelDependencies.h"
#include "Features/Recording/Overlays/KeystrokeOverlayWindow.h"
#include "Features/Recording/Overlays/MouseClickHighlightWindow.h"
#include "Features/Recording/Overlays/RecordingAnnotationOverlayWindow.h"
#include "Features/Recording/Toolbar/RecordingAnnotationToolbarWindow.h"
#include "Features/Recording/Overlays/RecordingCameraOverlayWindow.h"
#include "Features/Recording/Session/RecordingCountdownWindow.h"
#include "Features/Recording/Session/RecordingRegionOverlayScreenSpace.h"
#include "Features/Recording/Session/RecordingRegionOverlayWindow.h"
#include "Features/Recording/Models/KeystrokeOverlayConfiguration.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Platform/Media/CameraSource.h"
#include "Platform/CompositorStatus.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/PlatformServices.h"
#include "Platform/QtScreenTopology.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/WindowStacking.h"
#include "Services/ScreenRecording/KeystrokeMonitorService.h"
#include "Services/ScreenRecording/MouseClickHighlightService.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Recording/MouseHighlightConfiguration.h"
#include "Services/Recording/RecordingCameraDeviceProvider.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "Shared/Styles/ThemeManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using namespace RecordingSessionUI;

// Each adapter owns its window; destroying the adapter destroys the window.
template <typename W>
class Owned {
public:
    explicit Owned(W* window) : m_window(window) {}

protected:
    ~Owned() { delete m_window.data(); }
    W& window() const { return *m_window; }
    bool alive() const { return !m_window.isNull(); }
    QPointer<W> m_window;
};

class ToolbarAdapter final : public ToolbarWindow, Owned<RecordingToolbarWindow> {
public:
    ToolbarAdapter(RecordingToolbarWindow* window, ScreenRecordingManager& recorder) : Owned(window), m_recorder(recorder) {}
    RecordingToolbarState& state() override { return window().state(); }
    RecordingAnnotationState& annotationState() override { return window().annotationState(); }
    void setOnRecord(std::function<void()> handler) override { window().onRecord = std::move(handler); }
    void setOnStop(std::function<void()> handler) override { window().onStop = std::move(handler); }
    void setOnAnnotateButtonOffsetChanged(std::function<void(double)> handler) override
    {
        window().onAnnotateButtonOffsetChanged = std::move(handler);
    }
    double annotateButtonCenterXOffset() const override { return window().annotateButtonCenterXOffset(); }
    void showRecordPanel() override { window().showRecordPanel(); }
    void showRecordingBar(bool visible) override
    {
        // The bar takes its place only while the window is out of sight.
        window().orderOut();
        window().showRecordingBar(m_recorder, visible);
    }
    void updateAnchorRect(const QRectF& rect) override { window().updateAnchorRect(rect); }
    void orderFront() override { window().orderFront(); }
    void orderOut() override { window().orderOut(); }
    void close() override
    {
        if (alive())
            window().close();
    }
    uint32_t windowNumber() const override { return window().windowNumber(); }
    RecordingToolbarWindow* widget() const { return m_window.data(); }

private:
    ScreenRecordingManager& m_recorder;
};

// The overlay's reports, without the overlay, to the coordinator's delegate.
class OverlayDelegateBridge final : public RecordingRegionOverlayDelegate {
public:
    explicit OverlayDelegateBridge(RegionOverlayDelegate& target) : m_target(target) {}
    void overlayDidMoveRegionTo(RecordingRegionOverlayWindow&, const QRectF& rect) override { m_target.overlayDidMoveRegion(rect); }
    void overlayDidFinishMoving(RecordingRegionOverlayWindow&) override { m_target.overlayDidFinishMoving(); }
    void overlayDidReselectWithRect(RecordingRegionOverlayWindow&, const QRectF& rect) override { m_target.overlayDidReselect(rect); }
    void overlayDidResizeRegionTo(RecordingRegionOverlayWindow&, const QRectF& rect) override { m_target.overlayDidResizeRegion(rect); }
    void overlayDidFinishResizing(RecordingRegionOverlayWindow&) override { m_target.overlayDidFinishResizing(); }
    void overlayDidRequestCancel(RecordingRegionOverlayWindow&) override { m_target.overlayDidRequestCancel(); }

private:
    RegionOverlayDelegate& m_target;
};

// Region overlays of ended sessions, hidden, for the next ones: a full-screen window that has
// painted keeps its backing store, which a new one first faults in page by page (tens of
// milliseconds on a 4K screen). They go a minute after the last one came back, and when the
// program quits.
class RegionOverlayPool final {
public:
    RegionOverlayPool()
    {
        m_release.setSingleShot(true);
        m_release.setInterval(std::chrono::minutes(1));
        QObject::connect(&m_release, &QTimer::timeout, [this] { releaseAll(); });
        if (QCoreApplication* app = QCoreApplication::instance())
            m_quit = QObject::connect(app, &QCoreApplication::aboutToQuit, [this] { releaseAll(); });
    }
    ~RegionOverlayPool()
    {
        QObject::disconnect(m_quit);
        // Widgets cannot outlive the application object: left to the process's end then.
        if (QCoreApplication::instance())
            releaseAll();
    }

    // A window over `screen` for `highlightRect`: a kept one of that screen when there is one.
    RecordingRegionOverlayWindow* take(QScreen* screen, const QRectF& highlightRect, const PlatformServices& platform)
    {
        std::erase_if(m_windows, [](const QPointer<RecordingRegionOverlayWindow>& w) { return w.isNull(); });
        for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
            if ((*it)->targetScreen() != screen)
                continue;
            RecordingRegionOverlayWindow* window = it->data();
            m_windows.erase(it);
            if (window->prepareForReuse(screen, highlightRect))
                return window;
            delete window;
            break;
        }
        return new RecordingRegionOverlayWindow(screen, highlightRect, RecordingRegionOverlayEnvironment::fromPlatform(platform));
    }

    void giveBack(RecordingRegionOverlayWindow* window)
    {
        window->setInteractionDelegate(nullptr);
        window->close();
        m_windows.emplace_back(window);
        m_release.start();
    }

private:
    void releaseAll()
    {
        for (const QPointer<RecordingRegionOverlayWindow>& w : std::exchange(m_windows, {}))
            delete w.data();
    }

    std::vector<QPointer<RecordingRegionOverlayWindow>> m_windows;
    QTimer m_release;
    QMetaObject::Connection m_quit;
};

class RegionOverlayAdapter final : public RegionOverlayWindow {
public:
    RegionOverlayAdapter(RecordingRegionOverlayWindow* window, RegionOverlayDelegate& delegate, std::shared_ptr<RegionOverlayPool> pool)
        : m_window(window), m_bridge(std::make_unique<OverlayDelegateBridge>(delegate)), m_pool(std::move(pool))
    {
        window->setInteractionDelegate(m_bridge.get());
    }
    ~RegionOverlayAdapter() override
    {
        if (m_window)
            m_pool->giveBack(m_window.data());
    }
    void setAccentColor(const QColor& color) override { window().setAccentColor(color); }
    void setInteractionEnabled(bool enabled) override { window().setInteractionEnabled(enabled); }
    void setInteractionEnabledIfNeeded(bool enabled) override { window().setInteractionEnabledIfNeeded(enabled); }
    void updateHighlightRect(const QRectF& rect) override { window().updateHighlightRect(rect); }
    void setDimEnabled(bool enabled) override { window().setDimEnabled(enabled); }
    void showBorder() override { window().showBorder(); }
    void orderFrontRegardless() override { window().orderFrontRegardless(); }
    void close() override
    {
        if (m_window)
            window().close();
    }
    uint32_t windowNumber() const override { return window().windowNumber(); }

private:
    RecordingRegionOverlayWindow& window() const { return *m_window; }

    QPointer<RecordingRegionOverlayWindow> m_window;
    std::unique_ptr<OverlayDelegateBridge> m_bridge;
    std::shared_ptr<RegionOverlayPool> m_pool;
};

class CountdownAdapter final : public CountdownWindow, Owned<RecordingCountdownWindow> {
public:
    using Owned::Owned;
    void run(int from, std::function<void(bool)> done) override { window().run(from, std::move(done)); }
    void setOnNumberShown(std::function<void(int)> shown) override
    {
        QObject::disconnect(m_shown);
        m_shown = QObject::connect(&window().model(), &CountdownModel::valueChanged, &window(), std::move(shown));
    }
    void cancel() override { window().cancel(); }
    void close() override
    {
        if (alive())
            window().close();
    }
    uint32_t windowNumber() const override { return alive() ? window().windowNumber() : 0; }

private:
    QMetaObject::Connection m_shown;
};

class CameraAdapter final : public CameraOverlayWindow, Owned<RecordingCameraOverlayWindow> {
public:
    using Owned::Owned;
    void startPreview() override { window().startPreview(); }
    uint32_t overlayWindowID() const override { return window().overlayWindowID(); }
    void close() override
    {
        if (alive())
            window().close();
    }
};

class AnnotationOverlayAdapter final : public AnnotationOverlayWindow, Owned<RecordingAnnotationOverlayWindow> {
public:
    using Owned::Owned;
    void orderFrontRegardless() override { window().orderFrontRegardless(); }
    uint32_t overlayWindowID() const override { return window().overlayWindowID(); }
    void close() override
    {
        if (alive())
            window().close();
    }
    RecordingAnnotationOverlayWindow* widget() const { return m_window.data(); }
};

// Keeps the bar's window and the palette above the drawing canvas, which the window manager
// raises over them when it takes a click: both are transient for the canvas, which the window
// manager keeps them above whenever it raises it, and each press on the canvas raises them once
// more for one that does not. Released (transient for the program's group again) when it goes.
class LiveDrawingStacking final : public QObject {
public:
    LiveDrawingStacking(QWidget& canvas, RecordingAnnotationToolbarWindow& palette, QWidget* bar) : m_palette(&palette)
    {
        canvas.winId();
        m_canvas = canvas.windowHandle();
        for (QWidget* above : {bar, static_cast<QWidget*>(&palette)}) {
            if (!above)
                continue;
            above->winId();
            if (QWindow* window = above->windowHandle()) {
                WindowStacking::keepAbove(*window, m_canvas);
                m_above.emplace_back(window);
            }
        }
        if (m_canvas)
            m_canvas->installEventFilter(this);
    }
    ~LiveDrawingStacking() override
    {
        if (m_canvas)
            m_canvas->removeEventFilter(this);
        for (const QPointer<QWindow>& window : m_above)
            if (window)
                WindowStacking::keepAbove(*window, nullptr);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window manager has raised the canvas for this press before the press reaches us.
        if (watched == m_canvas && event->type() == QEvent::MouseButtonPress && m_palette)
            m_palette->raiseAboveOverlay();
        return false;
    }

private:
    QPointer<QWindow> m_canvas;
    QPointer<RecordingAnnotationToolbarWindow> m_palette;
    std::vector<QPointer<QWindow>> m_above;
};

class AnnotationToolbarAdapter final : public AnnotationToolbarWindow, Owned<RecordingAnnotationToolbarWindow> {
public:
    AnnotationToolbarAdapter(RecordingAnnotationToolbarWindow* window, std::unique_ptr<LiveDrawingStacking> stacking)
        : Owned(window), m_stacking(std::move(stacking))
    {
    }
    void setAnchorButtonCenterXOffset(double offset) override { window().setAnchorButtonCenterXOffset(offset); }
    void positionRelativeToAnchor() override { window().positionRelativeToAnchor(); }
    void close() override
    {
        if (alive())
            window().close();
    }

private:
    // Goes before the palette.
    std::unique_ptr<LiveDrawingStacking> m_stacking;
};

class ClickHighlightAdapter final : public RecordingSessionUI::MouseClickHighlightWindow, Owned<::MouseClickHighlightWindow> {
public:
    using Owned::Owned;
    void orderFrontRegardless() override { window().orderFront(); }
    void showClickEffect(const QPointF& point) override { window().showClickEffect(point); }
    void dismissClickEffect() override { window().dismissClickEffect(); }
    void moveClickEffect(const QPointF& point) override { window().moveClickEffect(point); }
    void setCursorHighlightEnabled(bool enabled) override { window().setCursorHighlightEnabled(enabled); }
    void moveCursorHighlight(const QPointF& point) override { window().moveCursorHighlight(point); }
    uint32_t overlayWindowID() const override { return window().overlayWindowID(); }
    void close() override
    {
        if (alive())
            window().close();
    }
};

class KeystrokeWindowAdapter final : public RecordingSessionUI::KeystrokeOverlayWindow, Owned<::KeystrokeOverlayWindow> {
public:
    using Owned::Owned;
    void orderFrontRegardless() override { window().orderFront(); }
    void showKeystroke(const QString& text) override { window().showKeystroke(text); }
    uint32_t overlayWindowID() const override { return window().overlayWindowID(); }
    void close() override
    {
        if (alive())
            window().close();
    }
};

class ClickServiceAdapter final : public RecordingSessionUI::MouseClickHighlightService {
public:
    explicit ClickServiceAdapter(::MouseClickHighlightService::Dependencies d) : m_service(std::move(d)) {}
    void setOnMouseDown(std::function<void(QPointF)> handler) override { m_service.onMouseDown = std::move(handler); }
    void setOnMouseUp(std::function<void()> handler) override { m_service.onMouseUp = std::move(handler); }
    void setOnMouseDragged(std::function<void(QPointF)> handler) override { m_service.onMouseDragged = std::move(handler); }
    void setOnMouseMoved(std::function<void(QPointF)> handler) override { m_service.onMouseMoved = std::move(handler); }
    void start(const QRectF& rect) override { m_service.start(rect); }
    void stop() override { m_service.stop(); }

private:
    ::MouseClickHighlightService m_service;
};

class KeystrokeServiceAdapter final : public RecordingSessionUI::KeystrokeMonitorService {
public:
    explicit KeystrokeServiceAdapter(::KeystrokeMonitorService::Dependencies d) : m_service(std::move(d)) {}
    void setOnKeystroke(std::function<void(const QString&)> handler) override { m_service.onKeystroke = std::move(handler); }
    void start() override { m_service.start(); }
    void stop() override { m_service.stop(); }

private:
    ::KeystrokeMonitorService m_service;
};

}  // namespace

RecordingSessionUI::Factories desktopRecordingSessionWindows(const RecordingSessionWindowsDependencies& dependencies)
{
    ScreenRecordingManager& recorder = dependencies.recorder;
    UserDefaults& defaults = dependencies.defaults;
    const PlatformServices& platform = dependencies.platform;
    std::shared_ptr<CompositorStatus> compositor = platform.compositor;
    const auto isCompositing = [compositor] { return compositor && compositor->isCompositing(); };
    RecordingSessionUI::Factories windows;

    OvetRecordPanelDependencies panel = OvetRecordPanelDependencies::desktop(dependencies.audioSources);
    std::shared_ptr<CameraSource> cameras = platform.cameras;
    if (cameras) {
        panel.cameraRows = [cameras](const QString& selected) {
            QList<OvetCameraMenuRow> rows;
            for (const RecordingCameraDevice& device : RecordingCameraDeviceProvider::availableDevices(selected, *cameras))
                rows.append({device.id, device.displayName(), device.isUnavailable});
            return rows;
        };
        panel.cameraAuthorization = [cameras] {
            return cameras->access() == CameraAccess::denied ? OvetCaptureAuthorization::denied : OvetCaptureAuthorization::authorized;
        };
    }
    // The screen cast of a Wayland desktop shows every window on the shared output.
    const bool framesLeaveOutOwnWindows = platform.backend != PlatformBackend::wayland;
    windows.toolbarWindow = [&recorder, &defaults, isCompositing, panel,
                             framesLeaveOutOwnWindows](const QRectF& anchorRect) -> std::unique_ptr<ToolbarWindow> {
        auto deps = RecordingToolbarWindow::qtDependencies(
            defaults, RecordingAnnotationState::defaultDependencies(), isCompositing,
            [] { return ThemeManager::shared().systemAppearance(); }, RecordingToolbarWindow::recordPanelFactory(panel));
        deps.framesLeaveOutOwnWindows = [framesLeaveOutOwnWindows] { return framesLeaveOutOwnWindows; };
        return std::make_unique<ToolbarAdapter>(new RecordingToolbarWindow(std::move(deps), anchorRect), recorder);
    };
    windows.regionOverlayWindow = [&platform, pool = std::make_shared<RegionOverlayPool>()](
                                      const QRectF& screenFrame, const QRectF& highlightRect,
                                      RegionOverlayDelegate& delegate) -> std::unique_ptr<RegionOverlayWindow> {
        QScreen* screen = RecordingOverlayScreenSpace::current().screenWithFrame(screenFrame);
        RecordingRegionOverlayWindow* window = pool->take(screen, highlightRect, platform);
        window->setAccentColor(OvetDadevovizaTheme::recordAccentNS());
        return std::make_unique<RegionOverlayAdapter>(window, delegate, pool);
    };
    windows.countdownWindow = [&platform](const QRectF& centeredIn) -> std::unique_ptr<CountdownWindow> {
        return std::make_unique<CountdownAdapter>(new RecordingCountdownWindow(centeredIn, RecordingCountdownEnvironment::fromPlatform(platform)));
    };
    if (cameras) {
        // Linux asks nobody: access is whether this user can open the listed cameras.
        windows.requestCameraAccess = [cameras](std::function<void(bool)> done) {
            RecordingCameraDeviceProvider::requestAccessIfNeeded(cameras, qApp, std::move(done));
        };
        windows.cameraOverlayWindow = [&platform](const QRectF& rect, const QString& deviceID, CameraOverlayMade done) {
            // Hidden until the coordinator shows it; held by the answer while the camera opens.
            auto* window = new RecordingCameraOverlayWindow(rect, RecordingCameraOverlayWindow::Dependencies::from(platform));
            // One answer: the camera's, or a failure once it has kept the start waiting too long.
            auto answer = std::make_shared<CameraOverlayMade>(std::move(done));
            window->openCamera(RecordingCameraDeviceProvider::normalizedCaptureDeviceID(deviceID),
                               [window, answer](std::expected<void, RecordingCameraOverlayError> opened) {
                                   if (!*answer)
                                       return;
                                   const CameraOverlayMade done = std::exchange(*answer, {});
                                   if (!opened) {
                                       window->deleteLater();
                                       done(std::unexpected(opened.error().description()));
                                       return;
                                   }
                                   done(std::make_unique<CameraAdapter>(window));
                               });
            QTimer::singleShot(RecordingCameraOverlayWindow::openTimeout, window, [window, answer] {
                if (!*answer)
                    return;
                const CameraOverlayMade done = std::exchange(*answer, {});
                window->deleteLater();
                done(std::unexpected(RecordingCameraOverlayError::deviceFailed(u"The camera did not answer"_s, ETIMEDOUT).description()));
            });
        };
    }
    // The pen's window lies over the area: not where windows cannot be placed (Wayland).
    if (!OverlayWindowState::coversOutputAsFullScreen()) {
        windows.annotationOverlayWindow = [](const QRectF& rect, RecordingAnnotationState& state) -> std::unique_ptr<AnnotationOverlayWindow> {
            return std::make_unique<AnnotationOverlayAdapter>(
                new RecordingAnnotationOverlayWindow(rect, state, RecordingAnnotationOverlayWindow::defaultDependencies()));
        };
        windows.annotationToolbarWindow = [](RecordingAnnotationState& state, ToolbarWindow& anchor, AnnotationOverlayWindow& canvas,
                                             const QRectF& recordingRect) -> std::unique_ptr<AnnotationToolbarWindow> {
            auto* palette = new RecordingAnnotationToolbarWindow(state, RecordingAnnotationToolbarWindow::defaultDependencies());
            palette->setRecordedArea(recordingRect);
            QWidget* bar = nullptr;
            if (auto* toolbar = dynamic_cast<ToolbarAdapter*>(&anchor); toolbar && toolbar->widget()) {
                bar = toolbar->widget();
                palette->setAnchor(bar, toolbar->annotateButtonCenterXOffset());
            }
            std::unique_ptr<LiveDrawingStacking> stacking;
            if (auto* overlay = dynamic_cast<AnnotationOverlayAdapter*>(&canvas); overlay && overlay->widget())
                stacking = std::make_unique<LiveDrawingStacking>(*overlay->widget(), *palette, bar);
            return std::make_unique<AnnotationToolbarAdapter>(palette, std::move(stacking));
        };
    }
    const auto effects = [isCompositing] { return RecordingEffectOverlayWindow::environment(isCompositing); };
    windows.clickHighlightWindow = [&defaults, effects](const QRectF& rect) -> std::unique_ptr<RecordingSessionUI::MouseClickHighlightWindow> {
        return std::make_unique<ClickHighlightAdapter>(
            new ::MouseClickHighlightWindow(rect, MouseHighlightConfiguration(defaults), effects(), &pointerInBottomLeftPoints));
    };
    windows.clickHighlightService = [input = platform.input]() -> std::unique_ptr<RecordingSessionUI::MouseClickHighlightService> {
        return std::make_unique<ClickServiceAdapter>(::MouseClickHighlightService::defaultDependencies(input));
    };
    windows.keystrokeOverlayWindow = [&defaults, effects](const QRectF& rect) -> std::unique_ptr<RecordingSessionUI::KeystrokeOverlayWindow> {
        return std::make_unique<KeystrokeWindowAdapter>(new ::KeystrokeOverlayWindow(rect, KeystrokeOverlayConfiguration(defaults), effects()));
    };
    windows.keystrokeMonitorService = [input = platform.input]() -> std::unique_ptr<RecordingSessionUI::KeystrokeMonitorService> {
        return std::make_unique<KeystrokeServiceAdapter>(::KeystrokeMonitorService::defaultDependencies(input));
    };
    return windows;
}
