#include "Features/QuickAccess/QuickAccessProgressRing.h"

#include <QImage>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace Ring = QuickAccessProgressRing;

TEST(QuickAccessProgressRing, PercentAndClamping)
{
    const struct { double progress; QString text; std::optional<double> clamped; } cases[] = {
        {0.4567, u"45%"_s, 0.4567}, {1.3, u"100%"_s, 1.0}, {-0.2, u"0%"_s, 0.0}, {0.999, u"99%"_s, 0.999},
        {std::numeric_limits<double>::quiet_NaN(), u"0%"_s, std::nullopt},
        {std::numeric_limits<double>::infinity(), u"0%"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ring::percentText(c.progress), c.text) << c.progress;
        EXPECT_EQ(Ring::clampedProgress(c.progress), c.clamped) << c.progress;
    }
}

TEST(QuickAccessProgressRing, CheckmarkIsDrawnAtConstantSpeed)
{
    const QRectF frame(0, 0, 20, 20);
    const struct { double progress; std::vector<QPointF> points; } cases[] = {
        {0.5, {{0, 10}, {8, 20}, {10.71, 15.49}}},
        {1, {{0, 10}, {8, 20}, {20, 0}}},
        {0, {{0, 10}}},  // a line of no length adds no point
        {0.2, {{0, 10}, {4.51, 15.64}}},
    };
    for (const auto& c : cases) {
        const QPainterPath path = Ring::checkmarkPath(frame, c.progress);
        ASSERT_EQ(path.elementCount(), int(c.points.size())) << c.progress;
        for (int i = 0; i < path.elementCount(); ++i) {
            EXPECT_NEAR(path.elementAt(i).x, c.points[i].x(), 0.01) << c.progress << " #" << i;
            EXPECT_NEAR(path.elementAt(i).y, c.points[i].y(), 0.01) << c.progress << " #" << i;
        }
    }
}

namespace {

QImage render(const QuickAccessProcessingState& state, bool reduceMotion = false, double rotation = 0)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Ring::paint(painter, QRectF(0, 0, 100, 100), state, {.ringSize = 40, .lineWidth = 3, .reduceMotion = reduceMotion,
                                                         .rotationDegrees = rotation});
    return image;
}

bool isBright(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) > 150 && qBlue(pixel) > 150; }

} // namespace

TEST(QuickAccessProgressRing, PaintsEachStateWhereItBelongs)
{
    // Ring of 40 centred at (50, 50): its stroke runs 20 points from the centre.
    const QPoint top(50, 30), right(70, 50), bottom(50, 70), left(30, 50);
    {
        const QImage idle = render(QuickAccessProcessingState::idle());
        EXPECT_EQ(qAlpha(idle.pixel(50, 50)), 128) << "only the dimmed background";
        EXPECT_FALSE(isBright(idle.pixel(top)));
    }
    {
        // A quarter from 12 o'clock: the top and right of the ring are white, the left only the track.
        const QImage quarter = render(QuickAccessProcessingState::processing(0.26));
        EXPECT_TRUE(isBright(quarter.pixel(top.x() + 1, top.y())));
        EXPECT_TRUE(isBright(quarter.pixel(right.x(), right.y() - 1)));
        EXPECT_FALSE(isBright(quarter.pixel(left)));
        EXPECT_FALSE(isBright(quarter.pixel(bottom)));
    }
    {
        const QImage none = render(QuickAccessProcessingState::processing(-0.2));
        EXPECT_FALSE(isBright(none.pixel(top.x() + 3, top.y()))) << "no arc at 0%";
        const QImage full = render(QuickAccessProcessingState::processing(1.3));
        EXPECT_TRUE(isBright(full.pixel(left)));
    }
    {
        // Still quarter under reduce motion: 12 to 3 o'clock.
        const QImage still = render(QuickAccessProcessingState::processing(), true);
        EXPECT_TRUE(isBright(still.pixel(top.x() + 3, top.y())));
        EXPECT_FALSE(isBright(still.pixel(bottom)));
        // Spinner: 70 % clockwise from 3 o'clock at rotation 0, so the bottom is covered, the top not.
        const QImage spinner = render(QuickAccessProcessingState::processing());
        EXPECT_TRUE(isBright(spinner.pixel(bottom)));
        EXPECT_FALSE(isBright(spinner.pixel(top.x() + 3, top.y())));
    }
    {
        const QImage done = render(QuickAccessProcessingState::complete());
        const QRgb edge = done.pixel(50, 33);
        EXPECT_GT(qGreen(edge), qRed(edge) + 60) << "green badge";
        const QImage failed = render(QuickAccessProcessingState::failed());
        const QRgb red = failed.pixel(50, 33);
        EXPECT_GT(qRed(red), qGreen(red) + 60) << "red badge";
    }
}

TEST(QuickAccessProgressView, SpinsOnlyForUnknownProgressWithMotion)
{
    QuickAccessProgressView view;
    view.resize(100, 100);
    view.setState(QuickAccessProcessingState::processing());
    view.show();
    EXPECT_TRUE(view.isSpinning());
    view.setState(QuickAccessProcessingState::processing(0.5));
    EXPECT_FALSE(view.isSpinning());
    view.setState(QuickAccessProcessingState::processing());
    view.setReduceMotion(true);
    EXPECT_FALSE(view.isSpinning());
    view.setReduceMotion(false);
    view.hide();
    EXPECT_FALSE(view.isSpinning());
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
}

namespace {

QVariantAnimation& animation(QuickAccessProgressView& view, const char* name)
{
    auto* found = view.findChild<QVariantAnimation*>(QLatin1StringView(name));
    EXPECT_TRUE(found) << name;
    static QVariantAnimation none;
    return found ? *found : none;
}

QImage shot(QuickAccessProgressView& view) { return view.grab().toImage(); }

} // namespace

// Transitions run on their own clock; the tests set it.
TEST(QuickAccessProgressView, ProgressChangeMovesTheArcWithAnEaseOut)
{
    const QPoint left(30, 50);  // 9 o'clock: inside the arc from 75 % on
    for (const bool reduceMotion : {false, true}) {
        QuickAccessProgressView view;
        view.resize(100, 100);
        view.setReduceMotion(reduceMotion);
        view.show();
        view.setState(QuickAccessProcessingState::processing(0.2));
        EXPECT_EQ(view.shownProgress(), 0.2) << "a new arc starts where it is";
        view.setState(QuickAccessProcessingState::processing(0.9));
        QVariantAnimation& move = animation(view, "progress");
        if (reduceMotion) {
            EXPECT_EQ(view.shownProgress(), 0.9) << "at once under reduce motion";
            EXPECT_NE(move.state(), QAbstractAnimation::Running);
            continue;
        }
        EXPECT_EQ(view.shownProgress(), 0.2);
        EXPECT_FALSE(isBright(shot(view).pixel(left)));
        EXPECT_EQ(move.duration(), 200);
        move.setCurrentTime(100);
        EXPECT_NEAR(*view.shownProgress(), 0.2 + 0.7 * 0.75, 1e-9) << "ease-out: three quarters of the way at half time";
        move.setCurrentTime(200);
        EXPECT_EQ(view.shownProgress(), 0.9);
        EXPECT_TRUE(isBright(shot(view).pixel(left)));
        // A change during the move starts from where the arc is drawn.
        view.setState(QuickAccessProcessingState::processing(0.5));
        move.setCurrentTime(100);
        view.setState(QuickAccessProcessingState::processing(0.1));
        EXPECT_NEAR(*view.shownProgress(), 0.9 - 0.4 * 0.75, 1e-9);
    }
}

TEST(QuickAccessProgressView, BadgesScaleAndFadeInAndOut)
{
    using Kind = QuickAccessProcessingState::Kind;
    const QPoint edge(50, 33);  // inside a badge of 40, outside one of less than 34
    const auto green = [](QRgb p) { return qGreen(p) > qRed(p) + 60; };
    const auto red = [](QRgb p) { return qRed(p) > qGreen(p) + 60; };
    QuickAccessProgressView view;
    view.resize(100, 100);
    view.show();
    view.setState(QuickAccessProcessingState::processing(0.5));
    view.setState(QuickAccessProcessingState::complete());
    QVariantAnimation& in = animation(view, "badge");
    EXPECT_EQ(view.badgeReveal(), 0) << "grows from nothing";
    EXPECT_FALSE(green(shot(view).pixel(edge)));
    in.setCurrentTime(50);
    EXPECT_GT(view.badgeReveal(), 0);
    EXPECT_LT(view.badgeReveal(), 0.6);
    EXPECT_FALSE(green(shot(view).pixel(edge))) << "still smaller than its full size";
    in.setCurrentTime(200);
    EXPECT_EQ(view.badgeReveal(), 1);
    EXPECT_TRUE(green(shot(view).pixel(edge)));

    // Complete to failed: the green badge shrinks away while the red one grows.
    view.setState(QuickAccessProcessingState::failed());
    QVariantAnimation& out = animation(view, "outgoingBadge");
    EXPECT_EQ(view.outgoingBadge(), Kind::complete);
    EXPECT_TRUE(green(shot(view).pixel(edge))) << "the leaving badge starts at its full size";
    out.setCurrentTime(200);
    animation(view, "badge").setCurrentTime(200);
    EXPECT_FALSE(view.outgoingBadge());
    EXPECT_TRUE(red(shot(view).pixel(edge)));

    // Back to work: the badge leaves, the ring comes at once.
    view.setState(QuickAccessProcessingState::processing(0.3));
    EXPECT_EQ(view.outgoingBadge(), Kind::failed);
    EXPECT_EQ(view.badgeReveal(), 1);
    out.setCurrentTime(200);
    EXPECT_FALSE(view.outgoingBadge());
    EXPECT_FALSE(red(shot(view).pixel(edge)));
}

TEST(QuickAccessProgressView, FadesInAndOutAsAWhole)
{
    QWidget host;
    host.resize(100, 100);
    auto* view = new QuickAccessProgressView(&host);
    view->setGeometry(host.rect());
    view->hide();
    host.show();
    view->setState(QuickAccessProcessingState::processing(0.5));
    view->setShown(true);
    QVariantAnimation& fade = animation(*view, "fade");
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->opacity(), 0);
    fade.setCurrentTime(100);
    EXPECT_NEAR(view->opacity(), 0.75, 1e-9);
    fade.setCurrentTime(200);
    EXPECT_EQ(view->opacity(), 1);
    view->setShown(false);
    EXPECT_TRUE(view->isVisible()) << "visible while it fades";
    fade.setCurrentTime(200);
    EXPECT_EQ(view->opacity(), 0);
    EXPECT_FALSE(view->isVisible());
}
