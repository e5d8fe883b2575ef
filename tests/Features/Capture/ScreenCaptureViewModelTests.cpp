#include "Features/Capture/ScreenCaptureViewModel.h"

#include "support/FakeHotKeyRegistrar.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Platform/X11/KeyboardLayout.h"
#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "support/CaptureManagerFixture.h"
#include "support/SyntheticTopologies.h"
#include "ViewModelFixture.h"

#include <QColorSpace>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QImage savedImage(const CaptureResult& result)
{
    return result.filePath() ? QImage(*result.filePath()).convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage savedImage(const std::optional<CaptureResult>& result)
{
    if (!result || !result->filePath())
        return {};
    return QImage(*result->filePath()).convertToFormat(QImage::Format_RGB32);
}

// A target of the window alone: no title or owner.
WindowCaptureTarget windowTarget(uint32_t windowID, const QRectF& frame = {}, uint32_t displayID = 0,
                                 WindowCaptureTargetKind kind = WindowCaptureTargetKind::normal)
{
    WindowCaptureTarget target;
    target.windowID = windowID;
    target.frame = frame;
    target.displayID = displayID;
    target.kind = kind;
    return target;
}

AreaSelectionResult rectSelection(const QRectF& rect, uint32_t display, std::set<uint32_t> displays = {})
{
    return AreaSelectionResult(AreaSelectionTarget::fromRect(rect), display, SelectionMode::dadevoviza,
                               displays.empty() ? std::nullopt : std::optional(displays));
}

// A view model over a fake screen whose displays show position patterns.
struct AreaCaptureTest : ::testing::Test {
    CaptureManagerFixture engine{SyntheticTopologies::single()};
    std::unique_ptr<ViewModelParts> parts;
    std::unique_ptr<ScreenCaptureViewModel> model;
    uint32_t screenID = 0;

    void build(ScreenTopology topology = SyntheticTopologies::single(), bool sandboxed = false)
    {
        engine.grabber->topology = topology;
        for (const DisplayInfo& d : topology.displays())
            engine.grabber->displayImages[d.id] = positionPattern(d.pixelGeometry.size());
        engine.make();
        screenID = topology.displays().front().id;
        parts = std::make_unique<ViewModelParts>(engine.defaults, sandboxed);
        model = std::make_unique<ScreenCaptureViewModel>(parts->dependencies(*engine.manager, screenID));
    }

    // Entries of the view model's log holding the text, or every one of the texts.
    int logCount(const QString& text) { return parts->logCount({text}); }
    int logCount(std::initializer_list<QString> texts) { return parts->logCount(texts); }

    // The display's pattern cut at a bottom-left point rectangle on a 1080-pixel-high main display.
    QImage expectedCut(const QRect& bottomLeftPixels, uint32_t display) const
    {
        const DisplayInfo* d = engine.grabber->topology.display(display);
        const QImage pattern = engine.grabber->displayImages.value(display);
        const int topY = d->pixelGeometry.height() - bottomLeftPixels.y() - bottomLeftPixels.height();
        return pattern.copy(bottomLeftPixels.x() - d->pixelGeometry.x(), topY, bottomLeftPixels.width(), bottomLeftPixels.height());
    }
};

}  // namespace

TEST(ScreenCaptureViewModelSettings, ReadsEverySettingAtUse)
{
    CaptureManagerFixture engine{SyntheticTopologies::single()};
    engine.make();
    ViewModelParts parts(engine.defaults);
    ScreenCaptureViewModel model(parts.dependencies(*engine.manager, 1));

    const struct {
        QVariant stored;
        ImageFormat format;
        QStringView extension;
    } formats[] = {
        {QVariant(), ImageFormat::png(), u"png"},
        {u"png"_s, ImageFormat::png(), u"png"},
        {u"jpeg"_s, ImageFormat::jpeg(0.9), u"jpg"},
        {u"webp"_s, ImageFormat::webp(), u"webp"},
        {u"JPEG"_s, ImageFormat::png(), u"png"},
        {u"gif"_s, ImageFormat::png(), u"png"},
        {42, ImageFormat::png(), u"png"},
    };
    for (const auto& c : formats) {
        if (c.stored.isValid())
            engine.defaults.set(u"dadevoviza.format"_s, c.stored);
        else
            engine.defaults.remove(u"dadevoviza.format"_s);
        EXPECT_EQ(model.resolvedFormat(), c.format) << c.stored.toString().toStdString();
        EXPECT_EQ(model.resolvedFormat().fileExtension(), c.extension);
    }

    const struct {
        QString key;
        std::function<bool()> read;
    } flags[] = {
        {u"dadevoviza.showCursor"_s, [&] { return model.showsCursorInDadevovizas(); }},
        {u"dadevoviza.includeOwnApp"_s, [&] { return model.includesOwnAppInDadevovizas(); }},
        {u"recording.includeOwnApp"_s, [&] { return model.includesOwnAppInRecordings(); }},
        {u"dadevoviza.freezeArea"_s, [&] { return model.freezesAreaCapture(); }},
        {u"hideDesktopIcons"_s, [&] { return model.excludesDesktopIcons(); }},
        {u"hideDesktopWidgets"_s, [&] { return model.excludesDesktopWidgets(); }},
    };
    for (const auto& f : flags) {
        engine.defaults.remove(f.key);
        EXPECT_FALSE(f.read()) << f.key.toStdString() << " absent";
        engine.defaults.set(f.key, u"true"_s);
        EXPECT_FALSE(f.read()) << f.key.toStdString() << " holding text";
        engine.defaults.set(f.key, true);
        EXPECT_TRUE(f.read()) << f.key.toStdString();
        engine.defaults.remove(f.key);
    }

    const struct {
        QVariant stored;
        bool enabled;
    } autoCrop[] = {{QVariant(), true}, {true, true}, {false, false}, {u"false"_s, true}, {0, true}};
    for (const auto& a : autoCrop) {
        if (a.stored.isValid())
            engine.defaults.set(u"backgroundCutout.autoCropEnabled"_s, a.stored);
        else
            engine.defaults.remove(u"backgroundCutout.autoCropEnabled"_s);
        EXPECT_EQ(model.isBackgroundCutoutAutoCropEnabled(), a.enabled) << a.stored.toString().toStdString();
    }
    engine.defaults.remove(u"backgroundCutout.autoCropEnabled"_s);

    const struct {
        bool ownInShots, ownInRecordings, hides;
    } recording[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const auto& r : recording) {
        engine.defaults.set(u"dadevoviza.includeOwnApp"_s, r.ownInShots);
        engine.defaults.set(u"recording.includeOwnApp"_s, r.ownInRecordings);
        EXPECT_EQ(model.shouldHideOwnWindowsForRecordingToolbarFlow(), r.hides) << r.ownInShots << r.ownInRecordings;
    }
}

TEST(ScreenCaptureViewModelSettings, SelectedFormatIsReadOnceAtConstruction)
{
    CaptureManagerFixture engine{SyntheticTopologies::single()};
    engine.make();
    ViewModelParts parts(engine.defaults);
    const struct {
        QString stored;
        ImageFormatOption option;
    } cases[] = {{u"jpeg"_s, ImageFormatOption::jpeg}, {u"webp"_s, ImageFormatOption::webp}, {u"JPEG"_s, ImageFormatOption::png},
                 {u"gif"_s, ImageFormatOption::png}};
    for (const auto& c : cases) {
        engine.defaults.set(u"dadevoviza.format"_s, c.stored);
        ScreenCaptureViewModel model(parts.dependencies(*engine.manager, 1));
        EXPECT_EQ(model.selectedFormat(), c.option) << c.stored.toStdString();
        engine.defaults.set(u"dadevoviza.format"_s, u"webp"_s);
        EXPECT_EQ(model.selectedFormat(), c.option) << "changed after construction";
    }
    ScreenCaptureViewModel model(parts.dependencies(*engine.manager, 1));
    EXPECT_EQ(model.saveDirectory(), parts.exportFolder());
    EXPECT_FALSE(model.shortcutsEnabled());
}

TEST(ScreenCaptureViewModelShortcuts, SnapshotsTheShortcuts)
{
    CaptureManagerFixture engine{SyntheticTopologies::single()};
    engine.make();
    ViewModelParts parts(engine.defaults);
    FakeHotKeyRegistrar registrar;
    KeyboardShortcutManager shortcuts(engine.defaults, registrar, DiagnosticLogger::shared());
    shortcuts.setShortcut(GlobalShortcutKind::pauseResumeRecording, std::nullopt);  // cleared by the user
    auto deps = parts.dependencies(*engine.manager, 1);
    deps.shortcutManager = &shortcuts;
    ScreenCaptureViewModel model(deps);

    EXPECT_FALSE(model.pauseResumeRecordingShortcut());
    EXPECT_EQ(model.togglePenRecordingShortcut(), shortcuts.shortcut(GlobalShortcutKind::togglePenRecording));
    EXPECT_EQ(model.restartRecordingShortcut(), shortcuts.shortcut(GlobalShortcutKind::restartRecording));
    EXPECT_EQ(model.deleteRecordingShortcut(), shortcuts.shortcut(GlobalShortcutKind::deleteRecording));
    EXPECT_EQ(model.fullscreenShortcut(), shortcuts.fullscreenShortcut());
    EXPECT_EQ(model.areaShortcut(), shortcuts.areaShortcut());
    EXPECT_EQ(model.scrollingCaptureShortcut(), shortcuts.scrollingCaptureShortcut());
    EXPECT_EQ(model.recordingShortcut(), shortcuts.recordingShortcut());
    EXPECT_EQ(model.objectCutoutShortcut(), shortcuts.objectCutoutShortcut());

    // Written only at construction.
    shortcuts.setShortcut(GlobalShortcutKind::pauseResumeRecording, shortcuts.storedShortcut(GlobalShortcutKind::fullscreen));
    EXPECT_FALSE(model.pauseResumeRecordingShortcut());
}

TEST(ScreenCaptureViewModelPermission, MirrorsTheEngineAfterTheFirstReport)
{
    CaptureManagerFixture engine{SyntheticTopologies::single()};
    engine.make();
    ViewModelParts parts(engine.defaults);
    ScreenCaptureViewModel model(parts.dependencies(*engine.manager, 1));
    EXPECT_FALSE(model.hasPermission()) << "false until the first report, even when granted";

    std::optional<bool> refreshed;
    model.updatePermissionState([&] { refreshed = model.hasPermission(); });
    EXPECT_TRUE(awaitValue(refreshed));

    // Each value the engine publishes is copied, also the same value again.
    QSignalSpy changes(&model, &ScreenCaptureViewModel::hasPermissionChanged);
    engine.permission->granted = false;
    engine.manager->updatePermissionStatus(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.hasPermission(); }));
    std::optional<bool> again;
    model.updatePermissionState([&] { again = model.hasPermission(); });
    EXPECT_FALSE(awaitValue(again));
    EXPECT_GE(changes.size(), 2);

    engine.permission->granted = true;
    model.requestPermission();
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.hasPermission(); }));
    EXPECT_EQ(model.hasPermission(), engine.manager->hasPermission());
}

// The flow that saved a screenshot hands it on itself: each file once, in the order saved.
TEST_F(AreaCaptureTest, EverySavedScreenshotGoesToTheAfterCaptureActionsOnce)
{
    build();
    engine.defaults.set(u"dadevoviza.freezeArea"_s, true);
    QStringList saved;
    for (int i = 1; i <= 2; ++i) {
        model->captureApplication();
        ASSERT_TRUE(QTest::qWaitFor([&] { return parts->presenter->starts == i; }));
        parts->presenter->complete(rectSelection(QRectF(10 * i, 20, 30, 40), screenID));
        ASSERT_TRUE(QTest::qWaitFor([&] { return parts->handledFiles.size() == i; }));
        const auto result = awaitResult(*model);
        ASSERT_TRUE(result && result->isSuccess());
        saved << *result->filePath();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(parts->handledFiles, saved);
    EXPECT_NE(saved[0], saved[1]);
}

TEST_F(AreaCaptureTest, FrozenSelectionIsCutFromTheImageTakenBeforeTheOverlay)
{
    build();
    engine.defaults.set(u"dadevoviza.freezeArea"_s, true);
    QSignalSpy capturing(model.get(), &ScreenCaptureViewModel::isCapturingChanged);

    model->captureApplication();
    EXPECT_TRUE(model->isAreaSelectionActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts->presenter->starts == 1; }));
    const AreaSelectionSessionOptions& options = *parts->presenter->options;
    EXPECT_EQ(options.mode, SelectionMode::dadevoviza);
    EXPECT_EQ(options.initialInteractionMode, AreaSelectionInteractionMode::applicationWindow);
    ASSERT_EQ(options.backdrops.size(), 1u);
    EXPECT_TRUE(options.backdrops.contains(screenID));
    EXPECT_TRUE(options.dismissesAfterSelection);
    EXPECT_TRUE(options.allowsRepeatAreaCompletion);
    ASSERT_TRUE(options.applicationConfiguration);
    EXPECT_TRUE(options.applicationConfiguration->excludeOwnApplication);
    EXPECT_TRUE(options.applicationConfiguration->immediateMenuBarPopoverCaptures.empty());
    EXPECT_TRUE(model->activeAreaSelectionSessionID());
    EXPECT_FALSE(model->isCapturing());
    ASSERT_EQ(capturing.size(), 2) << "capturing while the display was frozen";

    // The screen changes after freezing: the saved pixels are still those of the frozen image.
    const QImage frozenPattern = engine.grabber->displayImages[screenID];
    engine.grabber->displayImages[screenID].fill(Qt::red);
    const size_t grabsBefore = engine.grabber->calls.size();
    parts->presenter->complete(rectSelection(QRectF(100, 200, 300, 150), screenID));
    EXPECT_FALSE(model->isAreaSelectionActive());
    EXPECT_FALSE(model->activeAreaSelectionSessionID());

    const auto result = awaitResult(*model);
    ASSERT_TRUE(result && result->isSuccess()) << (result && result->error() ? result->error()->description().toStdString() : "");
    EXPECT_TRUE(result->filePath()->startsWith(parts->exportFolder()));
    EXPECT_TRUE(samePixels(savedImage(result), frozenPattern.copy(100, 1080 - 200 - 150, 300, 150)));
    EXPECT_EQ(engine.grabber->calls.size(), grabsBefore) << "no grab after the selection";
    EXPECT_EQ(DadevovizaLastAreaStore::load({QRectF(0, 0, 1920, 1080)}, engine.defaults), QRectF(100, 200, 300, 150));
    EXPECT_EQ(parts->sounds, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts->handledFiles.size() == 1; }));
    EXPECT_EQ(parts->handledFiles.front(), *result->filePath());
    EXPECT_GE(logCount(u"Frozen area snapshot prepared"_s), 1);
    EXPECT_GE(logCount(u"Area selected from frozen snapshot"_s), 1);
}

TEST_F(AreaCaptureTest, CancelledFrozenSelectionReportsCancelledAndAllowsTheNextStart)
{
    build();
    engine.defaults.set(u"dadevoviza.freezeArea"_s, true);
    model->captureApplication();
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts->presenter->starts == 1; }));

    model->captureApplication();
    EXPECT_GE(logCount(u"captureArea blocked: already active"_s), 1);
    QTest::qWait(20);
    EXPECT_EQ(parts->presenter->starts, 1) << "a second start while the overlay is open changes nothing";

    parts->presenter->cancelSelection();
    ASSERT_TRUE(model->lastCaptureResult());
    EXPECT_EQ(*model->lastCaptureResult(), CaptureResult::failure(CaptureError::cancelled()));
    EXPECT_FALSE(model->isAreaSelectionActive());
    EXPECT_TRUE(model->lazyAreaSnapshotFailedDisplayIDs().empty());
    EXPECT_EQ(parts->sounds, 0);
    EXPECT_GE(logCount(u"Area capture cancelled by user"_s), 1);

    model->captureApplication();
    EXPECT_TRUE(QTest::qWaitFor([&] { return parts->presenter->starts == 2; }));
}

TEST_F(AreaCaptureTest, DeclinedSaveLocationRefusesTheStart)
{
    build(SyntheticTopologies::single(), /*sandboxed*/ true);
    model->captureApplication();
    ASSERT_TRUE(model->lastCaptureResult());
    EXPECT_EQ(*model->lastCaptureResult(),
              CaptureResult::failure(CaptureError::saveFailed(u"Save location permission is required."_s)));
    EXPECT_FALSE(model->isAreaSelectionActive());
    QTest::qWait(20);
    EXPECT_EQ(parts->presenter->starts, 0);
}

TEST_F(AreaCaptureTest, FrozenSetupFailureRestoresAndOpensNoOverlay)
{
    build();
    engine.defaults.set(u"dadevoviza.freezeArea"_s, true);
    engine.grabber->failure = ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"refused"_s};
    model->captureApplication();
    const auto result = awaitResult(*model);
    ASSERT_TRUE(result && result->error());
    EXPECT_NE(result->error()->kind(), CaptureError::Kind::cancelled);
    EXPECT_FALSE(model->isAreaSelectionActive());
    EXPECT_FALSE(model->isCapturing());
    EXPECT_EQ(parts->presenter->starts, 0);
    EXPECT_GE(logCount(u"Frozen area capture setup failed: "_s), 1);
}

TEST_F(AreaCaptureTest, FurtherDisplaysOfAFrozenSelection)
{
    build(SyntheticTopologies::sideBySide());
    engine.defaults.set(u"dadevoviza.freezeArea"_s, true);
    const uint32_t left = engine.grabber->topology.displays()[0].id;
    const uint32_t right = engine.grabber->topology.displays()[1].id;

    // What becomes of the right display when the overlay asks for it during the selection.
    enum class Right { notAsked, frozen, failed };
    struct Case {
        const char* name;
        Right right;
        AreaSelectionResult selection;
        std::optional<QRect> expectedPixels;  // bottom-left pixels, left display at 0
        std::optional<CaptureError> error;
    };
    const Case cases[] = {
        // Never frozen and never failed: nothing to cut from.
        {"unfrozen display", Right::notAsked, rectSelection(QRectF(2000, 100, 200, 100), right), std::nullopt,
         CaptureError::captureFailed(u"The selected area is outside the display bounds"_s)},
        // Frozen when asked for: cut from its image.
        {"frozen on demand", Right::frozen, rectSelection(QRectF(2000, 100, 200, 100), right), QRect(2000, 100, 200, 100),
         std::nullopt},
        // Its image failed: selected live, captured live.
        {"live fallback", Right::failed, rectSelection(QRectF(2000, 100, 200, 100), right), QRect(2000, 100, 200, 100), std::nullopt},
        // Across both: the missing display is taken at completion and one image composed.
        {"across displays", Right::notAsked, rectSelection(QRectF(1800, 100, 300, 100), left, {left, right}),
         QRect(1800, 100, 300, 100), std::nullopt},
    };
    const QImage rightPattern = engine.grabber->displayImages[right];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.grabber->displayImages[right] = rightPattern;
        const int starts = parts->presenter->starts;
        model->captureApplication();
        ASSERT_TRUE(QTest::qWaitFor([&] { return parts->presenter->starts == starts + 1; }));
        EXPECT_EQ(parts->presenter->options->backdrops.size(), 1u) << "only the display under the pointer is frozen";
        if (c.right != Right::notAsked) {
            if (c.right == Right::failed)
                engine.grabber->failingDisplays = {right};
            parts->presenter->options->onDisplayActivationRequested(right);
            ASSERT_TRUE(QTest::qWaitFor([&] { return model->lazyAreaSnapshotTaskDisplayIDs().empty(); }));
            engine.grabber->failingDisplays.clear();
            if (c.right == Right::failed) {
                EXPECT_EQ(parts->presenter->liveFallbacks.back(), right);
                EXPECT_TRUE(model->lazyAreaSnapshotFailedDisplayIDs().contains(right));
            } else {
                EXPECT_EQ(parts->presenter->appliedBackdrops.back(), right);
                EXPECT_TRUE(model->lazyAreaSnapshotFailedDisplayIDs().empty());
                // The screen changes afterwards: the selection is cut from the image taken then.
                engine.grabber->displayImages[right].fill(Qt::red);
            }
            parts->presenter->options->onDisplayActivationRequested(left);
            EXPECT_EQ(parts->presenter->appliedBackdrops.back(), left) << "a frozen display gets its backdrop again";
        }
        parts->presenter->complete(c.selection);
        const auto result = awaitResult(*model);
        ASSERT_TRUE(result);
        if (c.error) {
            EXPECT_EQ(*result, CaptureResult::failure(*c.error));
        } else {
            ASSERT_TRUE(result->isSuccess()) << (result->error() ? result->error()->description().toStdString() : "");
            QImage whole(3840, 1080, QImage::Format_RGB32);
            QPainter p(&whole);
            p.drawImage(0, 0, engine.grabber->displayImages[left]);
            p.drawImage(1920, 0, rightPattern);
            p.end();
            const QRect r = *c.expectedPixels;
            EXPECT_TRUE(samePixels(savedImage(result), whole.copy(r.x(), 1080 - r.y() - r.height(), r.width(), r.height())));
        }
        EXPECT_TRUE(model->lazyAreaSnapshotFailedDisplayIDs().empty());
        EXPECT_FALSE(model->isAreaSelectionActive());
        model.reset();
        model = std::make_unique<ScreenCaptureViewModel>(parts->dependencies(*engine.manager, left));
    }
    EXPECT_GE(logCount(u"Using live area capture fallback after lazy snapshot failure"_s), 1);
    EXPECT_GE(logCount(u"Area selection completed without a frozen snapshot"_s), 1);
    EXPECT_GE(logCount(u"Cross-display frozen snapshots ensured"_s), 1);
}

namespace {

// Grabs of whole displays that asked for the display.
int displayGrabs(const FakeScreenGrabber& grabber, uint32_t display)
{
    return int(std::ranges::count_if(grabber.calls, [&](const FakeScreenGrabber::Call& call) {
        return call.operation == u"displays" && std::ranges::find(call.ids, display) != call.ids.end();
    }));
}

}  // namespace

// Two displays, the left one under the pointer; the view model's clock is the engine's.
struct LazyFrozenTest : AreaCaptureTest {
    uint32_t left = 0, right = 0;

    void SetUp() override
    {
        build(SyntheticTopologies::sideBySide());
        engine.defaults.set(u"dadevoviza.freezeArea"_s, true);
        left = engine.grabber->topology.displays()[0].id;
        right = engine.grabber->topology.displays()[1].id;
        ScreenCaptureViewModel::Dependencies d = parts->dependencies(*engine.manager, left);
        d.clock = &engine.clock;
        model = std::make_unique<ScreenCaptureViewModel>(d);
    }

    void startSession()
    {
        parts->presenter->backdrops.clear();
        const int starts = parts->presenter->starts;
        model->captureApplication();
        ASSERT_TRUE(QTest::qWaitFor([&] { return parts->presenter->starts == starts + 1; }));
    }
    void activate(uint32_t display) { parts->presenter->options->onDisplayActivationRequested(display); }
    bool awaitNoPendingFreeze() { return QTest::qWaitFor([&] { return model->lazyAreaSnapshotTaskDisplayIDs().empty(); }); }
    QImage backdropImage(uint32_t display) const
    {
        const auto it = parts->presenter->backdrops.find(display);
        return it == parts->presenter->backdrops.end() ? QImage() : it->second.image;
    }
};

TEST_F(LazyFrozenTest, AFurtherDisplayIsFrozenOnceWhenTheOverlayFirstAsksForIt)
{
    const struct {
        const char* name;
        const char* key;  // a setting switched on, or none
        const char* mode;
    } cases[] = {
        {"own windows left out", nullptr, "coregraphics-hidden-overlay"},
        {"own windows included", "dadevoviza.includeOwnApp", "coregraphics"},
        {"pointer shown", "dadevoviza.showCursor", "screencapturekit"},
        {"desktop icons hidden", "hideDesktopIcons", "screencapturekit"},
        {"desktop widgets hidden", "hideDesktopWidgets", "screencapturekit"},
    };
    const QImage pattern = engine.grabber->displayImages[right];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.key)
            engine.defaults.set(QString::fromLatin1(c.key), true);
        const int prepared = logCount({u"Lazy frozen display snapshot prepared"_s, u"mode=%1,"_s.arg(QLatin1String(c.mode))});
        const int grabs = displayGrabs(*engine.grabber, right);
        const size_t hiddenAsync = parts->presenter->overlaysHiddenAsync.size();
        startSession();
        EXPECT_TRUE(backdropImage(right).isNull()) << "not frozen before it is needed";

        // Asked twice while its image is on its way: one freeze.
        activate(right);
        activate(right);
        EXPECT_EQ(model->lazyAreaSnapshotTaskDisplayIDs(), std::set<uint32_t>{right});
        ASSERT_TRUE(awaitNoPendingFreeze());
        EXPECT_EQ(displayGrabs(*engine.grabber, right), grabs + 1);
        // Our other windows there (a toast) are left out as they stand at grab time, unless included.
        const bool ownIncluded = c.key && QLatin1String(c.key) == "dadevoviza.includeOwnApp"_L1;
        EXPECT_EQ(engine.grabber->calls.back().options.hiddenProcess,
                  ownIncluded ? std::nullopt : engine.manager->ownProcessId());
        EXPECT_TRUE(samePixels(backdropImage(right), pattern));
        // Either way of taking it has the display's overlay out of the image.
        EXPECT_EQ(parts->presenter->overlaysHiddenAsync.size(), hiddenAsync + 1);
        EXPECT_EQ(parts->presenter->overlaysShownAgain, int(parts->presenter->overlaysHiddenAsync.size())) << "overlay back";
        EXPECT_TRUE(parts->presenter->liveFallbacks.empty());
        EXPECT_EQ(logCount({u"Lazy frozen display snapshot prepared"_s, u"mode=%1,"_s.arg(QLatin1String(c.mode)),
                            u"displayID=%1,"_s.arg(right), u"target_ms=50"_s}),
                  prepared + 1);

        // Asked again once frozen: the same image is installed again, nothing is taken.
        const size_t applied = parts->presenter->appliedBackdrops.size();
        activate(right);
        EXPECT_EQ(parts->presenter->appliedBackdrops.size(), applied + 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(displayGrabs(*engine.grabber, right), grabs + 1);

        parts->presenter->cancelSelection();
        if (c.key)
            engine.defaults.remove(QString::fromLatin1(c.key));
    }
}

TEST_F(LazyFrozenTest, AFailedFreezeSelectsLiveAndIsNotTriedAgain)
{
    engine.grabber->failingDisplays = {right};
    startSession();
    activate(right);
    ASSERT_TRUE(awaitNoPendingFreeze());
    EXPECT_EQ(parts->presenter->liveFallbacks, std::vector<uint32_t>{right});
    EXPECT_TRUE(model->lazyAreaSnapshotFailedDisplayIDs().contains(right));
    EXPECT_TRUE(backdropImage(right).isNull());
    EXPECT_GE(logCount({u"[ERR]"_s, u"Lazy frozen display snapshot failed; enabled live fallback: "_s, u"displayID=%1"_s.arg(right)}), 1);

    const int grabs = displayGrabs(*engine.grabber, right);
    activate(right);
    QTest::qWait(20);
    EXPECT_EQ(displayGrabs(*engine.grabber, right), grabs) << "it stays live for the session";
    EXPECT_EQ(parts->presenter->liveFallbacks.size(), 1u);
    parts->presenter->cancelSelection();
    EXPECT_TRUE(model->lazyAreaSnapshotFailedDisplayIDs().empty());
}

TEST_F(LazyFrozenTest, ImagesArrivingAfterTheSessionEndedChangeNothing)
{
    for (const bool grabFails : {false, true}) {
        SCOPED_TRACE(grabFails ? "failed grab" : "image");
        engine.grabber->failingDisplays = grabFails ? QSet<uint32_t>{right} : QSet<uint32_t>{};
        const int entries = logCount({u"displayID=%1"_s.arg(right)});
        parts->presenter->holdHiddenWork = true;
        startSession();
        activate(right);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !parts->presenter->heldHiddenWork.empty(); }));
        parts->presenter->cancelSelection();
        EXPECT_FALSE(model->activeAreaSelectionSessionID());
        EXPECT_TRUE(model->lazyAreaSnapshotTaskDisplayIDs().empty());

        parts->presenter->runHeldHiddenWork();
        QTest::qWait(50);
        EXPECT_TRUE(backdropImage(right).isNull());
        EXPECT_TRUE(parts->presenter->liveFallbacks.empty());
        EXPECT_TRUE(model->lazyAreaSnapshotFailedDisplayIDs().empty());
        EXPECT_EQ(logCount({u"displayID=%1"_s.arg(right)}), entries) << "no entry";
        parts->presenter->holdHiddenWork = false;
    }
}

TEST_F(LazyFrozenTest, PreparationTimeIsLoggedAgainstTheFiftyMillisecondTarget)
{
    const struct {
        qint64 milliseconds;
        const char* level;
    } cases[] = {{50, "[INF]"}, {51, "[WRN]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        const QStringList entry{QString::fromLatin1(c.level), u"Lazy frozen display snapshot prepared"_s,
                                u"duration_ms=%1,"_s.arg(c.milliseconds)};
        const int before = logCount({entry[0], entry[1], entry[2]});
        parts->presenter->beforeHiddenWork = [&](uint32_t) { engine.clock.advance(c.milliseconds); };
        startSession();
        activate(right);
        ASSERT_TRUE(awaitNoPendingFreeze());
        EXPECT_EQ(logCount({entry[0], entry[1], entry[2]}), before + 1);
        parts->presenter->cancelSelection();
    }
}

TEST_F(LazyFrozenTest, ADesktopSwitchTakesTheFrozenConnectedDisplaysAgain)
{
    const struct {
        const char* name;
        bool showCursor;
        const char* mode;
    } cases[] = {{"whole-display grab", false, "transition-refreeze-cg"}, {"pointer shown", true, "transition-refreeze-sck"}};
    const QImage leftPattern = engine.grabber->displayImages[left];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.defaults.set(u"dadevoviza.showCursor"_s, c.showCursor);
        engine.grabber->displayImages[left] = leftPattern;
        startSession();
        const int rightGrabs = displayGrabs(*engine.grabber, right);
        const int prepared = logCount({u"Lazy frozen display snapshot prepared"_s, u"mode=%1,"_s.arg(QLatin1String(c.mode))});

        // The desktop behind the overlay changed.
        engine.grabber->displayImages[left].fill(Qt::green);
        parts->presenter->options->onTransitionRecapture();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !backdropImage(left).isNull(); }));
        EXPECT_EQ(backdropImage(left).pixelColor(10, 10), QColor(Qt::green));
        EXPECT_TRUE(backdropImage(right).isNull()) << "a display never frozen waits for the pointer";
        EXPECT_EQ(displayGrabs(*engine.grabber, right), rightGrabs);
        EXPECT_EQ(logCount({u"Lazy frozen display snapshot prepared"_s, u"mode=%1,"_s.arg(QLatin1String(c.mode))}), prepared + 1);

        // The selection is cut from the new image.
        parts->presenter->complete(rectSelection(QRectF(100, 100, 50, 40), left));
        const auto result = awaitResult(*model);
        ASSERT_TRUE(result && result->isSuccess());
        EXPECT_EQ(savedImage(result).pixelColor(5, 5), QColor(Qt::green));
        model->cancelLazyAreaSnapshotTasks(true);
        model = std::make_unique<ScreenCaptureViewModel>([&] {
            auto d = parts->dependencies(*engine.manager, left);
            d.clock = &engine.clock;
            return d;
        }());
    }
    engine.defaults.remove(u"dadevoviza.showCursor"_s);
}

TEST_F(LazyFrozenTest, AReFreezeThatCannotRunLeavesTheOldImages)
{
    const QImage leftPattern = engine.grabber->displayImages[left];
    const struct {
        const char* name;
        std::function<void()> change;
        bool beforeTheSwitch;  // else after the switch was seen, before its images are taken
        bool failureEntry;
    } cases[] = {
        {"capture fails", [&] { engine.grabber->failure = ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"refused"_s}; }, false, true},
        {"session ended", [&] { parts->presenter->cancelSelection(); }, false, false},
        {"display disconnected", [&] { engine.grabber->topology = SyntheticTopologies::single(); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.defaults.set(u"dadevoviza.showCursor"_s, true);
        engine.grabber->failure.reset();
        engine.grabber->topology = SyntheticTopologies::sideBySide();
        startSession();
        const int failures = logCount({u"[ERR]"_s, u"Frozen transition re-freeze failed: "_s, u"displayID=%1"_s.arg(left)});
        const size_t applied = parts->presenter->appliedBackdrops.size();
        const int grabs = displayGrabs(*engine.grabber, left);
        engine.grabber->displayImages[left].fill(Qt::green);

        if (c.beforeTheSwitch)
            c.change();
        parts->presenter->options->onTransitionRecapture();
        if (!c.beforeTheSwitch)
            c.change();
        QTest::qWait(50);
        EXPECT_EQ(parts->presenter->appliedBackdrops.size(), applied) << "the old image stays";
        EXPECT_EQ(logCount({u"[ERR]"_s, u"Frozen transition re-freeze failed: "_s, u"displayID=%1"_s.arg(left)}),
                  failures + (c.failureEntry ? 1 : 0));
        if (!c.failureEntry) {
            EXPECT_EQ(displayGrabs(*engine.grabber, left), grabs) << "nothing taken";
        }
        parts->presenter->cancelSelection();
        engine.grabber->displayImages[left] = leftPattern;
    }
    engine.grabber->failure.reset();
    engine.defaults.remove(u"dadevoviza.showCursor"_s);
}

TEST_F(AreaCaptureTest, LiveSelectionIsCutFromTheScreenAtMouseUp)
{
    build();
    const std::vector<ImmediateMenuBarPopoverCapture> popovers{{windowTarget(77), QImage(10, 10, QImage::Format_ARGB32), 1.0}};
    model.reset();
    auto deps = parts->dependencies(*engine.manager, screenID);
    deps.grabMenuBarPopovers = [&](bool) { return popovers; };
    model = std::make_unique<ScreenCaptureViewModel>(deps);

    model->captureApplication();
    ASSERT_EQ(parts->presenter->starts, 1) << "the live overlay opens at once";
    const AreaSelectionSessionOptions& options = *parts->presenter->options;
    EXPECT_TRUE(options.backdrops.empty());
    EXPECT_FALSE(options.dismissesAfterSelection);
    EXPECT_FALSE(options.onDisplayActivationRequested);
    ASSERT_TRUE(options.applicationConfiguration);
    EXPECT_EQ(options.applicationConfiguration->immediateMenuBarPopoverCaptures.size(), 1u);

    // The image is taken before the overlay is taken down; what the screen shows later is not saved.
    const QImage atRelease = engine.grabber->displayImages[screenID];
    size_t grabsAtCancel = 0;
    parts->presenter->onCancel = [&] {
        grabsAtCancel = engine.grabber->calls.size();
        engine.grabber->displayImages[screenID].fill(Qt::blue);
    };
    parts->presenter->complete(rectSelection(QRectF(10, 20, 64, 48), screenID));
    EXPECT_EQ(parts->presenter->cancels, 1);
    ASSERT_GE(grabsAtCancel, 1u);
    EXPECT_EQ(engine.grabber->calls.back().operation, u"displays"_s);
    EXPECT_FALSE(model->isAreaSelectionActive());

    const auto result = awaitResult(*model);
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_TRUE(samePixels(savedImage(result), atRelease.copy(10, 1080 - 20 - 48, 64, 48)));
    EXPECT_EQ(parts->sounds, 1);
    EXPECT_GE(logCount(u"Area captured from mouse-up fast snapshot"_s), 1);
}

TEST_F(AreaCaptureTest, LiveAndFrozenCutTheSameRectangle)
{
    build(SyntheticTopologies::sideBySide());
    const uint32_t left = engine.grabber->topology.displays()[0].id;
    const uint32_t right = engine.grabber->topology.displays()[1].id;
    const AreaSelectionResult selections[] = {
        rectSelection(QRectF(333.5, 101.25, 250.5, 99.5), left),
        rectSelection(QRectF(1900, 0, 64, 1080), left, {left, right}),
    };
    // Frozen, live from mouse-up images, and live with the pointer drawn (captured afresh).
    const struct {
        const char* name;
        bool freeze, showCursor;
    } modes[] = {{"frozen", true, false}, {"live", false, false}, {"live afresh", false, true}};
    for (const AreaSelectionResult& selection : selections) {
        std::optional<QImage> first;
        for (const auto& mode : modes) {
            SCOPED_TRACE(std::string(mode.name) + " " + std::to_string(selection.displayIDs.size()));
            engine.defaults.set(u"dadevoviza.freezeArea"_s, mode.freeze);
            engine.defaults.set(u"dadevoviza.showCursor"_s, mode.showCursor);
            model = std::make_unique<ScreenCaptureViewModel>(parts->dependencies(*engine.manager, left));
            const int starts = parts->presenter->starts;
            model->captureApplication();
            ASSERT_TRUE(QTest::qWaitFor([&] { return parts->presenter->starts == starts + 1; }));
            parts->presenter->complete(selection);
            const auto result = awaitResult(*model);
            ASSERT_TRUE(result && result->isSuccess()) << (result && result->error() ? result->error()->description().toStdString() : "");
            const QImage saved = savedImage(result);
            EXPECT_FALSE(saved.isNull());
            if (!first)
                first = saved;
            else
                EXPECT_TRUE(samePixels(saved, *first));
        }
    }
    EXPECT_GE(logCount(u"Area captured live"_s), 1);
}

TEST_F(AreaCaptureTest, ViewModelGoneWhileTheOverlayIsOpen)
{
    // Live: a completed session's overlays stay up for the capture; nobody captures, so they go.
    build();
    QWidget own;
    own.show();
    model.reset();
    auto deps = parts->dependencies(*engine.manager, screenID);
    deps.ownWindows = OwnWindowOperations::qt();
    model = std::make_unique<ScreenCaptureViewModel>(deps);
    model->captureApplication();
    EXPECT_FALSE(own.isVisible());
    model.reset();
    parts->presenter->complete(rectSelection(QRectF(0, 0, 10, 10), screenID));
    EXPECT_EQ(parts->presenter->cancels, 1);
    EXPECT_TRUE(own.isVisible()) << "the hidden window comes back";

    // Frozen: the images are dropped and the window comes back.
    engine.defaults.set(u"dadevoviza.freezeArea"_s, true);
    model = std::make_unique<ScreenCaptureViewModel>(deps);
    model->captureApplication();
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts->presenter->starts == 2; }));
    EXPECT_FALSE(own.isVisible());
    model.reset();
    parts->presenter->complete(rectSelection(QRectF(0, 0, 10, 10), screenID));
    EXPECT_TRUE(own.isVisible());
    EXPECT_GE(logCount(u"captureArea completion: self deallocated"_s), 1);
}

TEST_F(AreaCaptureTest, FrozenImageWaitsUntilOwnWindowsAreOffTheScreen)
{
    build();
    engine.defaults.set(u"dadevoviza.freezeArea"_s, true);
    QWidget own;
    own.show();
    bool stillShown = true;
    model.reset();
    auto deps = parts->dependencies(*engine.manager, screenID);
    deps.ownWindows = OwnWindowOperations::qt();
    deps.isWindowOnScreen = [&](uintptr_t number) { return stillShown && number == HiddenWindowSession::windowNumber(&own); };
    model = std::make_unique<ScreenCaptureViewModel>(deps);
    model->setWindowHideSettleDelays(std::chrono::milliseconds(1));
    const size_t grabs = engine.grabber->calls.size();
    model->captureApplication();
    QTest::qWait(40);
    EXPECT_EQ(engine.grabber->calls.size(), grabs) << "no image while the display server still shows our window";
    stillShown = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return parts->presenter->starts == 1; }));
    EXPECT_GT(engine.grabber->calls.size(), grabs);
    parts->presenter->cancelSelection();
    EXPECT_TRUE(own.isVisible());
}

TEST_F(AreaCaptureTest, PickedWindowIsCapturedLiveWithItsApplication)
{
    build();
    engine.windows->all = {fakeWindow(500, QRect(100, 100, 200, 100), 0, u"Editor"_s, 31)};
    engine.grabber->windowImages[500] = positionPattern(QSize(200, 100));
    const WindowCaptureTarget window{.windowID = 500, .frame = QRectF(100, 880, 200, 100), .displayID = screenID,
                                     .title = u"Doc"_s, .bundleIdentifier = std::nullopt, .ownerPID = 31};
    const WindowCaptureTarget popover = windowTarget(77, QRectF(300, 1000, 40, 30), screenID, WindowCaptureTargetKind::menuBarPopover);
    QImage popoverImage(40, 30, QImage::Format_RGB32);
    popoverImage.fill(QColor(250, 220, 0));
    std::vector<std::pair<std::optional<int32_t>, std::optional<QString>>> contexts;
    auto deps = parts->dependencies(*engine.manager, screenID);
    deps.grabMenuBarPopovers = [&](bool) { return std::vector<ImmediateMenuBarPopoverCapture>{{popover, popoverImage, 1.0}}; };
    deps.contextForPID = [&](std::optional<int32_t> pid, std::optional<QString> title) {
        contexts.emplace_back(pid, title);
        return CaptureContext{u"Editor"_s, title};
    };
    DadevovizaLastAreaStore::save(QRectF(1, 2, 3, 4), engine.defaults);

    const struct {
        const char* name;
        bool freeze;
        WindowCaptureTarget target;
        QImage expected;
    } cases[] = {
        {"frozen window", true, window, engine.grabber->windowImages[500]},
        {"live window", false, window, engine.grabber->windowImages[500]},
        {"live popover grabbed at the start", false, popover, popoverImage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.defaults.set(u"dadevoviza.freezeArea"_s, c.freeze);
        model = std::make_unique<ScreenCaptureViewModel>(deps);
        const int starts = parts->presenter->starts;
        model->captureApplication();
        ASSERT_TRUE(QTest::qWaitFor([&] { return parts->presenter->starts == starts + 1; }));
        contexts.clear();
        parts->presenter->complete(AreaSelectionResult(AreaSelectionTarget::fromWindow(c.target), screenID, SelectionMode::dadevoviza));
        const auto result = awaitResult(*model);
        ASSERT_TRUE(result && result->isSuccess()) << (result && result->error() ? result->error()->description().toStdString() : "");
        EXPECT_TRUE(samePixels(savedImage(result), c.expected));
        ASSERT_EQ(contexts.size(), 1u);
        EXPECT_EQ(contexts.front().first, c.target.ownerPID);
        EXPECT_EQ(contexts.front().second, c.target.title);
        EXPECT_EQ(DadevovizaLastAreaStore::load({QRectF(0, 0, 1920, 1080)}, engine.defaults), QRectF(1, 2, 3, 4))
            << "a window leaves the last area alone";
    }
}

TEST_F(AreaCaptureTest, AreaShortcutsFreezeEveryDisplayAndHandThemToInPlaceAnnotation)
{
    build(SyntheticTopologies::sideBySide());
    const ScreenTopology& topology = engine.grabber->topology;
    int round = 0;
    for (auto command : {&ScreenCaptureViewModel::captureArea, &ScreenCaptureViewModel::captureAreaAnnotate}) {
        ++round;
        ScreenCaptureViewModel::Dependencies d = parts->dependencies(*engine.manager, topology.displays().back().id);
        d.inlineAnnotateScreens = [&topology] {
            std::vector<InlineAreaScreen> screens;
            for (const DisplayInfo& display : topology.displays())
                screens.push_back(InlineAreaScreen{display.id, display.frame, display.visibleFrame, nullptr});
            return screens;
        };
        d.inlineAnnotateWindowSnapshot = [](bool) { return WindowSelectionSnapshot{}; };
        model = std::make_unique<ScreenCaptureViewModel>(d);
        (model.get()->*command)();
        InlineAreaAnnotateCoordinator& coordinator = parts->standIns.inlineAnnotate;
        ASSERT_TRUE(QTest::qWaitFor([&] { return coordinator.isActive(); }, 10000)) << parts->log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(model->isAreaSelectionActive());
        const auto session = coordinator.activeSession();
        ASSERT_EQ(session->displays().size(), 2);
        EXPECT_EQ(session->primaryDisplayID(), topology.displays().back().id) << "the display under the pointer";
        EXPECT_EQ(logCount({u"Inline area annotate snapshots prepared"_s, u"displayCount=2"_s, u"mode=screencapturekit-all"_s}), round);

        model->captureAreaAnnotate();
        EXPECT_EQ(logCount(u"captureAreaAnnotate blocked: already active"_s), round);

        session->cancel();
        const auto result = awaitResult(*model);
        ASSERT_TRUE(result && result->error());
        EXPECT_EQ(result->error()->kind(), CaptureError::Kind::cancelled);
        EXPECT_FALSE(model->isAreaSelectionActive());
        EXPECT_EQ(logCount({u"Inline area annotate ended"_s, u"Capture was cancelled"_s}), round);
        EXPECT_EQ(parts->presenter->starts, 0) << "the selection overlay is not used";
    }
}

// Screens of which none was frozen end the in-place capture with no display found, told to the
// user each time, and leave the command free for the next press.
TEST_F(AreaCaptureTest, InPlaceCaptureWithoutAFrozenScreenEndsAndCanStartAgain)
{
    build(SyntheticTopologies::sideBySide());
    ScreenCaptureViewModel::Dependencies d = parts->dependencies(*engine.manager, screenID);
    std::vector<CaptureError::Kind> told;
    d.reportCaptureFailure = [&told](const CaptureError& error) { told.push_back(error.kind()); };
    d.inlineAnnotateScreens = [] { return std::vector<InlineAreaScreen>{InlineAreaScreen{999'999, QRectF(0, 0, 10, 10), QRectF(0, 0, 10, 10), nullptr}}; };
    d.inlineAnnotateWindowSnapshot = [](bool) { return WindowSelectionSnapshot{}; };
    model = std::make_unique<ScreenCaptureViewModel>(d);
    for (int round = 1; round <= 2; ++round) {
        model->captureArea();
        EXPECT_TRUE(model->isAreaSelectionActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model->isAreaSelectionActive(); }, 10000));
        const auto result = model->lastCaptureResult();
        ASSERT_TRUE(result && result->error());
        EXPECT_EQ(result->error()->kind(), CaptureError::Kind::noDisplayFound);
        EXPECT_EQ(told, std::vector<CaptureError::Kind>(size_t(round), CaptureError::Kind::noDisplayFound));
        EXPECT_FALSE(model->isCapturing());
        EXPECT_FALSE(parts->standIns.inlineAnnotate.isActive());
        EXPECT_EQ(logCount(u"Inline area annotate flow started"_s), round);
    }
    EXPECT_EQ(logCount(u"captureAreaAnnotate blocked: already active"_s), 0);
}

TEST_F(AreaCaptureTest, RepeatAreaCapturesTheStoredRectangleAgain)
{
    build(SyntheticTopologies::sideBySide());
    std::vector<QString> notices;
    bool delivered = false;
    ScreenCaptureViewModel::Dependencies d = parts->dependencies(*engine.manager, screenID);
    d.postNotification = [&](const QString&, const QString& body, std::function<void(bool)> done) {
        notices.push_back(body);
        done(delivered);
    };
    std::vector<QString> toasts;
    d.shortcutServices.showWarningToast = [&](const QString& message) { toasts.push_back(message); };
    model = std::make_unique<ScreenCaptureViewModel>(d);

    model->captureRepeatArea();
    EXPECT_EQ(logCount(u"Repeat area capture skipped: no stored area"_s), 1);
    EXPECT_EQ(notices.size(), 1u);
    ASSERT_EQ(toasts.size(), 1u) << "an undelivered notification becomes a toast";
    EXPECT_TRUE(toasts.front().startsWith(u"No previous area"_s));
    EXPECT_FALSE(model->lastCaptureResult());

    DadevovizaLastAreaStore::save(QRectF(100, 100, 40.4, 30.2), engine.defaults);
    model->captureRepeatArea();
    const auto result = awaitResult(*model);
    ASSERT_TRUE(result && result->isSuccess()) << (result && result->error() ? result->error()->description().toStdString() : "");
    EXPECT_EQ(QImage(*result->filePath()).size(), QSize(41, 31)) << "aligned outwards to whole pixels";
    EXPECT_EQ(logCount({u"Repeat area capture started"_s, u"rect=40x30"_s}), 1);
    EXPECT_FALSE(model->isAreaSelectionActive());
    EXPECT_EQ(parts->handledFiles, QStringList{*result->filePath()}) << "the saved file goes on to the after-capture actions";
}
// With no area stored, the notice names what selects one here: the area shortcut while it works,
// else the tray menu entry.
TEST_F(AreaCaptureTest, RepeatAreaWithoutAnAreaNamesWhatSelectsOne)
{
    build();
    const QString byShortcut = u"No previous area — select an area with %1 first"_s;
    const QString byMenu = u"No previous area — select an area with “%1” in the tray menu first"_s.arg(L10n::Actions::captureArea());
    const QString changed = ShortcutConfig{1, ShortcutConfig::commandMask | ShortcutConfig::optionMask}.displayString(KeyboardLayout::current());
    const struct {
        const char* name;
        std::function<void(KeyboardShortcutManager&)> change;
        bool withManager;
        QString notice;
    } cases[] = {
        {"stored default", [](auto&) {}, true, byShortcut.arg(ShortcutConfig::defaultArea.displayString(KeyboardLayout::current()))},
        {"changed", [](auto& m) { m.setShortcut(GlobalShortcutKind::area, ShortcutConfig{1, ShortcutConfig::commandMask | ShortcutConfig::optionMask}); },
         true, byShortcut.arg(changed)},
        {"cleared", [](auto& m) { m.setShortcut(GlobalShortcutKind::area, std::nullopt); }, true, byMenu},
        {"switched off", [](auto& m) { m.setShortcutEnabled(false, GlobalShortcutKind::area); }, true, byMenu},
        {"all shortcuts off", [](auto& m) { m.disable(); }, true, byMenu},
        {"no shortcuts", [](auto&) {}, false, byMenu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults defaults{QString()};
        FakeHotKeyRegistrar registrar;
        KeyboardShortcutManager shortcuts(defaults, registrar, DiagnosticLogger::shared());
        c.change(shortcuts);
        std::vector<QString> notices;
        ScreenCaptureViewModel::Dependencies d = parts->dependencies(*engine.manager, screenID);
        d.postNotification = [&](const QString&, const QString& body, std::function<void(bool)> done) {
            notices.push_back(body);
            done(true);
        };
        if (c.withManager)
            d.shortcutManager = &shortcuts;
        ScreenCaptureViewModel repeat(d);
        repeat.captureRepeatArea();
        EXPECT_EQ(notices, std::vector<QString>{c.notice});
    }
}

TEST_F(AreaCaptureTest, MouseUpSnapshotsAreAllOrNothingAndNameTheDisplayThatIsGone)
{
    build(SyntheticTopologies::sideBySide());
    const uint32_t gone = 9999;
    ASSERT_EQ(engine.grabber->topology.display(gone), nullptr);
    const AreaSelectionResult across = rectSelection(QRectF(1900, 20, 64, 48), screenID, {screenID, gone});
    EXPECT_TRUE(model->captureLiveMouseUpSnapshots(across, false, false, false).empty());
    EXPECT_EQ(logCount({u"Mouse-up fast snapshot unavailable"_s, u"displayID="_s + QString::number(gone)}), 1)
        << parts->log.lines().join(u'\n').toStdString();

    const int before = logCount(u"Mouse-up fast snapshot"_s);
    EXPECT_TRUE(model->captureLiveMouseUpSnapshots(rectSelection(QRectF(10, 20, 64, 48), screenID), true, false, false).empty());
    EXPECT_EQ(logCount(u"Mouse-up fast snapshot"_s), before) << "with the cursor to be shown no grab is tried, and nothing is logged";
}

TEST_F(AreaCaptureTest, MouseUpCutFallsBackToAFreshCapture)
{
    build();
    const AreaSelectionResult selection = rectSelection(QRectF(10, 20, 64, 48), screenID);
    const auto snapshots = model->captureLiveMouseUpSnapshots(selection, false, false, false);
    ASSERT_EQ(snapshots.size(), 1u);
    FrozenDisplaySnapshot elsewhere = snapshots.front();
    elsewhere.screenFrame.translate(5000, 0);  // covers nothing of the selection
    QFile notAFolder(parts->home.path() + u"/file"_s);
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();

    const struct {
        const char* name;
        std::vector<FrozenDisplaySnapshot> snapshots;
        QString folder;
        bool succeeds;
        QString logged;
    } cases[] = {
        {"cut from the images", snapshots, parts->exportFolder(), true, u"Area captured from mouse-up fast snapshot"_s},
        {"cut fails: captured afresh", {elsewhere}, parts->exportFolder(), true,
         u"Mouse-up snapshot crop failed; falling back to captureArea: "_s},
        {"no images: captured afresh", {}, parts->exportFolder(), true, u"Area captured live"_s},
        {"save fails after a good cut", snapshots, notAFolder.fileName(), false, u"Area captured from mouse-up fast snapshot"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = logCount(c.logged);
        std::optional<CaptureResult> result;
        model->captureLiveRectFromSnapshots(selection, c.snapshots, c.folder, CaptureSwitches{}, nullptr, CaptureContext{},
                                            [&](CaptureResult r) { result = std::move(r); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }));
        const CaptureResult r = *result;
        EXPECT_EQ(r.isSuccess(), c.succeeds) << (r.error() ? r.error()->description().toStdString() : "");
        if (r.isSuccess()) {
            EXPECT_TRUE(samePixels(savedImage(r), engine.grabber->displayImages[screenID].copy(10, 1080 - 20 - 48, 64, 48)));
        }
        EXPECT_EQ(logCount(c.logged), before + 1);
    }
}

TEST_F(AreaCaptureTest, CancelledLiveSelection)
{
    build();
    model->captureApplication();
    parts->presenter->cancelSelection();
    EXPECT_EQ(*model->lastCaptureResult(), CaptureResult::failure(CaptureError::cancelled()));
    EXPECT_FALSE(model->isAreaSelectionActive());
    EXPECT_EQ(parts->sounds, 0);
    EXPECT_GE(logCount(u"Live area capture cancelled by user"_s), 1);
}

TEST_F(AreaCaptureTest, SelectionImageForTextRecognition)
{
    build();
    const ImmediateMenuBarPopoverCapture popover{windowTarget(5, QRectF(0, 0, 10, 10)), positionPattern(QSize(20, 20)), 2.0};
    auto window = AreaSelectionResult(AreaSelectionTarget::fromWindow(popover.target), screenID, SelectionMode::dadevoviza);
    const auto snapshots = model->captureLiveMouseUpSnapshots(rectSelection(QRectF(0, 0, 1, 1), screenID), false, false, false);
    ASSERT_EQ(snapshots.size(), 1u);

    const struct {
        const char* name;
        AreaSelectionResult selection;
        bool withSnapshots;
        QSize size;
        double scale;
    } cases[] = {
        {"grabbed popover wins over snapshots", window, true, QSize(20, 20), 2.0},
        {"cut from snapshots", rectSelection(QRectF(5, 5, 40, 30), screenID), true, QSize(40, 30), 1.0},
        {"captured afresh", rectSelection(QRectF(5, 5, 40, 30), screenID), false, QSize(40, 30), 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ScreenCaptureViewModel::SelectionImageResult> answer;
        model->captureLiveSelectionImage(c.selection, c.withSnapshots ? snapshots : std::vector<FrozenDisplaySnapshot>{},
                                         {popover}, CaptureSwitches{}, nullptr, [&](auto r) { answer = std::move(r); });
        const auto image = awaitValue(answer);
        ASSERT_TRUE(image && *image);
        EXPECT_EQ((*image)->image.size(), c.size);
        EXPECT_DOUBLE_EQ((*image)->scaleFactor, c.scale);
    }

    // Mouse-up images are skipped whenever the capture must differ from the plain screen.
    const bool skips[][3] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const auto& s : skips)
        EXPECT_TRUE(model->captureLiveMouseUpSnapshots(rectSelection(QRectF(0, 0, 1, 1), screenID), s[0], s[1], s[2]).empty());
}

TEST(ScreenCaptureViewModelScale, CaptureScaleFactorFallsBackBySide)
{
    const QImage image(200, 100, QImage::Format_RGB32);
    EXPECT_DOUBLE_EQ(ScreenCaptureViewModel::captureScaleFactor(image, QRectF(0, 0, 100, 50)), 2.0);
    EXPECT_DOUBLE_EQ(ScreenCaptureViewModel::captureScaleFactor(image, QRectF(0, 0, 0, 50)), 2.0);
    const double screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 2.0;
    EXPECT_DOUBLE_EQ(ScreenCaptureViewModel::captureScaleFactor(image, QRectF(0, 0, 0, 0)), screen);
}
