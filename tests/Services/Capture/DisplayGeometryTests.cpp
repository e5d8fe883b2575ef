#include "Services/Capture/DisplayGeometry.h"
#include "Services/Capture/OneShotCapture.h"

#include "Platform/Core/UserDefaults.h"
#include "Platform/WindowList.h"
#include "support/FakeScreenGrabber.h"
#include "support/SyntheticTopologies.h"

#include <gtest/gtest.h>

#include <QColorSpace>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::string str(const QRectF& r)
{
    return QString(u"(%1, %2, %3 x %4)"_s).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

DisplayInfo displayNamed(const ScreenTopology& topology, const QString& name)
{
    for (const DisplayInfo& d : topology.displays())
        if (d.name == name)
            return d;
    ADD_FAILURE() << "no display " << name.toStdString();
    return {};
}

} // namespace

TEST(DisplayGeometry, PixelLengthsRoundHalfAwayFromZeroAndNeverBelowOne)
{
    const struct { double pixels; int length; } cases[] = {
        {2.5, 3}, {2.4999, 2}, {3024.0, 3024}, {0.5, 1}, {0.0001, 1}, {0, 1}, {-3, 1}, {NAN, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundedPixelLength(c.pixels), c.length) << c.pixels;
}

TEST(DisplayGeometry, DimensionScaleTakesTheLargerUsableRatio)
{
    const struct { int w, h; QRectF frame; std::optional<double> scale; } cases[] = {
        {3024, 1964, {0, 0, 1512, 982}, 2.0},
        {3000, 0, {0, 0, 1500, 0}, 2.0},         // the missing height is ignored
        {0, 0, {0, 0, 1512, 982}, std::nullopt},
        {100, 100, {0, 0, 0, 0}, std::nullopt},
        {1920, 1200, {-1920, 256, 1920, 1080}, 1920.0 / 1920 > 1200.0 / 1080 ? 1.0 : 1200.0 / 1080},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dimensionScale(c.w, c.h, c.frame), c.scale) << c.w << "x" << c.h << " in " << str(c.frame);

    EXPECT_EQ(imageScaleFactor(QImage(3024, 1964, QImage::Format_RGB32), {0, 0, 1512, 982}, 1), 2.0);
    EXPECT_EQ(imageScaleFactor(QImage(), {0, 0, 1512, 982}, 3), 3.0);
    EXPECT_EQ(imageScaleFactor(QImage(), {0, 0, 1512, 982}, 0.5), 1.0);
}

TEST(DisplayGeometry, PixelAlignedRectGrowsOutwardsToWholePixelsThenClips)
{
    const QRectF large(-10000, -10000, 20000, 20000);
    const struct { QRectF rect; double scale; QRectF bounds; QRectF aligned; } cases[] = {
        {{10.3, 5.2, 100.1, 50.0}, 2, large, {10.0, 5.0, 100.5, 50.5}},
        {{10.2, 10.7, 100.3, 50.6}, 2, large, {10.0, 10.5, 100.5, 51.0}},
        {{10.3, 5.2, 100.1, 50.0}, 1, large, {10, 5, 101, 51}},
        {{10.3, 5.2, 100.1, 50.0}, 0, {0, 0, 50, 50}, {10.3, 5.2, 39.7, 44.8}},  // scale 0 only clips
        {{-10.3, -5.2, 5, 5}, 2, large, {-10.5, -5.5, 5.5, 5.5}},                // negative origins floor downwards
        {{90.2, 90.2, 20, 20}, 1, {0, 0, 100, 100}, {90, 90, 10, 10}},
        {{200, 200, 10, 10}, 2, {0, 0, 100, 100}, {}},                           // outside: empty
        // Whole pixels at 1.5 taken to points through a global origin: a rounding error off them.
        {{1280 + 32 / 1.5 - 1280, 1280 + 62 / 1.5 - 1280, 751 / 1.5, 601 / 1.5}, 1.5, large, {32 / 1.5, 62 / 1.5, 751 / 1.5, 601 / 1.5}},
    };
    for (const auto& c : cases) {
        const QRectF got = pixelAlignedRect(c.rect, c.scale, c.bounds);
        if (c.aligned.isEmpty()) {
            EXPECT_TRUE(got.isEmpty()) << str(c.rect) << " -> " << str(got);
            continue;
        }
        EXPECT_NEAR(got.x(), c.aligned.x(), 1e-9) << str(c.rect);
        EXPECT_NEAR(got.y(), c.aligned.y(), 1e-9) << str(c.rect);
        EXPECT_NEAR(got.width(), c.aligned.width(), 1e-9) << str(c.rect);
        EXPECT_NEAR(got.height(), c.aligned.height(), 1e-9) << str(c.rect);
    }
}

TEST(DisplayGeometry, LargestIntersectingFrame)
{
    const std::vector<QRectF> two{{0, 0, 100, 100}, {100, 0, 100, 100}};
    const struct { QRectF rect; std::optional<int> index; } cases[] = {
        {{50, 10, 100, 10}, 0},      // equal overlaps: the first wins
        {{60, 10, 100, 10}, 1},
        {{200, 0, 10, 10}, std::nullopt},  // shares only an edge
        {{-20, 100, 10, 10}, std::nullopt},
        {{10, 10, 10, 10}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(indexOfLargestIntersectingFrame(two, c.rect), c.index) << str(c.rect);
    EXPECT_EQ(indexOfLargestIntersectingFrame({}, {0, 0, 1, 1}), std::nullopt);
}

TEST(DisplayGeometry, DisplaysIntersectingASelection)
{
    const ScreenTopology sides = SyntheticTopologies::sideBySide();
    const uint32_t dp1 = displayNamed(sides, u"DP-1"_s).id, hdmi = displayNamed(sides, u"HDMI-1"_s).id;
    const ScreenTopology left = SyntheticTopologies::leftAndHigher();
    const uint32_t main = displayNamed(left, u"DP-1"_s).id, dp2 = displayNamed(left, u"DP-2"_s).id;
    ASSERT_EQ(displayNamed(left, u"DP-2"_s).frame, QRectF(-1280, 256, 1280, 1024));

    const struct { const ScreenTopology* topology; QRectF rect; std::set<uint32_t> ids; } cases[] = {
        {&sides, {1800, 100, 300, 200}, {dp1, hdmi}},
        {&sides, {100, 100, 300, 200}, {dp1}},
        {&sides, {1920, 100, 300, 200}, {hdmi}},  // touching DP-1's edge is no overlap
        {&sides, {-500, -500, 100, 100}, {}},
        {&left, {-100, 900, 300, 100}, {main, dp2}},
        {&left, {-100, 1100, 50, 50}, {dp2}},
        {&left, {-100, 100, 50, 50}, {}},           // below the left display, beside the main one
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayIDsIntersecting(*c.topology, c.rect), c.ids) << str(c.rect);
    EXPECT_TRUE(displayIDsIntersecting(ScreenTopology(), {0, 0, 10, 10}).empty());
}

TEST(DisplayGeometry, SnapshotScaleFactorRules)
{
    const ScreenTopology mixed = SyntheticTopologies::mixedScale();
    const DisplayInfo panel = displayNamed(mixed, u"eDP-1"_s), external = displayNamed(mixed, u"DP-1"_s);
    DisplayInfo noPixels = external;
    noPixels.pixelGeometry = QRect();
    DisplayInfo lowBacking = noPixels;
    lowBacking.scaleFactor = 0.5;
    DisplayInfo highBacking = noPixels;
    highBacking.scaleFactor = 3;

    DisplayCaptureFilter two{external, {}, 2.0}, nan{external, {}, NAN}, zero{external, {}, 0.0};
    const struct { const char* what; const DisplayInfo* screen; DisplayInfo display; const DisplayCaptureFilter* filter; double scale; } cases[] = {
        {"filter scale wins", &external, external, &two, 2.0},
        {"filter scale wins without sizes", nullptr, noPixels, &two, 2.0},
        {"unusable filter scale: pixels over the screen", &panel, panel, &nan, 2.0},
        {"zero filter scale", &external, external, &zero, 1.0},
        {"pixels over the display's own frame", nullptr, panel, nullptr, 2.0},
        {"nothing usable, no screen", nullptr, noPixels, nullptr, 2.0},
        {"backing below 1", &lowBacking, noPixels, nullptr, 1.0},
        {"backing", &highBacking, noPixels, nullptr, 3.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displaySnapshotScaleFactor(c.screen, c.display, c.filter), c.scale) << c.what;
}

TEST(DisplayGeometry, CaptureColorSpaceNames)
{
    EXPECT_EQ(preferredCaptureColorSpaceName(QColorSpace(QColorSpace::SRgb)), u"sRGB"_s);
    EXPECT_EQ(preferredCaptureColorSpaceName(QColorSpace(QColorSpace::DisplayP3)), u"DisplayP3"_s);
    EXPECT_EQ(preferredCaptureColorSpaceName(QColorSpace(QColorSpace::AdobeRgb)), std::nullopt);  // wide gamut, not P3
    EXPECT_EQ(preferredCaptureColorSpaceName(QColorSpace()), std::nullopt);
    EXPECT_EQ(preferredCaptureColorSpaceName(std::nullopt), std::nullopt);
    EXPECT_EQ(captureColorSpace(u"DisplayP3"_s), QColorSpace(QColorSpace::DisplayP3));
    EXPECT_EQ(captureColorSpace(u"Unknown"_s), std::nullopt);
}

TEST(OneShotCapture, DisplayConfigurationSizeAndShadowSetting)
{
    DisplayInfo screen;
    screen.frame = QRectF(0, 0, 1512, 982);
    UserDefaults defaults({});
    const DisplaySnapshotConfiguration c = makeDisplaySnapshotConfiguration(screen, 2, true, defaults, u"sRGB"_s);
    EXPECT_EQ(c.width, 3024);
    EXPECT_EQ(c.height, 1964);
    EXPECT_TRUE(c.showsCursor);
    EXPECT_EQ(c.colorSpaceName, u"sRGB"_s);
    const DisplaySnapshotConfiguration tiny = makeDisplaySnapshotConfiguration(screen, 0.0001, false, defaults);
    EXPECT_EQ(tiny.width, 1);
    EXPECT_EQ(tiny.height, 1);
    EXPECT_EQ(tiny.colorSpaceName, std::nullopt);

    const struct { std::optional<QVariant> stored; bool ignoresShadows; } cases[] = {
        {std::nullopt, false}, {QVariant(u"no"_s), false}, {QVariant(true), false}, {QVariant(false), true},
    };
    for (const auto& c : cases) {
        UserDefaults settings({});
        if (c.stored)
            settings.set(u"capture.includeWindowShadow"_s, *c.stored);
        EXPECT_EQ(makeDisplaySnapshotConfiguration(screen, 1, false, settings).ignoreShadowsSingleWindow, c.ignoresShadows)
            << (c.stored ? c.stored->toString().toStdString() : "absent");
    }
}

TEST(OneShotCapture, FilterLeavesOutOnlyOurOwnProcess)
{
    DisplayInfo display;
    display.id = 7;
    display.scaleFactor = 2;

    EXPECT_EQ(buildFilter(display, 100, false, false, false).excludedApplication, std::nullopt);
    EXPECT_EQ(buildFilter(display, 100, true, true, false).excludedApplication, std::nullopt) << "desktop switches leave nothing out";
    EXPECT_EQ(buildFilter(display, std::nullopt, true, true, true).excludedApplication, std::nullopt);
    const DisplayCaptureFilter own = buildFilter(display, 100, true, true, true);
    EXPECT_EQ(own.excludedApplication, 100);
    EXPECT_EQ(own.display.id, 7u);
    EXPECT_EQ(own.pointPixelScale, 2.0);
}

TEST(OneShotCapture, OneGrabServesEveryDisplayAtItsConfiguredSize)
{
    FakeScreenGrabber grabber(SyntheticTopologies::sideBySide());
    const DisplayInfo a = grabber.topology.displays()[0], b = grabber.topology.displays()[1];
    grabber.displayImages[a.id] = QImage(1920, 1080, QImage::Format_RGB32);
    grabber.displayImages[a.id].fill(Qt::red);
    DisplayCaptureFilter fa{a, std::nullopt, 1.0}, fb{b, 4242, 1.0};
    DisplaySnapshotConfiguration ca{1920, 1080, false, false, u"DisplayP3"_s}, cb{960, 540, true, false, std::nullopt};

    auto images = captureImages(grabber, {{fa, ca}, {fb, cb}});
    ASSERT_TRUE(images);
    ASSERT_EQ(images->size(), 2u);
    EXPECT_EQ((*images)[0].size(), QSize(1920, 1080));
    EXPECT_EQ((*images)[0].pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ((*images)[0].colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    EXPECT_EQ((*images)[1].size(), QSize(960, 540));
    ASSERT_EQ(grabber.calls.size(), 1u);
    EXPECT_EQ(grabber.calls[0].ids, (std::vector<uint32_t>{a.id, b.id}));
    EXPECT_TRUE(grabber.calls[0].options.showCursor);
    EXPECT_EQ(grabber.calls[0].options.hiddenProcess, 4242) << "one display leaving our windows out hides them for the grab";
    EXPECT_TRUE(grabber.calls[0].options.hiddenWindows.empty());

    grabber.failingDisplays.insert(b.id);
    auto failed = captureImage(grabber, fb, cb);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().code, ScreenGrabErrorCode::grabFailed);
}
