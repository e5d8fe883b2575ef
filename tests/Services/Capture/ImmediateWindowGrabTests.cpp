#include "Services/Capture/ScreenCaptureManager.h"

#include "Services/Capture/ImmediateQuickLookCapture.h"
#include "Services/Capture/WindowCaptureImagePath.h"
#include "Services/Capture/WindowCaptureResolution.h"
#include "Services/Capture/WindowCaptureSelectionPolicy.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "support/FakeScreenGrabber.h"
#include "support/FakeWindowList.h"
#include "support/SyntheticTopologies.h"
#include "support/TestLogger.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int32_t kOwnProcessId = 4242;

using SyntheticTopologies::withTopPanel;

WindowInfo popUpWindow(uint32_t id, QRect rootFrame, int layer = WindowLayer::popUpMenu, QString owner = u"Tray"_s, int32_t pid = 100)
{
    return fakeWindow(id, rootFrame, layer, owner, pid);
}

struct Grabs {
    std::shared_ptr<FakeScreenGrabber> grabber;
    std::shared_ptr<FakeWindowList> windows = std::make_shared<FakeWindowList>();
    std::shared_ptr<FakeScreenCapturePermission> permission = std::make_shared<FakeScreenCapturePermission>();
    TestLogger log;
    std::unique_ptr<WindowSelectionQueryService> service;

    explicit Grabs(ScreenTopology screens = withTopPanel()) : grabber(std::make_shared<FakeScreenGrabber>(std::move(screens)))
    {
        WindowSelectionQueryService::Options o;
        o.windows = windows;
        o.topology = grabber;
        o.grabber = grabber;
        o.permission = permission;
        o.ownProcessId = kOwnProcessId;
        o.logger = &log.logger();
        service = std::make_unique<WindowSelectionQueryService>(o);
    }
    int displayGrabs() const
    {
        return int(std::count_if(grabber->calls.begin(), grabber->calls.end(), [](const auto& c) { return c.operation == u"displays"; }));
    }
    // The display shows `colour` over the root pixels `where`, dark grey elsewhere.
    void paint(QRect where, QColor colour)
    {
        const DisplayInfo& d = grabber->topology.displays().front();
        QImage image = grabber->imageOf(d);
        QPainter(&image).fillRect(where, colour);
        grabber->displayImages.insert(d.id, image);
    }
};

QImage filledImage(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace

TEST(WindowCaptureImagePath, FirstRuleThatApplies)
{
    using K = WindowCaptureTargetKind;
    using P = WindowCaptureImagePath;
    const struct {
        K kind;
        bool shareable, retained;
        P path;
    } cases[] = {
        {K::menuBarPopover, true, true, P::shareableWindow}, {K::normal, true, false, P::shareableWindow},
        {K::menuBarPopover, false, true, P::retainedMenuBarPopover}, {K::menuBarPopover, false, false, P::liveMenuBarPopover},
        {K::normal, false, false, P::areaFallback},         {K::normal, false, true, P::areaFallback},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowCaptureImagePaths::resolve(c.kind, c.shareable, c.retained), c.path) << int(c.kind) << c.shareable << c.retained;
}

TEST(WindowCaptureResolution, ScaleFactorAndSizes)
{
    const double nan = std::nan("");
    const struct {
        std::optional<double> display;
        double filter, fallback, scale;
    } scales[] = {
        {2.0, 3.0, 1.0, 2.0}, {0.5, 3.0, 1.0, 0.5}, {0.0, 3.0, 1.0, 3.0}, {nan, 1.5, 1.0, 1.5},
        {std::nullopt, 0.0, 0.5, 1.0}, {std::nullopt, nan, 2.0, 2.0},
    };
    for (const auto& c : scales)
        EXPECT_DOUBLE_EQ(WindowCaptureResolution::scaleFactor(c.display, c.filter, c.fallback), c.scale) << c.filter << " " << c.fallback;

    EXPECT_EQ(WindowCaptureResolution::expectedPixelSize({0.2, 100.25}, 2), QSizeF(1, 201));
    EXPECT_EQ(WindowCaptureResolution::expectedPixelSize({1000, 600}, 1.5), QSizeF(1500, 900));

    EXPECT_EQ(WindowCaptureResolution::actualScaleFactor({2000, 900}, {1000, 600}), 1.5);
    EXPECT_EQ(WindowCaptureResolution::actualScaleFactor({0, 900}, {1000, 600}), std::nullopt);
    EXPECT_EQ(WindowCaptureResolution::actualScaleFactor({100, 90}, {0, 600}), std::nullopt);

    const struct {
        QSizeF pixels, logical;
        double expected;
        bool undersized;
    } checks[] = {
        {{1000, 800}, {1000, 800}, 2, true},  {{1000, 800}, {1000, 800}, 1.3, false}, {{1000, 600}, {1000, 600}, 2, true},
        {{1500, 900}, {1000, 600}, 2, false}, {{10, 10}, {0, 10}, 2, false},          {{10, 10}, {10, 10}, 0, false},
        {{10, 10}, {10, 10}, nan, false},
    };
    for (const auto& c : checks)
        EXPECT_EQ(WindowCaptureResolution::isUndersized(c.pixels, c.logical, c.expected), c.undersized)
            << c.pixels.width() << "x" << c.pixels.height() << " at " << c.expected;
}

TEST(WindowCaptureSelectionPolicy, DisplaySnapshotCropRect)
{
    const QRectF display(0, 0, 960, 540);
    const struct {
        QRectF frame, displayFrame;
        int width, height;
        std::optional<QRectF> crop;
    } cases[] = {
        // Bottom-left points to top-down pixels at scale 2.
        {{100, 440, 200, 100}, display, 1920, 1080, QRectF(200, 0, 400, 200)},
        {{0, 0, 10, 10}, display, 1920, 1080, QRectF(0, 1060, 20, 20)},
        // Partly off the display: clipped to it.
        {{900, 500, 200, 100}, display, 1920, 1080, QRectF(1800, 0, 120, 80)},
        // Fractional points grow to whole pixels.
        {{10.25, 10.25, 10, 10}, display, 960, 540, QRectF(10, 519, 10, 10)},
        // A display away from the origin.
        {{-1270, 210, 10, 10}, QRectF(-1280, 200, 1280, 1024), 1280, 1024, QRectF(10, 1004, 10, 10)},
        {{2000, 0, 10, 10}, display, 1920, 1080, std::nullopt},
        {{0, 0, 10, 10}, QRectF(0, 0, 0, 540), 1920, 1080, std::nullopt},
        {{0, 0, 10, 10}, display, 0, 1080, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowCaptureSelectionPolicy::displaySnapshotCropRect(c.frame, c.displayFrame, c.width, c.height), c.crop)
            << c.frame.x() << "," << c.frame.y();
}

TEST(WindowCaptureSelectionPolicy, CornerMaskRadiusAndRetainedVisibility)
{
    // 12 points at scale 2 is 24 pixels: a pixel 20 in from both edges of a corner is cut away.
    const auto large = WindowCaptureSelectionPolicy::alphaMaskedMenuBarPopoverImage(filledImage({800, 600}, Qt::red), 12, 2);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->size(), QSize(800, 600));
    EXPECT_EQ(qAlpha(large->pixel(3, 3)), 0);
    EXPECT_EQ(qAlpha(large->pixel(796, 596)), 0);
    EXPECT_EQ(large->pixelColor(400, 300), QColor(Qt::red));
    EXPECT_EQ(large->pixelColor(24, 0).alpha(), 255);

    // The radius is at most half the smaller side: 10 pixels here, so (12, 1) is inside.
    const auto thin = WindowCaptureSelectionPolicy::alphaMaskedMenuBarPopoverImage(filledImage({100, 20}, Qt::red), 12, 2);
    ASSERT_TRUE(thin);
    EXPECT_EQ(qAlpha(thin->pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(thin->pixel(12, 1)), 255);

    // At scale 1 or below the radius is taken as pixels.
    const auto flat = WindowCaptureSelectionPolicy::alphaMaskedMenuBarPopoverImage(filledImage({100, 100}, Qt::red), 12, 0.5);
    ASSERT_TRUE(flat);
    EXPECT_EQ(qAlpha(flat->pixel(14, 0)), 255);
    EXPECT_EQ(qAlpha(flat->pixel(1, 1)), 0);

    EXPECT_FALSE(WindowCaptureSelectionPolicy::alphaMaskedMenuBarPopoverImage(QImage(), 12, 2));

    EXPECT_TRUE(WindowCaptureSelectionPolicy::shouldShowRetainedMenuBarPopover(false));
    EXPECT_FALSE(WindowCaptureSelectionPolicy::shouldShowRetainedMenuBarPopover(true));
}

TEST(ImmediateMenuBarPopoverCapture, GrabsOpenPopoversFromOneDisplayImage)
{
    Grabs g;
    g.paint(QRect(1500, 30, 400, 300), Qt::red);
    g.windows->all = {
        popUpWindow(1, QRect(1500, 30, 400, 300)),                                   // popover
        popUpWindow(2, QRect(100, 30, 200, 100)),                                    // second popover, same display
        popUpWindow(3, QRect(600, 30, 200, 100), WindowLayer::popUpMenu, u"plasmashell"_s),  // the desktop's own panel
        popUpWindow(4, QRect(900, 50, 200, 100)),                                    // 20 points below the panel
        popUpWindow(5, QRect(1200, 30, 200, 100), WindowLayer::normal),              // ordinary window
        popUpWindow(6, QRect(300, 30, 30, 100)),                                     // too narrow
        popUpWindow(7, QRect(700, 30, 200, 100), WindowLayer::dock, u"Panel"_s),     // a dock
    };
    const auto grabs = g.service->captureImmediateMenuBarPopoverCaptures(false);
    ASSERT_EQ(grabs.size(), 2u);
    EXPECT_EQ(g.displayGrabs(), 1);

    const ImmediateMenuBarPopoverCapture& first = grabs[0];
    EXPECT_EQ(first.target.windowID, 1u);
    EXPECT_EQ(first.target.kind, WindowCaptureTargetKind::menuBarPopover);
    EXPECT_EQ(first.target.frame, QRectF(1500, 750, 400, 300));
    EXPECT_EQ(first.target.displayID, g.grabber->topology.displays().front().id);
    EXPECT_EQ(first.target.title, u"Window 1"_s);
    EXPECT_EQ(first.target.bundleIdentifier, u"Tray"_s);
    EXPECT_EQ(first.target.ownerPID, 100);
    EXPECT_EQ(first.scaleFactor, 1.0);
    ASSERT_EQ(first.image.size(), QSize(400, 300));
    EXPECT_EQ(first.image.pixelColor(200, 150), QColor(Qt::red));
    EXPECT_EQ(qAlpha(first.image.pixel(0, 0)), 0);
    EXPECT_EQ(grabs[1].target.windowID, 2u);
}

TEST(ImmediateMenuBarPopoverCapture, ScaleClippingOwnWindowsAndPermission)
{
    // 400x300 points at scale 2: an 800x600-pixel image.
    {
        Grabs g(withTopPanel(2.0));
        g.windows->all = {popUpWindow(1, QRect(1000, 30, 800, 600))};
        const auto grabs = g.service->captureImmediateMenuBarPopoverCaptures(false);
        ASSERT_EQ(grabs.size(), 1u);
        EXPECT_EQ(grabs[0].image.size(), QSize(800, 600));
        EXPECT_EQ(grabs[0].scaleFactor, 2.0);
        EXPECT_EQ(grabs[0].target.frame.size(), QSizeF(400, 300));
    }
    // Partly off the display: the image is cut to the display, the target keeps the whole frame
    // and the scale is measured against it.
    {
        Grabs g;
        g.windows->all = {popUpWindow(1, QRect(1800, 30, 400, 300))};
        const auto grabs = g.service->captureImmediateMenuBarPopoverCaptures(false);
        ASSERT_EQ(grabs.size(), 1u);
        EXPECT_EQ(grabs[0].target.frame, QRectF(1800, 750, 400, 300));
        EXPECT_EQ(grabs[0].image.size(), QSize(120, 300));
        EXPECT_EQ(grabs[0].scaleFactor, 1.0);
    }
    // This program's popovers are left out when asked.
    {
        Grabs g;
        g.windows->all = {popUpWindow(1, QRect(1500, 30, 400, 300), WindowLayer::popUpMenu, u"Tray"_s, kOwnProcessId),
                          popUpWindow(2, QRect(100, 30, 200, 100))};
        const auto grabs = g.service->captureImmediateMenuBarPopoverCaptures(true);
        ASSERT_EQ(grabs.size(), 1u);
        EXPECT_EQ(grabs[0].target.windowID, 2u);
    }
    // Without permission nothing is grabbed and no display is imaged.
    {
        Grabs g;
        g.permission->granted = false;
        g.windows->all = {popUpWindow(1, QRect(1500, 30, 400, 300)),
                          popUpWindow(2, QRect(1500, 30, 400, 300), WindowLayer::normal, u"quicklookd"_s)};
        EXPECT_TRUE(g.service->captureImmediateMenuBarPopoverCaptures(false).empty());
        EXPECT_TRUE(g.service->captureImmediateQuickLookCaptures().empty());
        EXPECT_EQ(g.displayGrabs(), 0);
    }
    // A display image that cannot be made skips the window, not the call.
    {
        Grabs g;
        g.grabber->failure = ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"refused"_s};
        g.windows->all = {popUpWindow(1, QRect(1500, 30, 400, 300))};
        EXPECT_TRUE(g.service->captureImmediateMenuBarPopoverCaptures(false).empty());
    }
}

TEST(ImmediateQuickLookCapture, WhichWindowsAreRetained)
{
    using Raw = WindowSelectionQueryService::RawWindowInfo;
    const auto raw = [](std::optional<QString> owner, bool onScreen = true, double alpha = 1, QRectF bounds = {0, 0, 400, 300}) {
        Raw r;
        r.windowID = 1;
        r.layer = 0;
        r.quartzBounds = bounds;
        r.alpha = alpha;
        r.isOnScreen = onScreen;
        r.ownerPID = 7;
        r.ownerName = owner;
        return r;
    };
    const struct {
        Raw window;
        bool retained;
    } cases[] = {
        {raw(u"QuickLookUIService"_s), true},
        {raw(u"com.apple.quicklook.quicklookuiservice"_s), true},
        {raw(u"my-QUICKLOOK-viewer"_s), true},
        {raw(u"Firefox"_s), false},
        {raw(std::nullopt), false},
        {raw(u"quicklook"_s, false), false},
        {raw(u"quicklook"_s, true, 0), false},
        {raw(u"quicklook"_s, true, 1, {0, 0, 32, 300}), false},
        {raw(u"quicklook"_s, true, 1, {0, 0, 400, 32}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowSelectionQueryService::shouldRetainQuickLookWindow(c.window), c.retained)
            << c.window.ownerName.value_or(u"-"_s).toStdString() << " " << c.window.isOnScreen;
}

TEST(ImmediateQuickLookCapture, GrabsPreviewWindowsClippedToTheirDisplay)
{
    Grabs g;
    g.paint(QRect(1700, 500, 220, 300), Qt::green);
    g.windows->all = {
        popUpWindow(1, QRect(1700, 500, 400, 300), WindowLayer::normal, u"QuickLookUIService"_s),
        popUpWindow(2, QRect(100, 100, 400, 300), WindowLayer::normal, u"Editor"_s),
        popUpWindow(3, QRect(100, 100, 400, 300), WindowLayer::normal, u"quicklook"_s),
    };
    g.windows->all[2].isOnScreen = false;
    const auto grabs = g.service->captureImmediateQuickLookCaptures();
    ASSERT_EQ(grabs.size(), 1u);
    EXPECT_EQ(grabs[0].windowID, 1u);
    EXPECT_EQ(grabs[0].displayID, g.grabber->topology.displays().front().id);
    EXPECT_EQ(grabs[0].frame, QRectF(1700, 280, 220, 300));
    EXPECT_EQ(grabs[0].image.size(), QSize(220, 300));
    EXPECT_EQ(grabs[0].image.pixelColor(110, 150), QColor(Qt::green));
    EXPECT_EQ(grabs[0].scaleFactor, 1.0);
}

TEST(ImmediateQuickLookCapture, CompositingIntoDisplayImages)
{
    QImage base(200, 100, QImage::Format_RGB32);
    base.fill(Qt::black);
    const QRectF screen(0, 0, 100, 50);  // scale 2
    const auto capture = [](QRectF frame, QColor colour, uint32_t display = 1) {
        return ImmediateQuickLookCapture{1, display, frame, filledImage({8, 8}, colour), 2};
    };

    // Nothing to paint, or nothing to paint into: the same image.
    EXPECT_EQ(ScreenCaptureManager::imageByCompositingQuickLookWindows(base, screen, {}).cacheKey(), base.cacheKey());
    EXPECT_EQ(ScreenCaptureManager::imageByCompositingQuickLookWindows(base, QRectF(0, 0, 0, 50), {capture({10, 10, 20, 10}, Qt::red)})
                  .cacheKey(),
              base.cacheKey());

    // Bottom-left frames land on top-down rows; later captures paint over earlier ones; a capture
    // wholly off the screen is skipped.
    const QImage out = ScreenCaptureManager::imageByCompositingQuickLookWindows(
        base, screen, {capture({10, 10, 20, 10}, Qt::red), capture({20, 10, 20, 10}, Qt::green), capture({500, 0, 10, 10}, Qt::blue)});
    ASSERT_EQ(out.size(), base.size());
    EXPECT_EQ(out.pixelColor(25, 65), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(45, 65), QColor(Qt::green));
    EXPECT_EQ(out.pixelColor(25, 45), QColor(Qt::black));
    EXPECT_EQ(out.pixelColor(25, 85), QColor(Qt::black));

    // Beyond the screen's edge: the whole capture is drawn into the part on the screen.
    QImage halves(8, 8, QImage::Format_ARGB32_Premultiplied);
    halves.fill(Qt::red);
    QPainter(&halves).fillRect(QRect(4, 0, 4, 8), Qt::green);
    const QImage edge = ScreenCaptureManager::imageByCompositingQuickLookWindows(
        base, screen, {ImmediateQuickLookCapture{1, 1, QRectF(90, 0, 20, 10), halves, 2}});
    EXPECT_EQ(edge.pixelColor(182, 95), QColor(Qt::red));
    EXPECT_EQ(edge.pixelColor(198, 95), QColor(Qt::green));

    // The painter paints each display's own grabs only.
    const ImmediateWindowPainter painter = ScreenCaptureManager::quickLookPainter({capture({10, 10, 20, 10}, Qt::red, 7)});
    ASSERT_TRUE(painter);
    EXPECT_EQ(painter(7, base, screen).pixelColor(25, 65), QColor(Qt::red));
    EXPECT_EQ(painter(8, base, screen).pixelColor(25, 65), QColor(Qt::black));
    EXPECT_FALSE(ScreenCaptureManager::quickLookPainter({}));
}
