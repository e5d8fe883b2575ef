#include "Services/Capture/ScreenCaptureManager.h"

#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/XcbScreenCapture.h"
#include "Services/Capture/CaptureResult.h"
#include "support/LiveCaptureManager.h"
#include "support/PrivateXServer.h"
#include "support/QtPrinters.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QColor kBackground(90, 90, 90), kRed(200, 20, 30), kBlue(10, 60, 220), kGreen(20, 180, 60);

// How many pixels of `image` differ from a red window with a blue one at `inner`.
int mismatches(const QImage& image, const QRect& inner)
{
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != (inner.contains(x, y) ? kBlue : kRed))
                ++wrong;
    return wrong;
}

using LiveManager = LiveCaptureManager;

QImage loaded(const QString& path)
{
    QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    image.setColorSpace(QColorSpace());
    return image;
}

} // namespace

TEST(AreaCaptureX11, AWindowsFrameIsSavedWithExactlyItsPixels)
{
    DZ_REQUIRE_X11();
    PrivateXServer server(PrivateXServer::Options{.windowManager = false});
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    ASSERT_TRUE(fixture.setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}, {u"SIDE"_s, QRect(960, 0, 960, 1080)}}));
    fixture.setRootBackground(kBackground);
    const QRect outer(1100, 300, 320, 180), inner(1150, 330, 40, 20);
    fixture.showOverrideRedirect(outer, kRed, u"outer"_s);
    fixture.showOverrideRedirect(inner, kBlue, u"inner"_s);
    const QRect spanning(860, 600, 200, 100), inSpanning(940, 620, 40, 40);
    fixture.showOverrideRedirect(spanning, kRed, u"spanning"_s);
    fixture.showOverrideRedirect(inSpanning, kBlue, u"in spanning"_s);
    QTemporaryDir dir;

    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        LiveManager live(server.displayName(), scale);
        ASSERT_TRUE(live.backend->isConnected());
        const ScreenTopology topology = live.backend->currentTopology().value();

        for (const auto& [frame, in] : {std::pair{outer, inner}, std::pair{spanning, inSpanning}}) {
            std::optional<CaptureResult> result;
            live.manager->captureArea(topology.bottomLeftFromRootPixels(QRectF(frame)),
                                      {.saveDirectory = dir.path(), .fileName = u"window"_s, .format = ImageFormat::png()},
                                      [&](CaptureResult r) { result = std::move(r); });
            ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
            ASSERT_TRUE(result->isSuccess()) << result->error()->description();
            const QImage image = loaded(*result->filePath());
            ASSERT_EQ(image.size(), frame.size());
            EXPECT_EQ(mismatches(image, in.translated(-frame.topLeft())), 0);
        }
        EXPECT_FALSE(live.manager->isCapturing());
    }
}

TEST(AreaCaptureX11, AFullScreenCaptureSavesOneFilePerDisplay)
{
    DZ_REQUIRE_X11();
    PrivateXServer server(PrivateXServer::Options{.windowManager = false});
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    ASSERT_TRUE(fixture.setMonitors({{u"RIGHT"_s, QRect(960, 0, 960, 1080)}, {u"LEFT"_s, QRect(0, 0, 960, 1080)}}));
    fixture.setRootBackground(kBackground);
    fixture.showOverrideRedirect(QRect(0, 0, 960, 1080), kGreen, u"left"_s);
    fixture.showOverrideRedirect(QRect(960, 0, 960, 1080), kRed, u"right"_s);
    fixture.showOverrideRedirect(QRect(1000, 40, 30, 20), kBlue, u"mark"_s);
    QTemporaryDir dir;

    LiveManager live(server.displayName(), 1.0);
    std::optional<MultiDisplayDadevovizaResult> result;
    live.manager->captureAllDisplays({.saveDirectory = dir.path(), .fileName = u"full"_s, .format = ImageFormat::png()}, std::nullopt,
                                     [&](MultiDisplayDadevovizaResult r) { result = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
    EXPECT_TRUE(result->failures.isEmpty()) << result->failures.begin()->description();
    ASSERT_EQ(result->savedURLs.size(), 2);
    // The main display (RIGHT) is first in the screen list.
    EXPECT_EQ(QFileInfo(result->savedURLs[0]).fileName(), u"full_Display-1.png"_s);
    EXPECT_EQ(QFileInfo(result->savedURLs[1]).fileName(), u"full_Display-2.png"_s);
    const QImage right = loaded(result->savedURLs[0]), left = loaded(result->savedURLs[1]);
    ASSERT_EQ(right.size(), QSize(960, 1080));
    ASSERT_EQ(left.size(), QSize(960, 1080));
    EXPECT_EQ(mismatches(right, QRect(40, 40, 30, 20)), 0);
    EXPECT_EQ(left.pixelColor(0, 0), kGreen);
    EXPECT_EQ(left.pixelColor(959, 1079), kGreen);
    EXPECT_FALSE(live.manager->isCapturing());
}
