#include "Services/Capture/ScreenCaptureManager.h"

#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/XcbScreenCapture.h"
#include "Services/Capture/CaptureResult.h"
#include "Services/Capture/MultiDisplayCapture.h"
#include "support/LiveCaptureManager.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"

#include <QColorSpace>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

// Our windows (made by this test's process) that appear after the shareable content was read are
// still left out: the grab itself reads which windows are ours.

namespace {

const QColor kDesktopBackground(90, 90, 90), kOverlayRed(200, 20, 30), kToastGreen(20, 180, 60);

int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

QImage loadedImage(const QString& path)
{
    QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    image.setColorSpace(QColorSpace());
    return image;
}

// A window of another process (xmessage), which no capture may hide.
struct XMessageProgram {
    QProcess process;
    uint32_t window = 0;
    // Its client area as painted, in root pixels.
    QRect client;
    QImage pixels;

    bool start(const PrivateXServer& server, XcbScreenCapture& capture, const X11WindowFixture& fixture, const QPoint& at)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, server.displayName());
        process.setProcessEnvironment(env);
        process.start(u"xmessage"_s, {u"-geometry"_s, u"+%1+%2"_s.arg(at.x()).arg(at.y()), u"-bg"_s, u"yellow"_s, u"another program"_s});
        if (!process.waitForStarted())
            return false;
        const bool listed = X11WindowFixture::waitUntil([&] {
            for (const WindowInfo& w : capture.windows({}))
                if (w.ownerPid == int32_t(process.processId()))
                    window = w.windowId;
            return window != 0;
        });
        if (!listed)
            return false;
        client = fixture.rootGeometry(window);
        // Painted once its text is there and the picture holds still.
        return X11WindowFixture::waitUntil([&] {
            const QImage now = capture.grabArea(client, {}).value_or(QImage());
            const bool drawn = !now.isNull() && pixelsOf(now, QColor(Qt::yellow)) < now.width() * now.height();
            const bool still = drawn && now == pixels;
            pixels = now;
            return still;
        });
    }
    ~XMessageProgram()
    {
        process.kill();
        process.waitForFinished();
    }
};

struct CachingLiveManager : LiveCaptureManager {
    using LiveCaptureManager::LiveCaptureManager;

    // Grants, fills the standard cache and answers what it holds.
    std::shared_ptr<const ShareableContent> cachedContent()
    {
        std::optional<std::optional<CaptureError>> gate;
        manager->ensureCaptureAvailability([&](std::optional<CaptureError> e) { gate = e; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return gate.has_value(); }, 5000));
        std::optional<ShareableContentResult> content;
        manager->loadShareableContent(nullptr, false, [&](const ShareableContentResult& r) { content = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return content.has_value(); }, 5000));
        return content && *content ? **content : nullptr;
    }
};

bool lists(const ShareableContent& content, uint32_t window)
{
    return std::any_of(content.windows.begin(), content.windows.end(), [&](const WindowInfo& w) { return w.windowId == window; });
}

// An image of the screen and where its top-left pixel lies in root pixels (scale 1).
struct Placed {
    QImage image;
    QPoint origin;
};

} // namespace

TEST(OwnWindowsInCapturesX11, OurWindowsShownAfterTheContentWasReadAreLeftOutOfEveryCapture)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    ASSERT_TRUE(fixture.setMonitors({{u"LEFT"_s, QRect(0, 0, 960, 1080)}, {u"RIGHT"_s, QRect(960, 0, 960, 1080)}}));
    fixture.setRootBackground(kDesktopBackground);

    CachingLiveManager live(server.displayName());
    ASSERT_TRUE(live.backend->isConnected());
    XMessageProgram other;
    ASSERT_TRUE(other.start(server, *live.backend, fixture, QPoint(500, 600)));

    const std::shared_ptr<const ShareableContent> cached = live.cachedContent();
    ASSERT_TRUE(cached);
    ASSERT_TRUE(lists(*cached, other.window));

    // A toast and an overlay of ours, shown once the content is cached.
    const uint32_t toast = fixture.showManaged(QRect(300, 300, 200, 150), kToastGreen, u"Our toast"_s);
    const uint32_t overlay = fixture.showOverrideRedirect(QRect(100, 100, 200, 150), kOverlayRed, u"Our overlay"_s);
    {
        std::optional<ShareableContentResult> again;
        live.manager->loadShareableContent(nullptr, false, [&](const ShareableContentResult& r) { again = r; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return again.has_value(); }, 5000));
        ASSERT_TRUE(*again);
        ASSERT_EQ(**again, cached) << "the captures below read the content cached before our windows were shown";
        ASSERT_FALSE(lists(*cached, toast) || lists(*cached, overlay));
    }

    const ScreenTopology topology = live.backend->currentTopology().value();
    const DisplayInfo& left = topology.displays()[0];
    ASSERT_EQ(left.pixelGeometry, QRect(0, 0, 960, 1080));
    const CaptureSwitches switches{.excludeOwnApplication = true};
    const QRect oneDisplayArea(50, 50, 850, 800), acrossDisplays(50, 50, 1100, 800);
    QTemporaryDir dir;
    ScreenCaptureManager& m = *live.manager;

    using Capture = std::function<std::vector<Placed>()>;
    const auto saved = [&](const QStringList& files) {
        std::vector<Placed> out;
        for (qsizetype i = 0; i < files.size(); ++i)
            out.push_back({loadedImage(files[i]), topology.displays()[size_t(i)].pixelGeometry.topLeft()});
        return out;
    };
    const auto allDisplays = [&](std::optional<std::set<uint32_t>> targets) {
        std::optional<MultiDisplayDadevovizaResult> result;
        m.captureAllDisplays({.saveDirectory = dir.path(), .format = ImageFormat::png(), .switches = switches}, targets,
                             [&](MultiDisplayDadevovizaResult r) { result = std::move(r); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
        EXPECT_TRUE(result && result->failures.isEmpty());
        return result ? saved(result->savedURLs) : std::vector<Placed>{};
    };
    const auto area = [&](const QRect& rootPixels) {
        std::optional<CaptureResult> result;
        m.captureArea(topology.bottomLeftFromRootPixels(QRectF(rootPixels)),
                      {.saveDirectory = dir.path(), .format = ImageFormat::png(), .switches = switches},
                      [&](CaptureResult r) { result = std::move(r); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
        EXPECT_TRUE(result && result->isSuccess());
        return result && result->filePath() ? std::vector<Placed>{{loadedImage(*result->filePath()), rootPixels.topLeft()}}
                                            : std::vector<Placed>{};
    };
    const struct {
        const char* path;
        Capture capture;
        size_t images;
    } cases[] = {
        {"every display", [&] { return allDisplays(std::nullopt); }, 2},
        {"one display", [&] { return allDisplays(std::set<uint32_t>{left.id}); }, 1},
        {"area", [&] { return area(oneDisplayArea); }, 1},
        {"area across displays", [&] { return area(acrossDisplays); }, 1},
        {"area as image",
         [&] {
             std::optional<std::expected<std::optional<QImage>, CaptureError>> image;
             m.captureAreaAsImage(topology.bottomLeftFromRootPixels(QRectF(oneDisplayArea)), switches, nullptr,
                                  [&](auto r) { image = std::move(r); });
             EXPECT_TRUE(QTest::qWaitFor([&] { return image.has_value(); }, 15000));
             if (!image || !*image || !**image)
                 return std::vector<Placed>{};
             return std::vector<Placed>{{(***image).convertToFormat(QImage::Format_RGB32), oneDisplayArea.topLeft()}};
         },
         1},
        {"frozen display snapshots",
         [&] {
             std::optional<std::expected<FrozenSnapshots, CaptureError>> snapshots;
             m.captureDisplaySnapshots({.excludeOwnApplication = true}, nullptr, [&](auto r) { snapshots = std::move(r); });
             EXPECT_TRUE(QTest::qWaitFor([&] { return snapshots.has_value(); }, 15000));
             std::vector<Placed> out;
             if (snapshots && *snapshots)
                 for (const auto& [id, snapshot] : **snapshots)
                     out.push_back({snapshot.image.convertToFormat(QImage::Format_RGB32), topology.display(id)->pixelGeometry.topLeft()});
             return out;
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::vector<Placed> images = c.capture();
        ASSERT_EQ(images.size(), c.images);
        bool sawForeign = false;
        for (const Placed& p : images) {
            EXPECT_EQ(pixelsOf(p.image, kOverlayRed), 0) << "our overlay is in the image";
            EXPECT_EQ(pixelsOf(p.image, kToastGreen), 0) << "our toast is in the image";
            const QRect where(p.origin, p.image.size());
            if (where.contains(other.client)) {
                sawForeign = true;
                EXPECT_EQ(p.image.copy(other.client.translated(-p.origin)), other.pixels) << "another program's window stays";
            }
        }
        EXPECT_TRUE(sawForeign);
        EXPECT_TRUE(fixture.isViewable(overlay));
        // Shown again, and managed again before the next capture lists our windows.
        EXPECT_TRUE(X11WindowFixture::waitUntil([&] {
            const std::vector<WindowInfo> shown = live.backend->windows({});
            return std::any_of(shown.begin(), shown.end(), [&](const WindowInfo& w) { return w.windowId == toast; });
        })) << "our toast is shown again";
        EXPECT_FALSE(m.isCapturing());
    }
}

TEST(OwnWindowsInCapturesX11, AnotherProgramsWindowAloneLeavesOurWindowOverItOut)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(kDesktopBackground);

    CachingLiveManager live(server.displayName());
    ASSERT_TRUE(live.backend->isConnected());
    XMessageProgram other;
    ASSERT_TRUE(other.start(server, *live.backend, fixture, QPoint(400, 300)));
    ASSERT_TRUE(live.cachedContent());

    // Ours, over a corner of the other program's window, shown after the content was cached.
    const QRect over(other.client.topLeft() + QPoint(5, 5), QSize(30, 20));
    const uint32_t overlay = fixture.showOverrideRedirect(over, kOverlayRed, u"Our overlay"_s);

    const ScreenTopology topology = live.backend->currentTopology().value();
    const WindowInfo* info = nullptr;
    const std::vector<WindowInfo> list = live.backend->windows({});
    for (const WindowInfo& w : list)
        if (w.windowId == other.window)
            info = &w;
    ASSERT_TRUE(info);
    const WindowCaptureTarget target{other.window, topology.bottomLeftFromRootPixels(QRectF(info->frame)), topology.displays().front().id,
                                     info->title, info->ownerName, info->ownerPid, WindowCaptureTargetKind::normal};
    QTemporaryDir dir;

    // With a compositor the window's own pixmap; without one the area of its frame.
    for (const bool compositor : {true, false}) {
        SCOPED_TRACE(compositor ? "alone" : "by its area");
        ASSERT_TRUE(compositor ? server.startCompositor() : server.stopCompositor());
        std::optional<CaptureResult> result;
        live.manager->captureWindow(target,
                                    {.saveDirectory = dir.path(), .format = ImageFormat::png(), .switches = {.excludeOwnApplication = true}},
                                    std::nullopt, [&](CaptureResult r) { result = std::move(r); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
        ASSERT_TRUE(result->isSuccess()) << result->error()->description().toStdString();
        const QImage image = loadedImage(*result->filePath());
        EXPECT_EQ(image.size(), info->frame.size());
        EXPECT_EQ(pixelsOf(image, kOverlayRed), 0) << "our overlay is in the window's image";
        EXPECT_GT(pixelsOf(image, QColor(Qt::yellow)), 0) << "the window itself is";
        EXPECT_TRUE(fixture.isViewable(overlay));
    }
}
