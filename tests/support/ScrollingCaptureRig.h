#pragma once

#include "FakeGlobalInputMonitor.h"
#include "FakeSyntheticPointerInput.h"
#include "ScriptedAreaFrameStream.h"
#include "SyntheticScrollingPage.h"
#include "SyntheticTopologies.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameSource.h"
#include "Shared/Extensions/MainTask.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// A scrolling-capture coordinator over a synthetic page instead of the screen: stills of the
// region show the page at the current scroll offset; wheel clicks posted through the fake XTEST
// pointer (auto-scroll) or sent as the user's (userScroll) move the offset and reach the
// coordinator through the fake input monitor, as the X server would report them. Time is a manual
// clock: runUntil moves it in small steps while the real processing queue stitches.
//
// The region is `region` (bottom-left points) on one 1920x1080 display at scale 1; the pointer
// starts in its middle. Exports and warning toasts are recorded, not performed.
class ScrollingCaptureRig {
public:
    // Moves the page on every wheel click it posts.
    class WheelPointer : public FakeSyntheticPointerInput {
    public:
        std::function<void(WheelDirection)> onClick;
        bool postWheelClick(WheelDirection direction) override
        {
            if (!FakeSyntheticPointerInput::postWheelClick(direction))
                return false;
            if (onClick)
                onClick(direction);
            return true;
        }
    };

    struct Exports {
        std::vector<QImage> copied;
        std::vector<QString> downloadsOffered;
        bool downloadSaves = true;
        bool copySucceeds = true;
        std::vector<QString> opened;
        int sounds = 0;
    };

    ScrollingCaptureRig(DiagnosticLogger& logger, SyntheticPageOptions pageOptions = {}, int pixelsPerClick = 60)
        : logger(logger), page(pageOptions), pixelsPerClick(pixelsPerClick)
    {
        region = QRectF(200, 1080 - 100 - page.regionHeight(), page.options().width, page.regionHeight());
        pointer->pointer.rootPosition = rootPixel(region.center());
        pointer->onClick = [this](WheelDirection direction) {
            scrollBy(direction == WheelDirection::down ? clickPixels() : -clickPixels());
            // The server reports our click like any other, a moment later.
            const GlobalScrollEvent event{
                .delta = QPointF(0, direction == WheelDirection::down ? -1 : 1),
                .precise = false,
                .rootPosition = pointer->pointer.rootPosition,
                .sourceDevice = 4,
                .fromXTest = true,
            };
            QMetaObject::invokeMethod(QCoreApplication::instance(), [monitor = monitor, event] { monitor->scroll(event); },
                                      Qt::QueuedConnection);
        };
    }

    int clickPixels() const { return pixelsPerClick; }
    // Moves the page; stills show the move `paintDelay` seconds later, as a program repaints.
    void scrollBy(int pixels)
    {
        offset = std::clamp(offset + pixels, 0, page.maxOffset());
        if (paintDelay <= 0) {
            paintedOffset = offset;
            return;
        }
        paints.push_back(clock.schedule(paintDelay, [this, now = offset] { paintedOffset = now; }));
    }

    // The user turns the wheel `clicks` notches (positive: toward the end) with the pointer at
    // its place now, from a device of their own.
    void userScroll(int clicks)
    {
        for (int i = 0; i < std::abs(clicks); ++i) {
            scrollBy(clicks > 0 ? clickPixels() : -clickPixels());
            monitor->scroll({.delta = QPointF(0, clicks > 0 ? -1 : 1), .precise = false,
                             .rootPosition = pointer->pointer.rootPosition, .sourceDevice = 11, .fromXTest = false});
        }
    }
    void pressEscape() { monitor->key({.keysym = 0xff1b, .keycode = 9}); }

    QPoint rootPixel(QPointF bottomLeftPoint) const
    {
        const QPointF p = topology.rootPixelsFromTopLeft(topology.topLeftFromBottomLeft(bottomLeftPoint));
        return QPoint(int(p.x()), int(p.y()));
    }

    // A live frame of what the screen shows now, as the stream would deliver it.
    void sendLiveFrame()
    {
        if (liveFrames && liveFrames->last)
            liveFrames->last->send(int64_t(clock.now() * 1e9), page.frame(paintedOffset));
    }

    // Moves the manual clock in 4 ms steps, letting the event loop and the processing queue work,
    // until `done` holds; false when `virtualSeconds` or 60 real seconds pass first. While `busy`
    // holds (work on another thread) the clock stands still, so what the session sees of time does
    // not depend on the machine's speed.
    bool runUntil(const std::function<bool()>& done, double virtualSeconds = 30)
    {
        QElapsedTimer real;
        real.start();
        const double end = clock.now() + virtualSeconds;
        while (!done()) {
            if (clock.now() >= end || real.elapsed() > 60000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            if (done())
                return true;
            if (busy && busy()) {
                QThread::msleep(1);
                continue;
            }
            clock.advance(0.004);
        }
        return true;
    }
    std::function<bool()> busy;

    ScrollingCaptureCoordinator::Dependencies dependencies()
    {
        PreparedAreaCaptureContext context;
        context.logicalCropSize = region.size();
        context.sourceRect = QRectF(QPointF(0, 0), region.size());
        context.outputWidth = int(region.width());
        context.outputHeight = int(region.height());
        context.scaleFactor = 1;
        context.minimumOutputScaleFactor = 1;
        return {
            .defaults = defaults,
            .logger = logger,
            .clock = clock,
            .inputMonitor = wheelHeard ? std::shared_ptr<GlobalInputMonitor>(monitor)
                                       : std::make_shared<UnavailableGlobalInputMonitor>(),
            .pointerInput = pointer,
            .topology = [this] { return topology; },
            .frontmostContext = [] { return CaptureContext{.appName = QStringLiteral("Synthetic"), .windowTitle = std::nullopt}; },
            .chrome = {.defaults = defaults,
                       .clock = clock,
                       .topology = [this] { return topology; },
                       .environment = [] { return ScrollingCaptureChromeEnvironment{.compositing = true, .appearance = std::nullopt, .framesLeaveOutOwnWindows = true}; },
                       .makeRegionFrame = {}},
            .preparation = {.prepareAreaCapture =
                                [this, context](const QRectF&, const CaptureSwitches&, ShareableContentTask,
                                                std::function<void(ScrollingCaptureContextPreparation::Prepared)> done) {
                                    ++preparations;
                                    done(context);
                                },
                            .capturePreparedArea =
                                [this](const PreparedAreaCaptureContext&, std::function<void(ScrollingCaptureContextPreparation::Still)> done) {
                                    ++stills;
                                    done(std::optional<PreparedAreaCaptureResult>(PreparedAreaCaptureResult{page.frame(paintedOffset), 1.0}));
                                },
                            .hideDesktopIcons = [] { return false; },
                            .hideDesktopWidgets = [] { return false; },
                            .logger = logger},
            .exports = {.copyBitmap =
                            [this](const QImage& image, double, std::function<void(bool)> done) {
                                if (exports.copySucceeds)
                                    exports.copied.push_back(image);
                                done(exports.copySucceeds);
                            },
                        .download =
                            [this](const QImage&, double, ImageFormat, const CaptureContext& context, std::function<void(bool)> done) {
                                exports.downloadsOffered.push_back(context.appName.value_or(QString()));
                                done(exports.downloadSaves);
                            },
                        .ensureCloudConfigured = [] { return false; },
                        .saveForCloudUpload = [](const QImage&, double, ImageFormat, const CaptureContext&,
                                                 std::function<void(std::optional<QString>)> done) { done(std::nullopt); },
                        .uploadAndCopyLink = [](const QString&) {},
                        .saveToTemporaryCaptures =
                            [](const QImage&, ImageFormat, double, const CaptureContext&,
                               std::function<void(std::expected<QString, CaptureError>)> done) { done(QStringLiteral("/tmp/edit.png")); },
                        .playCaptureSound = [this] { ++exports.sounds; },
                        .openInEditor = [this](const QString& path) { exports.opened.push_back(path); }},
            .makeFrameSource = !liveFrames ? std::function<std::unique_ptr<ScrollingCaptureFrameSource>()>()
                                           : [this] {
                                                 return std::make_unique<ScrollingCaptureFrameSource>(
                                                     ScrollingCaptureFrameSource::defaultPreviewFPS,
                                                     ScrollingCaptureFrameSource::Dependencies{
                                                         .streams = liveFrames, .defaults = defaults, .logger = logger,
                                                         .uptime = [this] { return clock.now(); }});
                                             },
            .warningToast = [this](const QString& message) { warnings.push_back(message); },
        };
    }

    DiagnosticLogger& logger;
    UserDefaults defaults{QString()};
    ManualMainTaskClock clock;
    std::shared_ptr<FakeGlobalInputMonitor> monitor = std::make_shared<FakeGlobalInputMonitor>();
    std::shared_ptr<WheelPointer> pointer = std::make_shared<WheelPointer>();
    // False: the wheel is not heard (a Wayland desktop). Set before dependencies().
    bool wheelHeard = true;
    // Set before dependencies(): live frames, sent with sendLiveFrame().
    std::shared_ptr<ScriptedFrameFactory> liveFrames;
    ScreenTopology topology = SyntheticTopologies::single();
    SyntheticScrollingPage page;
    int pixelsPerClick;
    int offset = 0;
    int paintedOffset = 0;  // what the screen shows
    double paintDelay = 0;
    std::vector<std::shared_ptr<void>> paints;
    QRectF region;
    int preparations = 0;
    int stills = 0;
    Exports exports;
    std::vector<QString> warnings;  // the warning toasts shown, in order
};
