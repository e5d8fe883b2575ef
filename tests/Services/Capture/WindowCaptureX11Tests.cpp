#include "Services/Capture/ScreenCaptureManager.h"

#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/XcbScreenCapture.h"
#include "Services/Capture/CaptureResult.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"

#include <QColorSpace>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QColor kRootBackground(90, 90, 90), kPickedRed(200, 20, 30), kCoverBlue(10, 60, 220);

int pixelsOtherThan(const QImage& image, const QColor& colour)
{
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                ++wrong;
    return wrong;
}

} // namespace

TEST(WindowCaptureX11, OneWindowAloneWithACompositorAndByItsAreaWithout)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(kRootBackground);
    const QRect frame(400, 300, 200, 120);
    const uint32_t window = fixture.showOverrideRedirect(frame, kPickedRed, u"picked"_s);
    // Covers part of the window: a window captured alone leaves it out.
    const uint32_t cover = fixture.showOverrideRedirect(QRect(450, 330, 40, 40), kCoverBlue, u"cover"_s);

    XcbScreenCapture::Options options;
    options.displayName = server.displayName();
    auto backend = std::make_shared<XcbScreenCapture>(options);
    ASSERT_TRUE(backend->isConnected());
    UserDefaults defaults{QString()};
    TestLogger log;
    ScreenCaptureManager::Options o;
    o.services = {backend, backend, backend, std::make_shared<XcbScreenCapturePermission>(server.displayName())};
    o.defaults = &defaults;
    o.logger = &log.logger();
    o.observeScreens = false;
    o.readsPermissionAtCreation = false;
    o.runsPermissionProbe = false;
    ScreenCaptureManager manager(std::move(o));
    const ScreenTopology topology = backend->currentTopology().value();
    const WindowCaptureTarget target{window, topology.bottomLeftFromRootPixels(QRectF(frame)), topology.displays().front().id,
                                     u"picked"_s, {}, {}, WindowCaptureTargetKind::normal};
    QTemporaryDir dir;
    const auto capture = [&](const QString& name) {
        std::optional<CaptureResult> result;
        manager.captureWindow(target, {.saveDirectory = dir.path(), .fileName = name, .format = ImageFormat::png()}, std::nullopt,
                              [&](CaptureResult r) { result = std::move(r); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        EXPECT_TRUE(result && result->isSuccess()) << (result && result->error() ? result->error()->description().toStdString() : "");
        QImage image = result && result->filePath() ? QImage(*result->filePath()).convertToFormat(QImage::Format_RGB32) : QImage();
        image.setColorSpace(QColorSpace());
        return image;
    };

    ASSERT_TRUE(server.startCompositor());
    const QImage alone = capture(u"alone"_s);
    ASSERT_EQ(alone.size(), frame.size());
    EXPECT_EQ(pixelsOtherThan(alone, kPickedRed), 0);

    ASSERT_TRUE(server.stopCompositor());
    fixture.destroy(cover);
    QTest::qWait(100);
    const QImage area = capture(u"area"_s);
    ASSERT_EQ(area.size(), frame.size());
    EXPECT_EQ(pixelsOtherThan(area, kPickedRed), 0);
    EXPECT_EQ(log.lines().filter(u"Windows are not captured alone here; falling back to rect capture"_s).size(), 1);
    EXPECT_FALSE(manager.isCapturing());
}
