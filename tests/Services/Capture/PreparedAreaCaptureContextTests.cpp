#include "Services/Capture/PreparedAreaCaptureContext.h"

#include "Services/Capture/CaptureResult.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/ScreenCapture.h"
#include "support/CaptureManagerFixture.h"
#include "support/QtPrinters.h"
#include "support/SyntheticTopologies.h"

#include <QColorSpace>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The preparation against `topology` as both the desktop's screens and the capture content.
std::expected<PreparedAreaCaptureContext, CaptureError> prepare(const ScreenTopology& topology, const QRectF& rect,
                                                                double minimum = 1.0)
{
    static UserDefaults defaults{QString()};
    ShareableContent content{topology, {}, {}};
    const AreaPreparationInputs inputs{topology, content, std::nullopt, defaults, {}, {}};
    return makePreparedAreaCaptureContext(rect, {}, minimum, inputs, DiagnosticLogger::shared());
}

CaptureResult captureArea(ScreenCaptureManager& m, const QString& folder, const QRectF& rect, CaptureSwitches switches = {})
{
    std::optional<CaptureResult> result;
    m.captureArea(rect, {.saveDirectory = folder, .fileName = u"area"_s, .format = ImageFormat::png(), .switches = switches},
                  [&](CaptureResult r) { result = std::move(r); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    return result.value_or(CaptureResult::failure(CaptureError::cancelled()));
}

// The global rectangle (bottom-left points) of `pixels` of `display`'s image.
QRectF pointsOf(const DisplayInfo& display, const QRectF& pixels)
{
    return ScreenTopology::bottomLeftFromImagePixels(pixels, display.frame, display.scaleFactor);
}

} // namespace

TEST(PreparedAreaCaptureContext, GeometryOnOneDisplay)
{
    const struct {
        const char* name;
        ScreenTopology topology;
        QRectF rect;
        QRectF sourceRect;
        QRectF pixelCropRect;
        QSize output;
        QSizeF assumedFull;
    } cases[] = {
        // A scale-2 panel of 1512 x 982 points: the top-left row of the area is 882 points down.
        {"corner", SyntheticTopologies::single({3024, 1964}, 2.0), {0, 0, 100, 100}, {0, 882, 100, 100}, {0, 1764, 200, 200}, {200, 200}, {3024, 1964}},
        // Grown outwards to whole pixels at scale 2.
        {"fractional", SyntheticTopologies::single({3024, 1964}, 2.0), {10.25, 20.75, 100.3, 50.2}, {10, 982 - 20.5 - 50.5, 101, 50.5},
         {20, 2 * (982 - 20.5 - 50.5), 202, 101}, {202, 101}, {3024, 1964}},
        // Partly off the display: clipped to it.
        {"clipped", SyntheticTopologies::single({1920, 1080}, 1.0), {-50, 1000, 100, 200}, {0, 0, 50, 80}, {0, 0, 50, 80}, {50, 80}, {1920, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto prepared = prepare(c.topology, c.rect);
        ASSERT_TRUE(prepared) << prepared.error().description();
        EXPECT_EQ(prepared->sourceRect, c.sourceRect);
        EXPECT_EQ(prepared->pixelCropRect, c.pixelCropRect);
        EXPECT_EQ(QSize(prepared->outputWidth, prepared->outputHeight), c.output);
        EXPECT_EQ(prepared->logicalCropSize, c.sourceRect.size());
        EXPECT_EQ(prepared->assumedFullPixelSize, c.assumedFull);
        EXPECT_EQ(QSize(prepared->configuration.width, prepared->configuration.height), c.assumedFull.toSize());
        EXPECT_EQ(prepared->displayID, c.topology.displays().front().id);
    }
}

TEST(PreparedAreaCaptureContext, ChoosesTheDisplayHoldingMostOfTheArea)
{
    const ScreenTopology topology = SyntheticTopologies::sideBySide();
    const DisplayInfo& left = topology.displays()[0];
    const DisplayInfo& right = topology.displays()[1];

    auto mostlyRight = prepare(topology, {1900, 100, 100, 50});
    ASSERT_TRUE(mostlyRight);
    EXPECT_EQ(mostlyRight->displayID, right.id);
    EXPECT_EQ(mostlyRight->sourceRect, QRectF(0, 1080 - 150, 80, 50));

    auto tie = prepare(topology, {1870, 100, 100, 50});
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->displayID, left.id);
    EXPECT_EQ(tie->sourceRect.width(), 50);

    // Off every screen: the main display, and nothing of the area on it.
    auto outside = prepare(topology, {5000, 5000, 10, 10});
    ASSERT_FALSE(outside);
    EXPECT_EQ(outside.error(), CaptureError::captureFailed(L10n::ScreenCapture::selectionOutsideDisplayBounds()));

    auto none = prepare(ScreenTopology{}, {0, 0, 10, 10});
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(), CaptureError::noDisplayFound());
}

TEST(PreparedAreaCaptureContext, ReconciledCropAndStreamConfiguration)
{
    const QRectF frame(0, 0, 1512, 982);
    const struct {
        int w, h;
        QRectF crop;
        double scale;
    } cases[] = {
        {3024, 1964, {20, 100, 200, 100}, 2.0},  // as assumed
        {1512, 982, {10, 50, 100, 50}, 1.0},     // the display came back at scale 1
        {0, 0, {20, 100, 200, 100}, 2.0},        // unmeasurable: the fallback
    };
    for (const auto& c : cases) {
        const auto crop = reconciledPixelCrop(c.w, c.h, frame, {10, 50, 100, 50}, {100, 50}, 2.0);
        EXPECT_EQ(crop.actualScale, c.scale) << c.w;
        if (c.w)
            EXPECT_EQ(crop.pixelCrop, c.crop);
        else
            EXPECT_TRUE(crop.pixelCrop.isEmpty());
    }

    auto prepared = prepare(SyntheticTopologies::single({3024, 1964}, 2.0), {10, 10, 100, 50});
    ASSERT_TRUE(prepared);
    UserDefaults defaults{QString()};
    for (const auto& [rate, depth, interval] : {std::tuple{30, 2, 1.0 / 30}, {60, 3, 1.0 / 60}, {0, 2, 1.0}}) {
        const AreaStreamConfiguration c = makeAreaStreamConfiguration(*prepared, rate, false, defaults);
        EXPECT_EQ(c.queueDepth, depth) << rate;
        EXPECT_DOUBLE_EQ(c.minimumFrameInterval, interval) << rate;
        EXPECT_EQ(QSize(c.width, c.height), QSize(200, 100));
        EXPECT_EQ(c.sourceRect, prepared->sourceRect);
    }
}

TEST(PreparedAreaCaptureContext, CapturesTheAreaAtTheMinimumOutputScale)
{
    FakeScreenGrabber grabber(SyntheticTopologies::single({400, 300}, 1.0));
    const DisplayInfo display = grabber.topology.displays().front();
    grabber.displayImages.insert(display.id, positionPattern({400, 300}));
    const QRectF pixels(30, 40, 50, 20);

    auto once = prepare(grabber.topology, pointsOf(display, pixels), 1.0);
    ASSERT_TRUE(once);
    auto plain = capturePreparedArea(grabber, *once, DiagnosticLogger::shared());
    ASSERT_TRUE(plain && *plain);
    EXPECT_EQ((*plain)->scaleFactor, 1.0);
    EXPECT_EQ((*plain)->image, positionPattern({400, 300}).copy(pixels.toRect()));

    auto twice = prepare(grabber.topology, pointsOf(display, pixels), 2.0);
    ASSERT_TRUE(twice);
    auto promoted = capturePreparedArea(grabber, *twice, DiagnosticLogger::shared());
    ASSERT_TRUE(promoted && *promoted);
    EXPECT_EQ((*promoted)->scaleFactor, 2.0);
    EXPECT_EQ((*promoted)->image.size(), QSize(100, 40));
}

TEST(AreaCapture, SavesExactlyTheAreaAtTheDisplaysPixelDensity)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        CaptureManagerFixture f(SyntheticTopologies::sideBySide(scale));
        const std::vector<DisplayInfo> displays = f.grabber->topology.displays();
        for (const DisplayInfo& d : displays)
            f.grabber->displayImages.insert(d.id, positionPattern(d.pixelGeometry.size()));
        ScreenCaptureManager& m = f.make();
        QSignalSpy capturing(&m, &ScreenCaptureManager::isCapturingChanged);

        // On the second display, whose points start right of the first.
        const QRect pixels(300, 200, 160, 90);
        const CaptureResult result = captureArea(m, f.folder(), pointsOf(displays[1], pixels));
        ASSERT_TRUE(result.isSuccess()) << result.error()->description();
        EXPECT_EQ(QFileInfo(*result.filePath()).fileName(), u"area.png"_s);
        const QImage saved(*result.filePath());
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), positionPattern(displays[1].pixelGeometry.size()).copy(pixels));
        EXPECT_NEAR(saved.dotsPerMeterX() * 0.0254, 72 * scale, 0.5);

        ASSERT_EQ(capturing.size(), 2);
        EXPECT_FALSE(m.isCapturing());
        EXPECT_EQ(f.grabber->calls.back().ids, std::vector<uint32_t>{displays[1].id});
    }
}

TEST(AreaCapture, AnAreaAcrossDisplaysGoesThroughTheComposite)
{
    CaptureManagerFixture f(SyntheticTopologies::sideBySide());
    const std::vector<DisplayInfo> displays = f.grabber->topology.displays();
    f.grabber->displayImages.insert(displays[0].id, positionPattern({1920, 1080}));
    f.grabber->displayImages.insert(displays[1].id, positionPattern({1920, 1080}).mirrored(true, false));
    ScreenCaptureManager& m = f.make();

    const CaptureResult result = captureArea(m, f.folder(), {1820, 500, 200, 100});
    ASSERT_TRUE(result.isSuccess()) << result.error()->description();
    QImage saved = QImage(*result.filePath()).convertToFormat(QImage::Format_RGB32);
    saved.setColorSpace(QColorSpace());  // the composite is drawn in sRGB; the pixels are what count
    ASSERT_EQ(saved.size(), QSize(200, 100));
    // Top-left pixel row 1080 - 600 = 480.
    EXPECT_EQ(saved.copy(0, 0, 100, 100), positionPattern({1920, 1080}).copy(1820, 480, 100, 100));
    EXPECT_EQ(saved.copy(100, 0, 100, 100), positionPattern({1920, 1080}).mirrored(true, false).copy(0, 480, 100, 100));
    EXPECT_EQ(f.log.lines().filter(u"Area capture spans multiple displays, using composite path"_s).filter(u"displayCount=2"_s).size(), 1)
        << f.log.lines().join(u'\n');
    EXPECT_FALSE(m.isCapturing());
}

TEST(AreaCapture, FailuresAreCaptureErrorsWithTheirTexts)
{
    const DisplayInfo display = SyntheticTopologies::single().displays().front();
    const struct {
        const char* name;
        std::function<void(CaptureManagerFixture&)> arrange;
        QRectF rect;
        CaptureError error;
        bool started;
    } cases[] = {
        {"no permission",
         [](CaptureManagerFixture& f) {
             f.permission->granted = false;
             f.grabber->failure = ScreenGrabError{ScreenGrabErrorCode::displayUnavailable, u"cannot open display"_s};
         },
         {0, 0, 10, 10}, CaptureError::permissionDenied(), false},
        {"no display", [](CaptureManagerFixture& f) { f.grabber->topology = ScreenTopology{}; }, {0, 0, 10, 10},
         CaptureError::captureFailed(CaptureError::noDisplayFound().description()), true},
        {"outside", [](CaptureManagerFixture&) {}, {-500, -500, 10, 10},
         CaptureError::captureFailed(L10n::ScreenCapture::selectionOutsideDisplayBounds()), true},
        {"grab failed", [&](CaptureManagerFixture& f) { f.grabber->failingDisplays.insert(display.id); }, {0, 0, 10, 10},
         CaptureError::captureFailed(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"display %1 failed"_s.arg(display.id)}.description()),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureManagerFixture f(SyntheticTopologies::single());
        c.arrange(f);
        ScreenCaptureManager& m = f.make();
        QSignalSpy capturing(&m, &ScreenCaptureManager::isCapturingChanged);
        const int startsBefore = int(f.log.lines().filter(u"Area capture started 10x10"_s).size());

        const CaptureResult result = captureArea(m, f.folder(), c.rect);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(*result.error(), c.error) << result.error()->description();
        EXPECT_EQ(capturing.size(), c.started ? 2 : 0);
        EXPECT_FALSE(m.isCapturing());
        EXPECT_EQ(f.log.lines().filter(u"Area capture started 10x10"_s).size() - startsBefore, c.started ? 1 : 0);
        EXPECT_FALSE(QFileInfo::exists(f.folder()));
    }
    EXPECT_EQ(CaptureError::captureFailed(L10n::ScreenCapture::selectionOutsideDisplayBounds()).description(),
              u"Capture failed: The selected area is outside the display bounds"_s);
}

TEST(AreaCapture, ImageAndPreparationLeaveThePointerOutAndTheCaptureFlagAlone)
{
    CaptureManagerFixture f(SyntheticTopologies::single({400, 300}, 1.0));
    const DisplayInfo display = f.grabber->topology.displays().front();
    f.grabber->displayImages.insert(display.id, positionPattern({400, 300}));
    f.windows->all = {WindowInfo{}};
    f.windows->all.front().windowId = 77;
    f.windows->all.front().ownerPid = 4242;
    f.windows->all.front().isOnScreen = true;
    ScreenCaptureManager& m = f.make();
    QSignalSpy capturing(&m, &ScreenCaptureManager::isCapturingChanged);

    std::optional<std::expected<std::optional<QImage>, CaptureError>> image;
    m.captureAreaAsImage(pointsOf(display, {10, 10, 30, 20}), {.showCursor = true, .excludeOwnApplication = true}, nullptr,
                         [&](auto r) { image = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return image.has_value(); }, 10000));
    ASSERT_TRUE(*image && **image);
    EXPECT_EQ(***image, positionPattern({400, 300}).copy(10, 10, 30, 20));
    EXPECT_FALSE(f.grabber->calls.back().options.showCursor);
    EXPECT_EQ(f.grabber->calls.back().options.hiddenProcess, 4242);
    EXPECT_EQ(f.grabber->calls.back().options.hiddenProcessArea, QRect(10, 10, 30, 20))
        << "only our windows over the area are hidden, not those around it";

    std::optional<std::expected<PreparedAreaCaptureContext, CaptureError>> prepared;
    m.prepareAreaCapture(pointsOf(display, {0, 0, 400, 300}), {}, nullptr, [&](auto r) { prepared = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 10000));
    ASSERT_TRUE(*prepared);
    std::optional<std::expected<std::optional<PreparedAreaCaptureResult>, CaptureError>> frame;
    m.capturePreparedArea(**prepared, [&](auto r) { frame = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.has_value(); }, 10000));
    ASSERT_TRUE(*frame && **frame);
    EXPECT_EQ((**frame)->image, positionPattern({400, 300}));  // the whole display, as it came
    EXPECT_EQ(f.grabber->calls.back().options.hiddenProcess, std::nullopt) << "our windows stay when not left out";
    EXPECT_EQ(capturing.size(), 0);
}
