#include "Services/Capture/ScreenCaptureManager.h"

#include "support/CaptureManagerFixture.h"
#include "support/SyntheticTopologies.h"

#include <QPainter>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window of 200x100 root pixels at (300, 200) on the single display.
constexpr QRect kFrame(300, 200, 200, 100);

WindowInfo shownWindow(uint32_t id, QRect frame = kFrame, int layer = WindowLayer::normal)
{
    WindowInfo w;
    w.windowId = id;
    w.frame = frame;
    w.layer = layer;
    w.isOnScreen = true;
    w.ownerPid = 100;
    w.ownerName = u"Editor"_s;
    return w;
}

WindowCaptureTarget targetOf(const ScreenTopology& screens, uint32_t id, WindowCaptureTargetKind kind, QRect frame = kFrame)
{
    return WindowCaptureTarget{id, screens.bottomLeftFromRootPixels(QRectF(frame)), screens.displays().front().id, {}, {}, 100, kind};
}

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

struct WindowCapture : CaptureManagerFixture {
    explicit WindowCapture(double scale = 1.0) : CaptureManagerFixture(SyntheticTopologies::single({1920, 1080}, scale)) {}

    CaptureResult capture(const WindowCaptureTarget& target, std::optional<ImmediateMenuBarPopoverCapture> retained = {},
                          ShareableContentTask prefetched = nullptr)
    {
        std::optional<CaptureResult> result;
        manager->captureWindow(target,
                               {.saveDirectory = folder(), .fileName = u"shot"_s, .format = ImageFormat::png(),
                                .prefetchedContentTask = std::move(prefetched)},
                               std::move(retained), [&](CaptureResult r) { result = std::move(r); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        return result.value_or(CaptureResult::failure(CaptureError::cancelled()));
    }
    int calls(QStringView operation) const
    {
        return int(std::count_if(grabber->calls.begin(), grabber->calls.end(), [&](const auto& c) { return c.operation == operation; }));
    }
    int logged(const QString& text) { return int(log.lines().filter(text).size()); }
    static QImage saved(const CaptureResult& result)
    {
        return result.filePath() ? QImage(*result.filePath()).convertToFormat(QImage::Format_ARGB32) : QImage();
    }
};


} // namespace

TEST(WindowCapture, ShareableWindowIsCapturedAloneAndTrimmed)
{
    WindowCapture f;
    f.make();
    // The window's pixmap with a transparent margin of 2 pixels on its right and bottom edges.
    QImage pixmap = solid(kFrame.size(), Qt::transparent);
    QPainter(&pixmap).fillRect(QRect(0, 0, 198, 98), Qt::red);
    f.grabber->windowImages.insert(7, pixmap);
    f.windows->all = {shownWindow(7, kFrame, WindowLayer::popUpMenu)};
    QSignalSpy capturing(f.manager.get(), &ScreenCaptureManager::isCapturingChanged);

    // Listed in the shareable content: captured alone, even for a popover with a retained grab.
    const ImmediateMenuBarPopoverCapture retained{targetOf(f.grabber->topology, 7, WindowCaptureTargetKind::menuBarPopover),
                                                  solid({10, 10}, Qt::blue), 1};
    const CaptureResult result = f.capture(targetOf(f.grabber->topology, 7, WindowCaptureTargetKind::menuBarPopover), retained);
    ASSERT_TRUE(result.isSuccess()) << result.error()->description().toStdString();
    const QImage image = WindowCapture::saved(result);
    ASSERT_EQ(image.size(), QSize(198, 98));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(197, 97), QColor(Qt::red));
    EXPECT_EQ(f.calls(u"window"), 1);
    EXPECT_EQ(f.calls(u"displays") + f.calls(u"area"), 0);
    EXPECT_EQ(capturing.size(), 2);
    EXPECT_FALSE(f.manager->isCapturing());
    EXPECT_EQ(f.logged(u"Window capture started"_s), 1);
    EXPECT_EQ(f.logged(u"Trimmed transparent window capture fringe"_s), 1);
}

TEST(WindowCapture, PopoversOutsideTheShareableContent)
{
    // With a retained grab: saved as grabbed, without touching the screen.
    {
        WindowCapture f;
        f.make();
        const auto target = targetOf(f.grabber->topology, 9, WindowCaptureTargetKind::menuBarPopover);
        const CaptureResult result = f.capture(target, ImmediateMenuBarPopoverCapture{target, solid({400, 200}, Qt::blue), 2});
        ASSERT_TRUE(result.isSuccess());
        EXPECT_EQ(WindowCapture::saved(result).size(), QSize(400, 200));
        EXPECT_EQ(WindowCapture::saved(result).pixelColor(200, 100), QColor(Qt::blue));
        EXPECT_TRUE(f.grabber->calls.empty());
    }
    // Without: grabbed on its own now, untrimmed.
    {
        WindowCapture f;
        f.make();
        f.grabber->windowImages.insert(9, solid(kFrame.size(), Qt::green));
        const CaptureResult result = f.capture(targetOf(f.grabber->topology, 9, WindowCaptureTargetKind::menuBarPopover));
        ASSERT_TRUE(result.isSuccess());
        EXPECT_EQ(WindowCapture::saved(result).size(), kFrame.size());
        EXPECT_EQ(f.calls(u"window"), 1);
    }
    // Without, and no image of it alone: an area capture of its frame after one entry.
    {
        WindowCapture f;
        f.make();
        f.grabber->windowsAlone = false;
        const CaptureResult result = f.capture(targetOf(f.grabber->topology, 9, WindowCaptureTargetKind::menuBarPopover));
        ASSERT_TRUE(result.isSuccess());
        EXPECT_EQ(WindowCapture::saved(result).size(), kFrame.size());
        EXPECT_EQ(f.calls(u"displays") + f.calls(u"area"), 1);
        EXPECT_EQ(f.logged(u"Menu bar popover Core Graphics capture failed; falling back to area capture"_s), 1);
        EXPECT_FALSE(f.manager->isCapturing());
    }
}

TEST(WindowCapture, FallsBackToTheAreaOfTheFrame)
{
    const struct {
        const char* name;
        bool listed, windowsAlone;
        double scale;
        QSize pixmap;
        QString entry;
    } cases[] = {
        {"missing from the content", false, true, 1, kFrame.size(), u"Window missing from shareable content; falling back to area capture"_s},
        {"no compositor", true, false, 1, kFrame.size(), u"Windows are not captured alone here; falling back to rect capture"_s},
        // 100x50 points at scale 2 come back as 100x50 pixels: ratio 1 is below 1.5.
        {"undersized", true, true, 2, QSize(100, 50), u"Window capture returned an undersized image; falling back to display crop"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowCapture f(c.scale);
        f.make();
        f.grabber->windowsAlone = c.windowsAlone;
        f.grabber->windowImages.insert(7, solid(c.pixmap, Qt::red));
        if (c.listed)
            f.windows->all = {shownWindow(7)};
        const CaptureResult result = f.capture(targetOf(f.grabber->topology, 7, WindowCaptureTargetKind::normal));
        ASSERT_TRUE(result.isSuccess()) << result.error()->description().toStdString();
        // The area capture holds the screen there, not the window's pixmap.
        const QImage image = WindowCapture::saved(result);
        EXPECT_EQ(image.size(), kFrame.size());
        EXPECT_EQ(image.pixelColor(10, 10), f.grabber->fill);
        EXPECT_GE(f.logged(c.entry), 1);
        EXPECT_FALSE(f.manager->isCapturing());
    }
    // Where no window is grabbed alone, every window capture is its area: said once, and no failure.
    {
        WindowCapture f;
        f.make();
        f.grabber->windowsAlone = false;
        f.windows->all = {shownWindow(7)};
        for (int capture = 0; capture < 3; ++capture)
            ASSERT_TRUE(f.capture(targetOf(f.grabber->topology, 7, WindowCaptureTargetKind::normal)).isSuccess());
        EXPECT_EQ(f.calls(u"window"), 0);
        EXPECT_EQ(f.logged(u"Windows are not captured alone here; falling back to rect capture"_s), 1);
        EXPECT_EQ(f.logged(u"Exact window capture failed"_s), 0);
    }
    // An image of exactly 0.75 of the expected density is accepted.
    WindowCapture f(2);
    f.make();
    f.grabber->windowImages.insert(7, solid({150, 75}, Qt::red));
    f.windows->all = {shownWindow(7)};
    const CaptureResult result = f.capture(targetOf(f.grabber->topology, 7, WindowCaptureTargetKind::normal));
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(WindowCapture::saved(result).size(), QSize(150, 75));
}

// A window is captured on its own, whatever covers it: where its frame's area stands in (as an
// active-window capture asks, with our own windows not left out), ours over it are left out of
// that grab, unless the window is one of ours.
TEST(WindowCapture, WhereItsAreaStandsInOurWindowsOverItAreLeftOut)
{
    const struct {
        const char* name;
        int32_t owner;
        bool listed;
        std::optional<int32_t> hidden;
    } cases[] = {
        {"another program's, not grabbed alone", 100, true, 4242},
        {"another program's, missing from the content", 100, false, 4242},
        {"one of ours", 4242, true, std::nullopt},
        {"nobody's known", 0, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowCapture f;
        f.make();
        f.grabber->windowsAlone = false;
        if (c.listed) {
            WindowInfo window = shownWindow(7);
            window.ownerPid = c.owner;
            f.windows->all = {window};
        }
        WindowCaptureTarget target = targetOf(f.grabber->topology, 7, WindowCaptureTargetKind::normal);
        target.ownerPID = c.owner ? std::optional(c.owner) : std::nullopt;
        const CaptureResult result = f.capture(target);
        ASSERT_TRUE(result.isSuccess()) << result.error()->description().toStdString();
        const auto grab = std::ranges::find_if(f.grabber->calls, [](const auto& call) { return call.operation != u"window"; });
        ASSERT_NE(grab, f.grabber->calls.end());
        EXPECT_EQ(grab->options.hiddenProcess, c.hidden);
    }
}

// A window moved or resized after the content a capture is given was listed is captured where it
// is now: cut from the screen at its frame now where windows are not grabbed alone, and, grabbed
// alone, measured by its size now (a smaller pixmap is then no undersized image).
TEST(WindowCapture, AWindowIsCapturedWhereItIsNowNotWhereItWasListed)
{
    const struct {
        const char* name;
        bool windowsAlone;
        QRect now;
    } cases[] = {
        {"moved, not grabbed alone", false, QRect(1100, 600, 200, 100)},
        // At scale 2 its pixmap of 100x50 pixels is half the density of the 100x50 points it was.
        {"shrunk, grabbed alone", true, QRect(300, 200, 100, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowCapture f(c.windowsAlone ? 2 : 1);
        const DisplayInfo& display = f.grabber->topology.displays().front();
        const QImage screen = positionPattern(display.pixelGeometry.size());
        f.grabber->displayImages.insert(display.id, screen);
        f.grabber->windowsAlone = c.windowsAlone;
        // A window's pixmap is its frame's pixels.
        f.grabber->windowImages.insert(7, solid(c.now.size(), Qt::red));
        f.make();
        f.windows->all = {shownWindow(7)};
        const ShareableContentTask listed = f.manager->fetchShareableContent(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return listed->isFinished(); }, 5000));
        f.windows->all = {shownWindow(7, c.now)};

        const CaptureResult result = f.capture(targetOf(f.grabber->topology, 7, WindowCaptureTargetKind::normal, c.now), {}, listed);
        ASSERT_TRUE(result.isSuccess()) << result.error()->description().toStdString();
        const QImage image = WindowCapture::saved(result).convertToFormat(QImage::Format_RGB32);
        if (c.windowsAlone) {
            EXPECT_EQ(image.size(), c.now.size());
            EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
            EXPECT_EQ(f.calls(u"area") + f.calls(u"displays"), 0) << "taken for an undersized image";
        } else {
            EXPECT_EQ(image, screen.copy(c.now));
        }
    }
}

// Closed after the content was listed: the area where it was picked, not its frame as listed.
TEST(WindowCapture, AWindowClosedSinceItWasListedIsTheAreaWhereItWasPicked)
{
    WindowCapture f;
    const DisplayInfo& display = f.grabber->topology.displays().front();
    const QImage screen = positionPattern(display.pixelGeometry.size());
    f.grabber->displayImages.insert(display.id, screen);
    f.make();
    f.windows->all = {shownWindow(7)};
    const ShareableContentTask listed = f.manager->fetchShareableContent(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed->isFinished(); }, 5000));
    f.windows->all = {shownWindow(8, QRect(40, 40, 100, 100))};

    const QRect picked(1100, 600, 200, 100);
    const CaptureResult result = f.capture(targetOf(f.grabber->topology, 7, WindowCaptureTargetKind::normal, picked), {}, listed);
    ASSERT_TRUE(result.isSuccess()) << result.error()->description().toStdString();
    EXPECT_EQ(WindowCapture::saved(result).convertToFormat(QImage::Format_RGB32), screen.copy(picked));
    EXPECT_EQ(f.logged(u"Window missing from shareable content; falling back to area capture"_s), 1);
    EXPECT_EQ(f.calls(u"window"), 0);
}

TEST(WindowCapture, UnavailableCapturingTouchesNothing)
{
    WindowCapture f;
    f.permission->granted = false;
    f.grabber->failure = ScreenGrabError{ScreenGrabErrorCode::displayUnavailable, u"gone"_s};
    f.make();
    f.windows->all = {shownWindow(7)};
    QSignalSpy capturing(f.manager.get(), &ScreenCaptureManager::isCapturingChanged);
    const CaptureResult result = f.capture(targetOf(f.grabber->topology, 7, WindowCaptureTargetKind::normal));
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(*result.error(), CaptureError::permissionDenied());
    EXPECT_EQ(f.calls(u"window") + f.calls(u"displays") + f.calls(u"area"), 0);
    EXPECT_EQ(capturing.size(), 0);
}
