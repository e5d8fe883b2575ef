#include "App/Wiring/ScrollingCaptureWiring.h"

#include "App/Wiring/ScrollingCaptureExportWiring.h"
#include "Common/Components/AppToastManager.h"
#include "Features/Recording/Session/RecordingRegionOverlayDelegate.h"
#include "Features/Recording/Session/RecordingRegionOverlayWindow.h"
#include "Platform/CompositorStatus.h"
#include "Platform/PlatformServices.h"
#include "Platform/SyntheticPointerInput.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameSource.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Styles/ThemeManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Long enough to read a notice of two sentences.
constexpr double warningToastSeconds = 6.0;

// A recording region overlay as the scrolling capture's selection frame.
class RegionFrame final : public ScrollingCaptureRegionFrame, private RecordingRegionOverlayDelegate {
public:
    RegionFrame(QScreen* screen, const QRectF& rect, RecordingRegionOverlayEnvironment environment, ScrollingCaptureRegionFrameEvents events)
        : m_window(std::make_unique<RecordingRegionOverlayWindow>(screen, rect, std::move(environment))), m_events(std::move(events))
    {
        m_window->setInteractionDelegate(this);
    }
    ~RegionFrame() override { close(); }

    void setInteractionEnabled(bool enabled) override { m_window->setInteractionEnabled(enabled); }
    void updateHighlightRect(const QRectF& rect) override { m_window->updateHighlightRect(rect); }
    void orderFront() override { m_window->orderFrontRegardless(); }
    void close() override
    {
        if (m_window)
            m_window->close();
    }
    uint32_t windowNumber() const override { return m_window->windowNumber(); }

private:
    void overlayDidMoveRegionTo(RecordingRegionOverlayWindow&, const QRectF& rect) override
    {
        if (m_events.didMove)
            m_events.didMove(rect);
    }
    void overlayDidFinishMoving(RecordingRegionOverlayWindow&) override
    {
        if (m_events.didFinishGesture)
            m_events.didFinishGesture();
    }
    void overlayDidReselectWithRect(RecordingRegionOverlayWindow&, const QRectF& rect) override
    {
        if (m_events.didReselect)
            m_events.didReselect(rect);
    }
    void overlayDidResizeRegionTo(RecordingRegionOverlayWindow&, const QRectF& rect) override
    {
        if (m_events.didResize)
            m_events.didResize(rect);
    }
    void overlayDidFinishResizing(RecordingRegionOverlayWindow&) override
    {
        if (m_events.didFinishGesture)
            m_events.didFinishGesture();
    }

    std::unique_ptr<RecordingRegionOverlayWindow> m_window;
    ScrollingCaptureRegionFrameEvents m_events;
};

ScreenTopology currentTopology(const PlatformServices& platform)
{
    if (!platform.capture.topology)
        return ScreenTopology();
    return platform.capture.topology->currentTopology().value_or(ScreenTopology());
}

// Quitting ends a running session first: its selection frame refuses the close that Qt's quit
// asks of every shown window, which would keep the program running.
class EndSessionOnQuit final : public QObject {
public:
    EndSessionOnQuit(ScrollingCaptureCoordinator& coordinator, QObject* parent) : QObject(parent), m_coordinator(coordinator) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && m_coordinator.isActive())
            m_coordinator.cancel();
        return QObject::eventFilter(watched, event);
    }

private:
    ScrollingCaptureCoordinator& m_coordinator;
};

ScrollingCaptureCoordinator& scrollingCaptureCoordinatorInstance()
{
    static auto* coordinator = [] {
        auto* made = new ScrollingCaptureCoordinator(scrollingCaptureDependencies(PlatformServices::shared()));
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(new EndSessionOnQuit(*made, app));
        return made;
    }();
    return *coordinator;
}

}  // namespace

std::unique_ptr<ScrollingCaptureRegionFrame> makeScrollingCaptureRegionFrame(const PlatformServices& platform, const QString& screenName,
                                                                             const QRectF& rect, ScrollingCaptureRegionFrameEvents events)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == screenName)
            return std::make_unique<RegionFrame>(screen, rect, RecordingRegionOverlayEnvironment::fromPlatform(platform), std::move(events));
    return nullptr;
}

ScrollingCaptureCoordinator::Dependencies scrollingCaptureDependencies(const PlatformServices& platform)
{
    const PlatformServices* services = &platform;
    UserDefaults& defaults = UserDefaults::shared();
    DiagnosticLogger& logger = DiagnosticLogger::shared();
    return {
        .defaults = defaults,
        .logger = logger,
        .clock = MainTaskClock::system(),
        .inputMonitor = platform.input,
        .pointerInput = platform.syntheticPointer,
        .topology = [services] { return currentTopology(*services); },
        .frontmostContext =
            [services] {
                return services->capture.windows ? captureContextFromFrontmostApp(*services->capture.windows,
                                                                                  int32_t(QCoreApplication::applicationPid()))
                                                 : CaptureContext{};
            },
        .chrome =
            {
                .defaults = defaults,
                .clock = MainTaskClock::system(),
                .topology = [services] { return currentTopology(*services); },
                .environment =
                    [services] {
                        return ScrollingCaptureChromeEnvironment::current(services->compositor.get(), ThemeManager::shared(),
                                                                          services->backend != PlatformBackend::wayland);
                    },
                .makeRegionFrame =
                    [services](const QString& screenName, const QRectF& rect, ScrollingCaptureRegionFrameEvents events) {
                        return makeScrollingCaptureRegionFrame(*services, screenName, rect, std::move(events));
                    },
            },
        .preparation = ScrollingCaptureContextPreparation::from(ScreenCaptureManager::shared(), defaults, logger),
        .exports = scrollingCaptureExportDependencies(),
        .makeFrameSource =
            [services, &defaults, &logger]() -> std::unique_ptr<ScrollingCaptureFrameSource> {
                if (!services->frameStreams)
                    return nullptr;
                return std::make_unique<ScrollingCaptureFrameSource>(
                    ScrollingCaptureFrameSource::defaultPreviewFPS,
                    ScrollingCaptureFrameSource::Dependencies{.streams = services->frameStreams, .defaults = defaults, .logger = logger});
            },
        .warningToast =
            [](const QString& message) {
                AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter,
                                               warningToastSeconds, AppToastVariant::regular, AppToastIconMode::symbol);
            },
    };
}

void installScrollingCaptureWiring()
{
    ProcessWiring<&ScrollingCaptureCoordinator::shared>::install(&scrollingCaptureCoordinatorInstance);
}
