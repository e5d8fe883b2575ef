#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Features/Capture/AreaSelectionPresenter.h"
#include "Platform/Desktop/DesktopNotifier.h"
#include "Platform/ScreenCaptureServices.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/Wayland/WaylandScreencopy.h"
#include "Platform/Audio/SoundPlayer.h"
#include "Platform/Text/TextRecognitionEngine.h"
#include "Platform/WindowList.h"
#include "Platform/Text/ZXingBarcodeDetector.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionPlatformDependencies.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/MediaAnalysis/ForegroundCutoutResult.h"
#include "Services/MediaAnalysis/QRCodeService.h"
#include "Services/Notifications/OCRResultNotifier.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "Services/Sound/SoundManager.h"
#include "Services/TextRecognition/OCRService.h"
#include "Shared/Localization/Texts/ScreenCapture.h"
#include "support/OCRStandIns.h"
#include "support/PatternWindow.h"
#include "support/Session.h"
#include "support/TestToasts.h"
#include "support/WaylandDesktop.h"
#include "ViewModelFixture.h"

#include <QColorSpace>
#include <QCursor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Text recognition that reads nothing and tells no one: what the text capture needs to start.
struct SilentOCR {
    class NoText final : public TextRecognitionEngine {
    public:
        std::expected<QList<TextRecognitionLine>, TextRecognitionFailure> recognize(const QImage&, const TextRecognitionSettings&) const override
        {
            return QList<TextRecognitionLine>{};
        }
    };
    class NoSounds final : public SoundPlayer {
    public:
        bool preload(const QString&) override { return true; }
        bool play(const QString&) override { return true; }
    };
    class NoDesktop final : public DesktopNotifier {
    public:
        void checkAvailable(std::function<void(bool)> done) override { done(false); }
        void post(const DesktopNotification&, std::function<void(PostResult)> done) override
        {
            done(std::unexpected(DesktopNotificationError{DesktopNotificationErrorCode::unavailable, u"no server"_s}));
        }
    };

    TestLogger log;
    UserDefaults defaults{QString()};
    NoText engine;
    NoOCRKeychain keychain;
    NoNetworkSession network;
    ZXingBarcodeDetector detector;
    OCRService recognizer{OCRService::Dependencies{engine, log.logger(), defaults, keychain, network}};
    QRCodeService qrCodes{detector, log.logger()};
    NoDesktop desktop;
    SystemNotificationService notifications{desktop, log.logger()};
    TestToasts toasts;
    OCRResultNotifier notifier{OCRResultNotifier::Dependencies{.defaults = defaults, .notificationService = notifications, .toasts = toasts}};
    SoundManager sounds{defaults, std::make_shared<NoSounds>()};

    OCRCaptureServices services()
    {
        return {.recognizer = &recognizer, .qrCodes = &qrCodes, .notifier = &notifier, .toasts = &toasts.manager, .sounds = &sounds,
                .recognitionLanguage = [] { return u"en"_s; }, .isMenuBarIconVisible = [] { return true; },
                .setProcessing = [](bool) {}, .showLinkPrompt = {}};
    }
};

// The capture view model over the platform loader's Wayland capture services (or `services`),
// with the real engine and after-capture chain in a temporary home; toasts are kept. With `ocr`,
// the program's own selection overlay (its controller and windows, logging into `log`) and text
// recognition over those services; else an overlay that never selects.
struct WaylandViewModel : AfterCaptureParts {
    std::unique_ptr<ScreenCaptureManager> manager;
    std::unique_ptr<WindowSelectionQueryService> queries;
    std::unique_ptr<AreaSelectionController> overlay;
    std::unique_ptr<ScreenCaptureViewModel> model;
    QStringList toasts;

    explicit WaylandViewModel(ScreenCaptureServices services = ScreenCaptureServices::createWayland(), SilentOCR* ocr = nullptr)
    {
        ScreenCaptureManager::Options o;
        o.services = std::move(services);
        o.defaults = &defaults;
        o.logger = &log.logger();
        o.observeScreens = false;
        o.readsPermissionAtCreation = false;
        o.runsPermissionProbe = false;
        manager = std::make_unique<ScreenCaptureManager>(std::move(o));
        ScreenCaptureViewModel::Dependencies d = dependencies(*manager);
        d.shortcutServices.showWarningToast = [this](const QString& message) { toasts << message; };
        if (ocr) {
            queries = std::make_unique<WindowSelectionQueryService>(*manager);
            overlay = std::make_unique<AreaSelectionController>(areaSelectionPlatformDependencies(
                {.capture = manager->services(), .windowQueries = *queries, .defaults = defaults, .logger = log.logger(),
                 .isCompositing = [] { return true; }}));
            d.selectionPresenter = AreaSelectionPresenter::forController(*overlay);
            d.shortcutServices.ocr = ocr->services();
            // The cutout's selection; no subject is ever lifted.
            d.shortcutServices.extractForeground = [](const QImage&, std::function<void(ForegroundCutoutOutcome)> done) {
                done(std::unexpected(ForegroundCutoutError{ForegroundCutoutError::Kind::noSubjectDetected, {}}));
            };
        }
        model = std::make_unique<ScreenCaptureViewModel>(std::move(d));
        // The test's windows are this process's own.
        defaults.set(u"dadevoviza.includeOwnApp"_s, true);
    }

    const DisplayInfo* display(const QString& name)
    {
        topology = manager->services().topology->currentTopology().value();
        const auto it = std::ranges::find(topology.displays(), name, &DisplayInfo::name);
        return it == topology.displays().end() ? nullptr : &*it;
    }

    CaptureResult run(void (ScreenCaptureViewModel::*command)())
    {
        QSignalSpy changed(model.get(), &ScreenCaptureViewModel::lastCaptureResultChanged);
        (model.get()->*command)();
        EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0 && !model->isCapturing(); }, 20000));
        return model->lastCaptureResult().value_or(CaptureResult::failure(CaptureError::cancelled()));
    }

    ScreenTopology topology;
};

QImage loaded(const QString& path)
{
    QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    image.setColorSpace(QColorSpace());
    return image;
}

std::string describe(const CaptureResult& result)
{
    return result.error() ? result.error()->description().toStdString() : std::string();
}

struct SwayWindow {
    uint32_t id = 0;
    QRect rect;  // logical, sway's decoration left out
    bool decorated = false;  // sway draws its title bar
};

// The sway container of this process's window titled `title`.
std::optional<SwayWindow> swayWindow(const QString& title)
{
    QProcess sway;
    sway.start(u"swaymsg"_s, {u"-r"_s, u"-t"_s, u"get_tree"_s});
    sway.waitForFinished(10000);
    std::optional<SwayWindow> found;
    std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
        if (node.value(u"name"_s).toString().startsWith(title) && node.value(u"pid"_s).toInteger() == QCoreApplication::applicationPid()) {
            const QJsonObject r = node.value(u"rect"_s).toObject();
            found = SwayWindow{uint32_t(node.value(u"id"_s).toInteger()),
                               QRect(r.value(u"x"_s).toInt(), r.value(u"y"_s).toInt(), r.value(u"width"_s).toInt(), r.value(u"height"_s).toInt()),
                               node.value(u"border"_s).toString() == u"normal"};
        }
        for (const char* key : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
                walk(child.toObject());
    };
    walk(QJsonDocument::fromJson(sway.readAllStandardOutput()).object());
    return found;
}

// How many pixels of two pictures of one size differ, and the first of them.
std::string differences(const QImage& a, const QImage& b)
{
    int count = 0, most = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q)
                continue;
            if (count++ == 0)
                first = QPoint(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return QStringLiteral("%1 pixels differ (by up to %4), the first at %2,%3").arg(count).arg(first.x()).arg(first.y()).arg(most).toStdString();
}

// grim's picture of `output` at its own pixels.
QImage grimOf(const QString& folder, const QString& output)
{
    const QString path = folder + u"/grim.png"_s;
    if (QProcess::execute(u"grim"_s, {u"-o"_s, output, path}) != 0)
        return {};
    return loaded(path);
}

} // namespace

// Full screen takes the output the compositor gives the focus to, whichever it is.
TEST(ScreenCaptureViewModelWayland, FullScreenTakesTheFocusedOutput)
{
    DZ_REQUIRE_WAYLAND();
    WaylandViewModel live;
    for (const QString name : {u"HEADLESS-2"_s, u"HEADLESS-1"_s}) {
        SCOPED_TRACE(name.toStdString());
        WaylandOutputFocus focus(name);
        ASSERT_TRUE(focus.focused);
        const DisplayInfo* display = live.display(name);
        ASSERT_NE(display, nullptr);
        const uint32_t id = display->id;
        const QSize size = display->pixelGeometry.size();

        const CaptureResult saved = live.run(&ScreenCaptureViewModel::captureFullscreen);
        ASSERT_TRUE(saved.isSuccess()) << describe(saved);
        EXPECT_EQ(live.log.lines().filter(u"Fullscreen capture flow started"_s).filter(u"displayID=%1"_s.arg(id)).size(), 1);
        EXPECT_EQ(loaded(*saved.filePath()).size(), size);
    }
}

// On sway the focused window is captured: the window list has it at its output's pixels, the
// picture is that rectangle of the output's own pixels (the compositor's frame, and grim's where
// grim takes the output unscaled), and the candidates the overlay picks from hold it where it is
// on screen.
TEST(ScreenCaptureViewModelWayland, ActiveWindowIsTheFocusedWindowAndWindowsArePickable)
{
    DZ_REQUIRE_WAYLAND();
    WaylandViewModel live;
    ASSERT_TRUE(live.manager->services().windows->listsWindows());
    QTemporaryDir folder;
    const struct {
        const char* output;
        QRect logical;  // where the window is floated
        QRect pixels;   // the same in the output's own pixels, each edge rounded
    } cases[] = {
        {"HEADLESS-1", QRect(100, 40, 500, 400), QRect(100, 40, 500, 400)},
        {"HEADLESS-2", QRect(1300, 40, 500, 400), QRect(30, 60, 750, 600)},
        // Edges at half pixels of the output: its points are no whole pixels.
        {"HEADLESS-2", QRect(1301, 41, 501, 401), QRect(32, 62, 751, 601)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output + std::string(" at ") + std::to_string(c.logical.x()));
        const QString output = QString::fromLatin1(c.output);
        const QString title = u"dz-active-window-%1-%2-%3"_s.arg(QCoreApplication::applicationPid()).arg(output).arg(c.logical.x());
        PatternWindow window{{.from = QColor(30, 200, 60), .to = QColor(220, 40, 160), .lineStep = 29}};
        // New windows open on the focused output.
        WaylandOutputFocus focus(output);
        ASSERT_TRUE(focus.focused);
        window.setTitle(title);
        window.resize(c.logical.size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Decorated by sway a moment after it maps; then floated undecorated.
        std::optional<SwayWindow> sway;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (sway = swayWindow(title)) && sway->decorated; }, 10000));
        ASSERT_TRUE(swayCommand({u"[con_id=%1]"_s.arg(sway->id), u"floating enable, border none,"_s,
                                 u"resize set %1 %2,"_s.arg(c.logical.width()).arg(c.logical.height()),
                                 u"move absolute position %1 %2"_s.arg(c.logical.x()).arg(c.logical.y())}));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            sway = swayWindow(title);
            if (!sway || sway->rect != c.logical || window.size() != c.logical.size()
                || live.manager->services().windows->activeWindow() != sway->id)
                return false;
            const QImage grim = grimOf(folder.path(), output);
            return !grim.isNull() && grim.pixelColor(c.pixels.right() - 1, c.pixels.bottom() - 1) != QColor(0, 0, 0);
        }, 10000));

        // The window list has it at its output's pixels.
        const DisplayInfo* display = live.display(output);
        ASSERT_NE(display, nullptr);
        const std::vector<WindowInfo> listed = live.manager->services().windows->windows({});
        const auto info = std::ranges::find(listed, sway->id, &WindowInfo::windowId);
        ASSERT_NE(info, listed.end());
        EXPECT_EQ(info->frame, c.pixels.translated(display->pixelGeometry.topLeft()));

        const CaptureResult saved = live.run(&ScreenCaptureViewModel::captureActiveWindow);
        ASSERT_TRUE(saved.isSuccess()) << describe(saved);
        ASSERT_EQ(swayWindow(title)->rect, c.logical) << "the window moved meanwhile";
        const QImage ours = loaded(*saved.filePath());
        const auto frames = copyWaylandOutputs(std::chrono::seconds(10));
        ASSERT_TRUE(frames) << frames.error().detail.toStdString();
        const auto compositors = std::ranges::find(*frames, output, &WaylandOutputPicture::name);
        ASSERT_NE(compositors, frames->end());
        const QImage own = compositors->image.copy(c.pixels);
        ASSERT_EQ(ours.size(), own.size());
        EXPECT_EQ(ours, own) << differences(ours, own);
        // grim draws an output of a fractional scale from its rounded logical size (853 points for
        // 1280 pixels at 1.5), a fraction of a pixel off its own pixels.
        if (display->scaleFactor == 1.0) {
            const QImage grim = grimOf(folder.path(), output).copy(c.pixels);
            EXPECT_EQ(ours, grim) << differences(ours, grim);
        }
        EXPECT_TRUE(live.toasts.isEmpty());

        // The candidates of a window pick: this window, where it is (top-left points are the
        // desktop's logical layout; frames are expanded to whole points).
        WindowSelectionQueryService query(*live.manager);
        const WindowSelectionSnapshot snapshot = query.immediateSnapshot(false);
        const auto candidate = std::ranges::find(snapshot.orderedCandidates, sway->id,
                                                 [](const WindowSelectionCandidate& w) { return w.target.windowID; });
        ASSERT_NE(candidate, snapshot.orderedCandidates.end());
        EXPECT_EQ(candidate->target.displayID, display->id);
        const QRectF frame = live.topology.topLeftFromBottomLeft(candidate->target.frame);
        EXPECT_TRUE(frame.contains(QRectF(c.logical)) && frame.width() < c.logical.width() + 2 && frame.height() < c.logical.height() + 2)
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
}

// Where the desktop lists no windows, window and active-window capture say so on screen and
// start nothing.
TEST(ScreenCaptureViewModelWayland, WindowCaptureSaysItIsNotOfferedWithoutAWindowList)
{
    DZ_REQUIRE_WAYLAND();
    ScreenCaptureServices services = ScreenCaptureServices::createWayland();
    services.windows = std::make_shared<NoWindowList>();
    WaylandViewModel live(services);
    live.model->captureActiveWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return live.toasts.size() == 1; }, 5000));
    live.model->captureApplication();
    ASSERT_EQ(live.toasts.size(), 2);
    for (const QString& toast : live.toasts)
        EXPECT_EQ(toast, L10n::ScreenCapture::windowCaptureNotOffered());
    EXPECT_FALSE(live.model->isAreaSelectionActive());
    EXPECT_FALSE(live.model->isCapturing());
    EXPECT_FALSE(live.model->lastCaptureResult().has_value());
    EXPECT_EQ(live.log.lines().filter(u"Window capture not offered"_s).size(), 2);
}

namespace {

// The outputs on which sway shows a full-screen window of this process.
QStringList outputsWithOurFullScreenWindow()
{
    QProcess sway;
    sway.start(u"swaymsg"_s, {u"-r"_s, u"-t"_s, u"get_tree"_s});
    sway.waitForFinished(10000);
    QStringList outputs;
    std::function<void(const QJsonObject&, const QString&)> walk = [&](const QJsonObject& node, QString output) {
        if (node.value(u"type"_s).toString() == u"output"_s)
            output = node.value(u"name"_s).toString();
        if (node.value(u"fullscreen_mode"_s).toInt() == 1 && node.value(u"visible"_s).toBool()
            && node.value(u"pid"_s).toInteger() == QCoreApplication::applicationPid())
            outputs << output;
        for (const char* key : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
                walk(child.toObject(), output);
    };
    walk(QJsonDocument::fromJson(sway.readAllStandardOutput()).object(), {});
    outputs.sort();
    return outputs;
}

// The mean brightness (0 to 255) of a picture over a grid of points.
double meanBrightness(const QImage& image)
{
    double sum = 0;
    int count = 0;
    for (int row = 0; row < image.height(); row += 5)
        for (int column = 0; column < image.width(); column += 5, ++count)
            sum += qGray(image.pixel(column, row));
    return count ? sum / count : 0;
}

// How alike two pictures of one output are: the correlation of their brightness over a grid of
// points (1: the same but for a uniform dim; none for a flat picture, a black one among them).
double brightnessCorrelation(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    std::vector<double> x, y;
    for (int row = 0; row < a.height(); row += 5)
        for (int column = 0; column < a.width(); column += 5) {
            x.push_back(qGray(a.pixel(column, row)));
            y.push_back(qGray(b.pixel(column, row)));
        }
    const auto mean = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); };
    const double mx = mean(x), my = mean(y);
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

// A pattern on each output, as the desktop the selections are made over.
struct PatternedOutputs {
    std::vector<std::unique_ptr<PatternWindow>> windows;
    std::map<QString, QImage> pictures;  // each output as the compositor shows it

    ::testing::AssertionResult show(const QString& folder)
    {
        const QStringList outputs{u"HEADLESS-1"_s, u"HEADLESS-2"_s};
        for (const QString& output : outputs) {
            WaylandOutputFocus focus(output);
            if (!focus.focused)
                return ::testing::AssertionFailure() << "cannot focus " << output.toStdString();
            auto window = std::make_unique<PatternWindow>(PatternWindow::Look{.from = QColor(230, 180, 20), .to = QColor(20, 60, 200),
                                                                              .lineStep = 41, .lineSlant = 90, .line = Qt::black,
                                                                              .lineWidth = 6, .text = {}});
            window->setTitle(u"dz-desktop"_s);
            window->show();
            if (!QTest::qWaitForWindowExposed(window.get()))
                return ::testing::AssertionFailure() << "the pattern on " << output.toStdString() << " was never shown";
            windows.push_back(std::move(window));
        }
        // Tiled, each fills its output once sway has laid it out and it has drawn at that size.
        for (const QString& output : outputs) {
            const bool drawn = QTest::qWaitFor([&] {
                const QImage picture = grimOf(folder, output);
                if (picture.isNull() || picture.pixelColor(picture.width() / 2, picture.height() - 3) == QColor(0x3f, 0x3f, 0x3f))
                    return false;
                pictures[output] = picture;
                return true;
            }, 10000);
            if (!drawn)
                return ::testing::AssertionFailure() << "the pattern does not fill " << output.toStdString();
        }
        // The picture once it no longer changes.
        for (const QString& output : outputs)
            if (!QTest::qWaitFor([&] { return std::exchange(pictures[output], grimOf(folder, output)) == pictures[output]; }, 10000))
                return ::testing::AssertionFailure() << output.toStdString() << " keeps changing";
        return ::testing::AssertionSuccess();
    }
};

} // namespace

// sway draws nothing under a full-screen window: window picking, with "A" for an area, the
// text capture's and the object cutout's selections show the desktop as it was, not black, on
// both outputs.
TEST(ScreenCaptureViewModelWayland, WindowAndTextSelectionsShowTheDesktop)
{
    DZ_REQUIRE_WAYLAND();
    SilentOCR ocr;
    WaylandViewModel live(ScreenCaptureServices::createWayland(), &ocr);
    ASSERT_FALSE(live.manager->services().desktopShowsThroughOverlays);
    QTemporaryDir folder;
    PatternedOutputs desktop;
    ASSERT_TRUE(desktop.show(folder.path()));

    const struct {
        const char* name;
        void (ScreenCaptureViewModel::*command)();
    } cases[] = {
        {"window selection", &ScreenCaptureViewModel::captureApplication},
        {"text selection", &ScreenCaptureViewModel::captureOCR},
        {"object cutout selection", &ScreenCaptureViewModel::captureObjectCutout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (live.model.get()->*c.command)();
        ASSERT_TRUE(QTest::qWaitFor([] { return outputsWithOurFullScreenWindow().size() == 2; }, 10000))
            << outputsWithOurFullScreenWindow().join(u", "_s).toStdString();
        for (const auto& [output, before] : desktop.pictures) {
            SCOPED_TRACE(output.toStdString());
            // Once the overlay is drawn the output changes; what it shows then, once steady.
            QImage shown;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (shown = grimOf(folder.path(), output)).size() == before.size() && shown != before; }, 10000))
                << "the overlay was never drawn";
            ASSERT_TRUE(QTest::qWaitFor([&] { return std::exchange(shown, grimOf(folder.path(), output)) == shown; }, 10000))
                << "the overlay keeps changing";
            const double alike = brightnessCorrelation(shown, before);
            if (alike <= 0.9) {
                before.save(u"/tmp/dz-desktop-%1.png"_s.arg(output));
                shown.save(u"/tmp/dz-selection-%1.png"_s.arg(output));
            }
            EXPECT_GT(alike, 0.9) << "the overlay does not show the desktop (pictures in /tmp)";
            // Dimmed, not dark.
            EXPECT_GT(meanBrightness(shown), 0.4 * meanBrightness(before));
        }
        live.overlay->cancelSelection();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !live.model->isAreaSelectionActive() && outputsWithOurFullScreenWindow().isEmpty(); }, 10000));
    }
}

// The overlays of a selection are shown from its start: none is rebuilt while the watchdog
// looks (its checks over the first three seconds), and the window list finds both.
TEST(ScreenCaptureViewModelWayland, ASelectionsShownOverlaysAreNotRebuilt)
{
    DZ_REQUIRE_WAYLAND();
    SilentOCR ocr;
    WaylandViewModel live(ScreenCaptureServices::createWayland(), &ocr);
    live.model->captureApplication();
    ASSERT_TRUE(QTest::qWaitFor([] { return outputsWithOurFullScreenWindow().size() == 2; }, 10000));
    const auto overlays = [] {
        std::vector<OwnWindow> own;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && window->handle() && window->isExposed() && window->title() == u"Dezavovuru V selection"_s)
                own.push_back({uint64_t(window->winId()), window->title(), window->screen()->name()});
        return own;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlays().size() == 2; }, 5000));
    const std::vector<OwnWindow> shown = overlays();
    std::set<uint64_t> numbers;
    for (const OwnWindow& window : shown)
        numbers.insert(window.number);
    EXPECT_EQ(live.manager->services().windows->ownWindowsOnScreen(shown), numbers);

    QTest::qWait(3500);
    std::set<uint64_t> after;
    for (const OwnWindow& window : overlays())
        after.insert(window.number);
    EXPECT_EQ(after, numbers) << "an overlay was replaced";
    EXPECT_TRUE(live.log.lines().filter(u"presentation anomaly"_s).isEmpty()) << live.log.lines().filter(u"presentation anomaly"_s).join(u"\n"_s).toStdString();
    EXPECT_TRUE(live.log.lines().filter(u"recreated to restore presentation"_s).isEmpty());
    live.overlay->cancelSelection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !live.model->isAreaSelectionActive() && outputsWithOurFullScreenWindow().isEmpty(); }, 10000));
}

// The user works in foot on the second output, where the pointer is; the program last saw the
// pointer over its own window on the first. Window picking and the object cutout take the keys
// from the overlay sway gives them to, typed on a virtual keyboard: Escape ends either, Return
// captures the last area from window picking.
TEST(ScreenCaptureViewModelWayland, SelectionsTakeTheKeysSwayGivesTheirOverlays)
{
    DZ_REQUIRE_WAYLAND();
    const QString wtype = QStandardPaths::findExecutable(u"wtype"_s);
    ASSERT_FALSE(wtype.isEmpty()) << "wtype is not installed";
    SilentOCR ocr;
    WaylandViewModel live(ScreenCaptureServices::createWayland(), &ocr);
    const DisplayInfo* first = live.display(u"HEADLESS-1"_s);
    ASSERT_NE(first, nullptr);
    const QRectF lastArea(first->frame.x() + 100, first->frame.y() + 100, 320, 200);
    DadevovizaLastAreaStore::save(lastArea, live.defaults);

    // Qt last sees the pointer over a window of ours on the first output.
    {
        WaylandOutputFocus output(u"HEADLESS-1"_s);
        QWidget own;
        own.setWindowTitle(u"dz-own-window-on-the-first-output"_s);
        own.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ownSwayContainerTitled(u"dz-own-window"_s).has_value(); }, 5000));
        const QPoint at = screenNamed(u"HEADLESS-1"_s)->geometry().center();
        ASSERT_TRUE(waylandPointer({u"move"_s, QString::number(at.x()), QString::number(at.y()), u"sleep"_s, u"200"_s}));
        // Where Qt places it in its window, which it knows no place of.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (QCursor::pos() - at).manhattanLength() < 40; }, 5000))
            << "Qt has the pointer at " << QCursor::pos().x() << "," << QCursor::pos().y();
    }
    WaylandOutputFocus second(u"HEADLESS-2"_s);
    ASSERT_TRUE(second.focused);
    FootWindow foot(u"dz-user-terminal"_s);
    ASSERT_TRUE(foot.container) << "foot is not installed or did not open";
    const QRect footRect = swayRect(*foot.node());
    ASSERT_TRUE(waylandPointer({u"move"_s, QString::number(footRect.center().x()), QString::number(footRect.center().y()), u"click"_s}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocus() == *foot.container; }, 5000));

    const struct {
        const char* name;
        void (ScreenCaptureViewModel::*command)();
        const char* key;
        bool captures;
    } cases[] = {
        {"window picking, Escape", &ScreenCaptureViewModel::captureApplication, "Escape", false},
        {"window picking, Return", &ScreenCaptureViewModel::captureApplication, "Return", true},
        {"object cutout, Escape", &ScreenCaptureViewModel::captureObjectCutout, "Escape", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy captured(live.model.get(), &ScreenCaptureViewModel::lastCaptureResultChanged);
        (live.model.get()->*c.command)();
        ASSERT_TRUE(QTest::qWaitFor([] { return outputsWithOurFullScreenWindow().size() == 2; }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return live.model->isAreaSelectionActive(); }, 5000));
        ASSERT_TRUE(typeWaylandKey(wtype, QString::fromLatin1(c.key)));
        const bool ended = QTest::qWaitFor([&] { return !live.model->isAreaSelectionActive() && outputsWithOurFullScreenWindow().isEmpty(); }, 5000);
        EXPECT_TRUE(ended) << "the key did nothing";
        if (!ended) {
            live.overlay->cancelSelection();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !live.model->isAreaSelectionActive() && outputsWithOurFullScreenWindow().isEmpty(); }, 10000));
            continue;
        }
        if (c.captures) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return captured.count() > 0 && !live.model->isCapturing(); }, 20000));
            const std::optional<CaptureResult> result = live.model->lastCaptureResult();
            ASSERT_TRUE(result && result->isSuccess());
            EXPECT_EQ(loaded(*result->filePath()).size(), lastArea.size().toSize());
        }
        // The keys are foot's again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return swayFocus() == *foot.container; }, 5000));
    }
}

// The user moves foot after the program listed the windows (its cache warmed as at the start):
// the active-window capture and a window picked with a click save foot where it is now, pixel for
// pixel what grim shows there.
TEST(ScreenCaptureViewModelWayland, AWindowIsCapturedWhereItIsNow)
{
    DZ_REQUIRE_WAYLAND();
    SilentOCR ocr;
    WaylandViewModel live(ScreenCaptureServices::createWayland(), &ocr);
    bool checked = false;
    live.manager->checkPermission(false, [&] { checked = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return checked; }, 10000));
    ASSERT_TRUE(live.manager->hasPermission());
    QTemporaryDir folder;
    WaylandOutputFocus output(u"HEADLESS-1"_s);
    FootWindow foot(u"dz-moved-terminal"_s);
    ASSERT_TRUE(foot.container) << "foot is not installed or did not open";
    const DisplayInfo* display = live.display(u"HEADLESS-1"_s);
    ASSERT_NE(display, nullptr);

    const struct {
        const char* name;
        void (ScreenCaptureViewModel::*command)();
        bool picked;
    } cases[] = {
        {"active window", &ScreenCaptureViewModel::captureActiveWindow, false},
        {"window picking", &ScreenCaptureViewModel::captureApplication, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect before(80, 60, 420, 260), now(640, 300, 420, 260);
        ASSERT_TRUE(foot.floatAt(before));
        QImage first;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QImage grim = grimOf(folder.path(), u"HEADLESS-1"_s).copy(before);
            // Its blocks drawn from the top-left corner, its bottom-right corner clear.
            return !grim.isNull() && std::exchange(first, grim) == grim && grim.pixel(3, 3) != grim.pixel(grim.width() - 3, grim.height() - 3);
        }, 10000)) << "foot is not drawn";
        // Listed there, as the program lists the windows once it has the permission.
        const ShareableContentTask listed = live.manager->prefetchShareableContent(false, true);
        ASSERT_TRUE(listed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return listed->isFinished(); }, 5000));
        ASSERT_TRUE(foot.floatAt(now));
        ASSERT_TRUE(QTest::qWaitFor([&] { return grimOf(folder.path(), u"HEADLESS-1"_s).copy(now) == first; }, 10000))
            << "foot is not drawn where it went";
        const QImage there = first;

        QSignalSpy changed(live.model.get(), &ScreenCaptureViewModel::lastCaptureResultChanged);
        (live.model.get()->*c.command)();
        if (c.picked) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return live.model->isAreaSelectionActive() && outputsWithOurFullScreenWindow().size() == 2; }, 10000));
            ASSERT_TRUE(waylandPointer({u"move"_s, QString::number(now.center().x()), QString::number(now.center().y()), u"sleep"_s,
                                        u"300"_s, u"click"_s}));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0 && !live.model->isCapturing(); }, 20000));
        const std::optional<CaptureResult> saved = live.model->lastCaptureResult();
        ASSERT_TRUE(saved && saved->isSuccess()) << (saved ? describe(*saved) : std::string("no result"));
        QImage ours = loaded(*saved->filePath());
        ASSERT_EQ(ours.size(), there.size());
        QImage expected = there;
        // The compositor draws the pointer into its frames while the click's pointer is there.
        if (c.picked) {
            const QRect pointer(now.center() - now.topLeft() - QPoint(32, 32), QSize(64, 64));
            QPainter(&ours).fillRect(pointer, Qt::black);
            QPainter(&expected).fillRect(pointer, Qt::black);
        }
        EXPECT_EQ(ours, expected) << differences(ours, expected);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !live.model->isAreaSelectionActive() && outputsWithOurFullScreenWindow().isEmpty(); }, 10000));
    }
}
