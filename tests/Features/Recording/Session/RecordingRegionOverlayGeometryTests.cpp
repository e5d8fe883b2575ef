#include "Features/Recording/Session/RecordingRegionOverlayGeometry.h"
#include "Features/Recording/Session/RecordingRegionOverlayGesture.h"
#include "Features/Recording/Session/RecordingRegionOverlayScreenSpace.h"

#include <gtest/gtest.h>

#include <QFont>

using namespace Qt::StringLiterals;
namespace Geo = RecordingRegionOverlayGeometry;
using H = RecordingResizeHandle;
using Kind = RecordingRegionOverlayReport::Kind;

namespace {

const char* name(std::optional<H> h)
{
    if (!h)
        return "none";
    static const char* names[] = {"topLeft", "top", "topRight", "left", "right", "bottomLeft", "bottom", "bottomRight"};
    return names[static_cast<int>(*h)];
}

}  // namespace

TEST(RecordingRegionOverlayGeometry, HandleHitsPickTheFirstSquareInTestOrder)
{
    const QRectF area(100, 100, 200, 100);  // view points, y up: top edge at y 200
    const QRectF narrow(100, 100, 20, 100);
    const struct {
        QRectF area;
        QPointF point;
        std::optional<H> expected;
        const char* why;
    } cases[] = {
        {area, {100, 200}, H::topLeft, "the top-left corner (top is the larger y)"},
        {area, {300, 100}, H::bottomRight, "the bottom-right corner"},
        {area, {200, 200}, H::top, "the middle of the upper edge"},
        {area, {200, 100}, H::bottom, "the middle of the lower edge"},
        {area, {100, 150}, H::left, "the middle of the left edge"},
        {area, {300, 150}, H::right, "the middle of the right edge"},
        {area, {88, 188}, H::topLeft, "the square's near corner is inside"},
        {area, {112, 212}, std::nullopt, "the square's far edges are outside"},
        {area, {111.9, 211.9}, H::topLeft, "just inside the far edges"},
        {area, {150, 150}, std::nullopt, "inside the area, away from the handles"},
        {area, {150, 200}, std::nullopt, "on the top edge between the handles"},
        {area, {40, 40}, std::nullopt, "far outside"},
        // 20 points wide: every square of the top edge overlaps; the corners come first.
        {narrow, {110, 200}, H::topLeft, "overlap of topLeft, top and topRight"},
        {narrow, {111, 195}, H::topLeft, "in topLeft's and topRight's squares: topLeft first"},
        {narrow, {125, 195}, H::topRight, "beyond topLeft's square"},
        {narrow, {110, 100}, H::bottomLeft, "overlap at the bottom"},
        {narrow, {110, 150}, H::left, "left before right in the middle"},
        {narrow, {125, 150}, H::right, "only right's square"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(name(Geo::handleAt(c.point, c.area)), name(c.expected)) << c.why;
}

TEST(RecordingRegionOverlayGeometry, ResizeFollowsTheHandleAndKeepsTheOppositeEdgeAtTheMinimum)
{
    const QRectF start(100, 100, 200, 100);  // maxX 300, maxY 200
    const struct {
        H handle;
        QPointF delta;
        QRectF expected;
        const char* why;
    } cases[] = {
        {H::topLeft, {-10, 20}, {90, 100, 210, 120}, "top-left grows left and up"},
        {H::top, {30, 20}, {100, 100, 200, 120}, "top ignores dx"},
        {H::topRight, {10, -20}, {100, 100, 210, 80}, "top-right"},
        {H::left, {-10, 40}, {90, 100, 210, 100}, "left ignores dy"},
        {H::right, {25, 40}, {100, 100, 225, 100}, "right"},
        {H::bottomLeft, {10, 10}, {110, 110, 190, 90}, "bottom-left moves the origin"},
        {H::bottom, {5, -15}, {100, 85, 200, 115}, "bottom down grows"},
        {H::bottomRight, {10, 10}, {100, 110, 210, 90}, "bottom-right"},
        // Past the opposite edge: 50 wide, the right edge where it was.
        {H::left, {400, 0}, {250, 100, 50, 100}, "left dragged past the right edge"},
        {H::topLeft, {190, -90}, {250, 100, 50, 50}, "top-left collapsed both ways: only x moves"},
        {H::right, {-180, 0}, {100, 100, 50, 100}, "right collapsed: the left edge stays"},
        {H::bottom, {0, 95}, {100, 150, 200, 50}, "bottom collapsed: the top edge stays"},
        {H::bottomRight, {-200, 200}, {100, 150, 50, 50}, "bottom-right collapsed"},
        {H::top, {0, -60}, {100, 100, 200, 50}, "top collapsed: the bottom edge stays"},
        {H::bottomLeft, {0, 0}, {100, 100, 200, 100}, "no movement"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Geo::calculateResizedRect(c.handle, start, c.delta), c.expected) << c.why;
}

TEST(RecordingRegionOverlayGeometry, ClampsKeepAreasOnTheDesktop)
{
    const QRectF desktop(-1280, 0, 3200, 1080);
    const struct {
        QRectF rect;
        QRectF resized;
        QRectF moved;
        const char* why;
    } cases[] = {
        {{0, 0, 400, 300}, {0, 0, 400, 300}, {0, 0, 400, 300}, "inside: unchanged"},
        {{-1300, 100, 400, 300}, {-1280, 100, 380, 300}, {-1280, 100, 400, 300}, "past the left edge: trimmed / stopped"},
        {{100, -40, 400, 300}, {100, 0, 400, 260}, {100, 0, 400, 300}, "past the bottom edge"},
        {{1800, 900, 300, 300}, {1800, 900, 120, 180}, {1620, 780, 300, 300}, "past the right and top edges"},
        {{1900, 1060, 300, 300}, {1900, 1060, 50, 50}, {1620, 780, 300, 300}, "trimmed below 50: raised to 50 again"},
        {{-1300, -20, 30, 40}, {-1280, 0, 50, 50}, {-1280, 0, 30, 40}, "a small area at the corner"},
        {{-2000, -500, 4000, 2000}, {-1280, 0, 3200, 1080}, {-1280, 0, 4000, 2000}, "larger than the desktop: pinned to its minimum"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Geo::clampResizedRectToDesktop(c.rect, desktop), c.resized) << c.why;
        EXPECT_EQ(Geo::clampRectToDesktop(c.rect, desktop), c.moved) << c.why;
    }
    EXPECT_EQ(Geo::unifiedDesktopFrame({QRectF(0, 0, 1920, 1080), QRectF(-1280, 200, 1280, 1024)}), QRectF(-1280, 0, 3200, 1224));
    EXPECT_EQ(Geo::unifiedDesktopFrame({QRectF(0, 0, 1920, 1080)}), QRectF(0, 0, 1920, 1080));
    EXPECT_TRUE(Geo::unifiedDesktopFrame({}).isNull());
}

TEST(RecordingRegionOverlayGeometry, BadgeSitsAboveTheAreaInsideTheView)
{
    const QRectF bounds(0, 0, 1920, 1080);
    const double text = 70.2;  // 71 + 16 = 87 wide
    const struct {
        QRectF area;
        QSizeF size;
        QRectF bounds;
        std::optional<QRectF> frame;
        const char* why;
    } cases[] = {
        {{100, 100, 400, 300}, {400, 300}, bounds, QRectF(100, 406, 87, 24), "6 points above the top edge"},
        {{100, 100, 400, 950}, {400, 950}, bounds, QRectF(100, 1056, 87, 24), "30 below the top: still above, touching the top"},
        {{100, 100, 400, 951}, {400, 951}, bounds, QRectF(100, 1021, 87, 24), "29 below the top: inside the top edge"},
        {{100, 100, 400, 960}, {400, 960}, bounds, QRectF(100, 1030, 87, 24), "the badge's top 6 below the area's top"},
        {{1880, 100, 400, 300}, {400, 300}, bounds, QRectF(1833, 406, 87, 24), "pushed left into the view"},
        {{-200, 100, 400, 300}, {400, 300}, bounds, QRectF(0, 406, 87, 24), "pushed right into the view"},
        // An area across two displays side by side: each view has its own badge.
        {{1700, 100, 400, 300}, {400, 300}, bounds, QRectF(1700, 406, 87, 24), "left display: at the area's left edge"},
        {{-220, 100, 400, 300}, {400, 300}, bounds, QRectF(0, 406, 87, 24), "right display: at the display's left edge"},
        {{100, 100, 0.5, 300}, {0.5, 300}, bounds, std::nullopt, "under 1 point wide"},
        {{100, 100, 300, 0.9}, {300, 0.9}, bounds, std::nullopt, "under 1 point high"},
        {{100, 100, 1, 1}, {1, 1}, bounds, QRectF(100, 107, 87, 24), "1 point is enough"},
    };
    for (const auto& c : cases) {
        const auto badge = Geo::badgeLayout(c.area, c.size, text, c.bounds);
        ASSERT_EQ(badge.has_value(), c.frame.has_value()) << c.why;
        if (badge)
            EXPECT_EQ(badge->frame, *c.frame) << c.why;
    }
    EXPECT_EQ(Geo::badgeLayout(QRectF(0, 0, 1919.5, 1080.4), QSizeF(1919.5, 1080.4), 10, bounds)->text, u"1920 * 1080"_s);
    // The measured form: its width is the font's measure of that text, rounded up, plus 16.
    const auto measured = Geo::badgeLayout(QRectF(10, 10, 640, 480), QSizeF(640, 480), bounds, QFont());
    ASSERT_TRUE(measured);
    EXPECT_EQ(measured->text, u"640 * 480"_s);
    EXPECT_GT(measured->frame.width(), 16);
}

TEST(RecordingRegionOverlayGeometry, ChromeRects)
{
    const QRectF area(100, 100, 200, 100);
    EXPECT_EQ(Geo::chromeRect(area), QRectF(89.5, 89.5, 221, 121));
    EXPECT_EQ(Geo::borderRect(area), QRectF(99.5, 99.5, 201, 101));
    const RecordingRegionBadgeLayout badge{QRectF(100, 206, 80, 24), u"200 * 100"_s};
    EXPECT_EQ(Geo::chromeDirtyRect(area, badge), QRectF(89.5, 89.5, 221, 142.5));
    EXPECT_EQ(Geo::chromeDirtyRect(area, std::nullopt), Geo::chromeRect(area));
    const auto centres = Geo::handleCentres(QRectF(0, 0, 10, 20));
    const std::array<QPointF, 8> expected{QPointF(0, 20), QPointF(5, 20), QPointF(10, 20), QPointF(0, 10),
                                          QPointF(10, 10), QPointF(0, 0),  QPointF(5, 0),   QPointF(10, 0)};
    EXPECT_EQ(centres, expected);
}

TEST(RecordingRegionOverlayGeometry, DiagonalCursorsAreMirrorImages)
{
    const QImage nwse = Geo::diagonalResizeCursorImage(true, 1);
    const QImage nesw = Geo::diagonalResizeCursorImage(false, 1);
    ASSERT_EQ(nwse.size(), QSize(16, 16));
    // The shaft runs through the centre; the tips lie on the named diagonal (image rows run down).
    EXPECT_GT(qAlpha(nwse.pixel(8, 8)), 200);
    EXPECT_GT(qAlpha(nwse.pixel(4, 4)), 100);
    EXPECT_EQ(qAlpha(nwse.pixel(12, 4)), 0);
    const QImage mirrored = nesw.mirrored(true, false);
    int worst = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            worst = std::max(worst, std::abs(qAlpha(mirrored.pixel(x, y)) - qAlpha(nwse.pixel(x, y))));
    EXPECT_LE(worst, 16);
}

namespace {

struct GestureStep {
    enum { press, drag, release } what;
    QPointF pointer;  // global points
};

std::vector<RecordingRegionOverlayReport> play(RecordingRegionOverlayGesture& gesture, const QRectF& area, const QPointF& windowOrigin,
                                               const std::vector<GestureStep>& steps, const QRectF& desktop)
{
    std::vector<RecordingRegionOverlayReport> reports;
    for (const GestureStep& step : steps) {
        switch (step.what) {
        case GestureStep::press: gesture.begin(step.pointer - windowOrigin, step.pointer, area, windowOrigin); break;
        case GestureStep::drag:
            if (auto r = gesture.drag(step.pointer, desktop))
                reports.push_back(*r);
            break;
        case GestureStep::release:
            for (const auto& r : gesture.end())
                reports.push_back(r);
            break;
        }
    }
    return reports;
}

}  // namespace

TEST(RecordingRegionOverlayGesture, GesturesProposeAreasAndFinishOnce)
{
    // Two displays side by side; the area on the left one, its top-left handle at (100, 500).
    const QRectF desktop(0, 0, 3840, 1080);
    const QRectF area(100, 200, 400, 300);
    const QPointF leftOrigin(0, 0), rightOrigin(1920, 0);
    using S = GestureStep;
    const struct {
        const char* why;
        QPointF origin;
        std::vector<GestureStep> steps;
        std::vector<RecordingRegionOverlayReport> expected;
        RecordingRegionOverlayGesture::Phase phase;
    } cases[] = {
        {"a move inside the area, across onto the right display",
         leftOrigin,
         {{S::press, {300, 300}}, {S::drag, {1000, 350}}, {S::drag, {2100, 400}}, {S::release, {2100, 400}}},
         {{Kind::moved, {800, 250, 400, 300}}, {Kind::moved, {1900, 300, 400, 300}}, {Kind::finishedMoving, {}}},
         RecordingRegionOverlayGesture::Phase::moving},
        {"a move against the desktop's edge stops there with its size",
         leftOrigin,
         {{S::press, {300, 300}}, {S::drag, {4000, -500}}, {S::release, {}}},
         {{Kind::moved, {3440, 0, 400, 300}}, {Kind::finishedMoving, {}}},
         RecordingRegionOverlayGesture::Phase::moving},
        {"a resize by the top-left handle, trimmed at the desktop",
         leftOrigin,
         {{S::press, {105, 495}}, {S::drag, {55, 545}}, {S::drag, {-95, 2000}}, {S::release, {}}},
         {{Kind::resized, {50, 200, 450, 350}}, {Kind::resized, {0, 200, 500, 880}}, {Kind::finishedResizing, {}}},
         RecordingRegionOverlayGesture::Phase::resizing},
        {"a resize by the right handle past the left edge",
         leftOrigin,
         {{S::press, {500, 350}}, {S::drag, {0, 350}}, {S::release, {}}},
         {{Kind::resized, {100, 200, 50, 300}}, {Kind::finishedResizing, {}}},
         RecordingRegionOverlayGesture::Phase::resizing},
        {"a new area, drawn from the right display back onto the left",
         rightOrigin,
         {{S::press, {2000, 800}}, {S::drag, {2000, 700}}, {S::drag, {1800, 600}}, {S::release, {}}},
         {{Kind::resized, {1800, 600, 200, 200}}, {Kind::reselected, {1800, 600, 200, 200}}},
         RecordingRegionOverlayGesture::Phase::newArea},
        {"a new area is not clamped to the desktop",
         leftOrigin,
         {{S::press, {700, 800}}, {S::drag, {4000, 1200}}, {S::release, {}}},
         {{Kind::resized, {700, 800, 3300, 400}}, {Kind::reselected, {700, 800, 3300, 400}}},
         RecordingRegionOverlayGesture::Phase::newArea},
        // The tiny rectangle proposed during the drag would stay the area: the old one comes back.
        {"a new area of 5 x 5 points is not taken; the area before it is proposed again",
         leftOrigin,
         {{S::press, {700, 800}}, {S::drag, {703, 803}}, {S::drag, {705, 805}}, {S::release, {}}},
         {{Kind::resized, {700, 800, 3, 3}}, {Kind::resized, {700, 800, 5, 5}}, {Kind::resized, area}},
         RecordingRegionOverlayGesture::Phase::newArea},
        {"a new area wide but flat is not taken either",
         leftOrigin,
         {{S::press, {700, 800}}, {S::drag, {900, 804}}, {S::release, {}}},
         {{Kind::resized, {700, 800, 200, 4}}, {Kind::resized, area}},
         RecordingRegionOverlayGesture::Phase::newArea},
        {"a click outside the area proposes nothing",
         leftOrigin,
         {{S::press, {700, 800}}, {S::drag, {700, 800}}, {S::drag, {760, 800}}, {S::release, {}}},
         {},
         RecordingRegionOverlayGesture::Phase::newArea},
        {"6 x 6 points is a new area",
         leftOrigin,
         {{S::press, {700, 800}}, {S::drag, {706, 794}}, {S::release, {}}},
         {{Kind::resized, {700, 794, 6, 6}}, {Kind::reselected, {700, 794, 6, 6}}},
         RecordingRegionOverlayGesture::Phase::newArea},
    };
    for (const auto& c : cases) {
        RecordingRegionOverlayGesture gesture;
        const auto reports = play(gesture, area, c.origin,
                                  std::vector<GestureStep>(c.steps.begin(), c.steps.begin() + 1), desktop);
        EXPECT_EQ(gesture.phase(), c.phase) << c.why;
        std::vector<RecordingRegionOverlayReport> all = reports;
        const auto rest = play(gesture, area, c.origin, std::vector<GestureStep>(c.steps.begin() + 1, c.steps.end()), desktop);
        all.insert(all.end(), rest.begin(), rest.end());
        ASSERT_EQ(all.size(), c.expected.size()) << c.why;
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].kind, c.expected[i].kind) << c.why << " #" << i;
            EXPECT_EQ(all[i].rect, c.expected[i].rect) << c.why << " #" << i;
        }
        EXPECT_FALSE(gesture.isActive()) << c.why;
        EXPECT_TRUE(gesture.end().empty()) << c.why << ": a second release reports nothing";
    }
}

TEST(RecordingOverlayScreenSpace, ConvertsQtCoordinatesThroughTheMainDisplay)
{
    // The main display at root (1280, 200); a second one to its left, at the root's top.
    const RecordingOverlayScreenSpace space({QRect(1280, 200, 1920, 1080), QRect(0, 0, 1280, 1024)}, 0);
    const struct {
        QRectF qt;
        QRectF bottomLeft;
    } cases[] = {
        {{1280, 200, 1920, 1080}, {0, 0, 1920, 1080}},
        {{0, 0, 1280, 1024}, {-1280, 256, 1280, 1024}},
        {{1380, 280, 400, 300}, {100, 700, 400, 300}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(space.bottomLeftFromQt(c.qt), c.bottomLeft);
        EXPECT_EQ(space.qtFromBottomLeft(c.bottomLeft), c.qt);
    }
    EXPECT_EQ(space.bottomLeftFromQt(QPointF(1280, 200)), QPointF(0, 1080));
    EXPECT_EQ(space.qtFromBottomLeft(QPointF(0, 1080)), QPointF(1280, 200));
    EXPECT_EQ(space.desktopFrame(), QRectF(-1280, 0, 3200, 1280));
    EXPECT_TRUE(RecordingOverlayScreenSpace({}, -1).desktopFrame().isNull());
}
