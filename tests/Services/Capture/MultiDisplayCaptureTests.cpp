#include "Services/Capture/MultiDisplayCapture.h"

#include "Services/Capture/CaptureResult.h"
#include "support/CaptureManagerFixture.h"
#include "support/QtPrinters.h"
#include "support/SyntheticTopologies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Three displays in a row, 800x600 pixels each, the first the main one.
ScreenTopology threeInARow()
{
    return ScreenTopology::fromMonitors({{u"A"_s, QRect(0, 0, 800, 600), {}, true},
                                         {u"B"_s, QRect(800, 0, 800, 600), {}, false},
                                         {u"C"_s, QRect(1600, 0, 800, 600), {}, false}},
                                        1.0);
}

MultiDisplayDadevovizaResult captureAll(ScreenCaptureManager& m, const QString& folder, std::optional<QString> fileName,
                                        std::optional<std::set<uint32_t>> targets)
{
    std::optional<MultiDisplayDadevovizaResult> result;
    m.captureAllDisplays({.saveDirectory = folder, .fileName = std::move(fileName), .format = ImageFormat::png()}, std::move(targets),
                         [&](MultiDisplayDadevovizaResult r) { result = std::move(r); });
    return awaitValue(result);
}

QStringList names(const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths)
        out << QFileInfo(p).fileName();
    return out;
}

QStringList completionsWith(CaptureManagerFixture& f, const QString& text)
{
    return f.log.lines().filter(text);
}

} // namespace

TEST(MultiDisplayCapture, OneFilePerDisplayInDisplayOrder)
{
    CaptureManagerFixture f(threeInARow());
    const std::vector<DisplayInfo> displays = f.grabber->topology.displays();
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (size_t i = 0; i < displays.size(); ++i) {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(colours[i]);
        f.grabber->displayImages.insert(displays[i].id, image);
    }
    ScreenCaptureManager& m = f.make();
    QSignalSpy capturing(&m, &ScreenCaptureManager::isCapturingChanged);

    const MultiDisplayDadevovizaResult all = captureAll(m, f.folder(), u"shot"_s, std::nullopt);
    EXPECT_EQ(names(all.savedURLs), (QStringList{u"shot_Display-1.png"_s, u"shot_Display-2.png"_s, u"shot_Display-3.png"_s}));
    EXPECT_TRUE(all.failures.isEmpty());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QImage(all.savedURLs[i]).pixelColor(400, 300), colours[i]) << i;
    EXPECT_EQ(capturing.size(), 2);
    EXPECT_FALSE(m.isCapturing());
    EXPECT_EQ(completionsWith(f, u"Multi-display fullscreen capture completed"_s).filter(u"captureScope=all-displays"_s).size(), 1);

    // The same name again: each file gets "_2" after its suffix.
    const MultiDisplayDadevovizaResult again = captureAll(m, f.folder(), u"shot"_s, std::nullopt);
    EXPECT_EQ(names(again.savedURLs).first(), u"shot_Display-1_2.png"_s);

    // Only the third display: the plain base name.
    const MultiDisplayDadevovizaResult third = captureAll(m, f.folder(), u"single"_s, std::set<uint32_t>{displays[2].id});
    EXPECT_EQ(names(third.savedURLs), QStringList{u"single.png"_s});
    EXPECT_EQ(QImage(third.savedURLs.first()).pixelColor(0, 0), colours[2]);
    const QStringList selected = completionsWith(f, u"Selected-display fullscreen capture completed"_s);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_TRUE(selected.first().contains(u"captureScope=selected-displays"_s)) << selected.first();
    EXPECT_TRUE(selected.first().contains(u"displayCount=1"_s)) << selected.first();

    // No name: the default name, shared by every display.
    const MultiDisplayDadevovizaResult unnamed = captureAll(m, f.folder(), std::nullopt, std::set<uint32_t>{displays[0].id, displays[1].id});
    EXPECT_EQ(names(unnamed.savedURLs),
              (QStringList{u"dadevoviza-20260301-090005_Display-1.png"_s, u"dadevoviza-20260301-090005_Display-2.png"_s}));
}

TEST(MultiDisplayCapture, AFailedDisplayLeavesTheOthers)
{
    CaptureManagerFixture f(threeInARow());
    const std::vector<DisplayInfo> displays = f.grabber->topology.displays();
    f.grabber->failingDisplays.insert(displays[1].id);
    ScreenCaptureManager& m = f.make();

    const MultiDisplayDadevovizaResult middle = captureAll(m, f.folder(), u"row"_s, std::nullopt);
    EXPECT_EQ(names(middle.savedURLs), (QStringList{u"row_Display-1.png"_s, u"row_Display-3.png"_s}));
    ASSERT_EQ(middle.failures.size(), 1);
    ASSERT_TRUE(middle.failures.contains(displays[1].id));
    EXPECT_EQ(middle.failures.find(displays[1].id)->kind(), CaptureError::Kind::captureFailed);
    EXPECT_EQ(middle.primaryCaptureResult(), CaptureResult::success(middle.savedURLs.first()));
    const QStringList completion = completionsWith(f, u"Multi-display fullscreen capture completed"_s);
    ASSERT_EQ(completion.size(), 1);
    for (const QString& detail : {u"displayCount=3"_s, u"savedCount=2"_s, u"failureCount=1"_s, u"target_ms=50"_s, u"perfect_ms=30"_s})
        EXPECT_TRUE(completion.first().contains(detail)) << completion.first();

    // Of two displays one fails: the one file has no suffix.
    const MultiDisplayDadevovizaResult pair = captureAll(m, f.folder(), u"pair"_s, std::set<uint32_t>{displays[0].id, displays[1].id});
    EXPECT_EQ(names(pair.savedURLs), QStringList{u"pair.png"_s});

    // Every display fails: no file, one failure each, and the entry says it failed and why.
    f.grabber->failingDisplays = {displays[0].id, displays[2].id, displays[1].id};
    const MultiDisplayDadevovizaResult none = captureAll(m, f.folder(), u"none"_s, std::nullopt);
    EXPECT_TRUE(none.savedURLs.isEmpty());
    EXPECT_EQ(none.failures.size(), 3);
    const QStringList failed = completionsWith(f, u"savedCount=0"_s);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed.first().contains(u"Multi-display fullscreen capture failed: "_s + none.primaryCaptureResult().error()->description()))
        << failed.first();
    EXPECT_FALSE(failed.first().contains(u"completed"_s)) << failed.first();
    EXPECT_TRUE(failed.first().contains(u"failureCount=3"_s)) << failed.first();
    EXPECT_FALSE(m.isCapturing());
}

TEST(MultiDisplayCapture, EarlyExitsNameTheFallbackDisplay)
{
    CaptureManagerFixture f(SyntheticTopologies::sideBySide());
    const uint32_t mainID = f.grabber->topology.mainDisplay()->id;
    ScreenCaptureManager& m = f.make();

    const MultiDisplayDadevovizaResult empty = captureAll(m, f.folder(), u"x"_s, std::set<uint32_t>{});
    EXPECT_EQ(empty.failures, (QHash<uint32_t, CaptureError>{{mainID, CaptureError::noDisplayFound()}}));
    const MultiDisplayDadevovizaResult unknown = captureAll(m, f.folder(), u"x"_s, std::set<uint32_t>{12345});
    EXPECT_EQ(unknown.failures, (QHash<uint32_t, CaptureError>{{12345u, CaptureError::noDisplayFound()}}));
    EXPECT_EQ(unknown.acquisitionMilliseconds, 0);
    EXPECT_FALSE(m.isCapturing());
    EXPECT_FALSE(QFileInfo::exists(f.folder()));

    // Without permission nothing is touched and the gate's error is the failure.
    CaptureManagerFixture denied(SyntheticTopologies::sideBySide());
    denied.permission->granted = false;
    denied.grabber->failure = ScreenGrabError{ScreenGrabErrorCode::displayUnavailable, u"gone"_s};
    ScreenCaptureManager& d = denied.make();
    QSignalSpy capturing(&d, &ScreenCaptureManager::isCapturingChanged);
    const MultiDisplayDadevovizaResult refused = captureAll(d, denied.folder(), u"x"_s, std::nullopt);
    ASSERT_EQ(refused.failures.size(), 1);
    EXPECT_EQ(refused.failures.begin().value(), CaptureError::permissionDenied());
    EXPECT_EQ(capturing.size(), 0);
}

TEST(MultiDisplayCapture, TargetsFollowTheScreenListAndPromotionReachesScaleOne)
{
    // A screen the content does not know is skipped, and later screens keep their own index.
    const ScreenTopology screens = threeInARow();
    std::vector<DisplayInfo> known = screens.displays();
    known.erase(known.begin() + 1);
    const ShareableContent content{ScreenTopology(known), {}, {}};
    const auto targets = makeDisplayCaptureTargets(screens, content, std::nullopt);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].order, 0);
    EXPECT_EQ(targets[1].order, 2);
    EXPECT_EQ(displayFileName(u"base"_s, targets[1].order, true), u"base_Display-3"_s);
    EXPECT_EQ(displayFileName(u"base"_s, targets[1].order, false), u"base"_s);

    const DisplayPayloadResult failed{9, std::unexpected(CaptureError::noDisplayFound())};
    const DisplayPayloadResult first{1, DisplayCapturePayload{1, 0, {}, 1}};
    const DisplayPayloadResult second{2, DisplayCapturePayload{2, 1, {}, 1}};
    std::vector<DisplayPayloadResult> results{failed, second, first};
    std::stable_sort(results.begin(), results.end(), displayPayloadResultOrder);
    EXPECT_EQ(results[0].displayID, 1u);
    EXPECT_EQ(results[1].displayID, 2u);
    EXPECT_EQ(results[2].displayID, 9u);

    // An image at half a pixel per point is redrawn at scale 1.
    QImage half(50, 40, QImage::Format_RGB32);
    half.fill(Qt::gray);
    const PromotedImage promoted = promoteDadevovizaImageIfNeeded(half, {100, 80}, 0.5, 0.5, std::nullopt);
    EXPECT_EQ(promoted.scaleFactor, 1.0);
    EXPECT_EQ(promoted.image.size(), QSize(100, 80));
}
