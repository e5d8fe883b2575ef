#include "Services/Capture/SmartElement/SmartElementOverlayView.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A display of 400 x 300 points whose bottom-left corner is at (1000, 200) in global points.
const QRectF kDisplayFrame(1000, 200, 400, 300);

TEST(SmartElementOverlayView, ShowsOnlyItsOwnDisplaysPartOfTheElementMadeWhole)
{
    const struct {
        const char* name;
        std::optional<QRectF> highlight;  // bottom-left global points
        std::optional<QRectF> local;      // the view's top-left points
    } cases[] = {
        {"inside", QRectF(1100, 300, 50, 20), QRectF(100, 180, 50, 20)},
        {"fractional edges move outwards", QRectF(1100.4, 300.6, 49.2, 19.1), QRectF(100, 180, 50, 20)},
        {"straddling the left edge: the part on this display", QRectF(900, 400, 200, 50), QRectF(0, 50, 100, 50)},
        {"over the top edge", QRectF(1300, 480, 40, 100), QRectF(300, 0, 40, 20)},
        {"on another display", QRectF(100, 100, 50, 50), std::nullopt},
        {"touching the edge only", QRectF(950, 300, 50, 50), std::nullopt},
        {"none", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SmartElementOverlayView view;
        view.updateBounds(kDisplayFrame);
        view.updateHighlight(c.highlight);
        EXPECT_EQ(view.size(), QSize(400, 300)) << c.name;
        EXPECT_EQ(view.currentHighlightRect(), c.highlight) << c.name;
        EXPECT_EQ(view.localHighlightRect(), c.local) << c.name;
    }
}

TEST(SmartElementOverlayView, DimsAroundAClearHoleWithAWhiteOutlineOnItsEdge)
{
    // The picture beneath (as painted without a compositing manager): flat grey.
    QImage beneath(400, 300, QImage::Format_RGB32);
    beneath.fill(QColor(200, 200, 200));
    SmartElementOverlayView view;
    view.updateBounds(kDisplayFrame);
    view.setBackdrop(beneath);
    const auto paint = [&] {
        QImage out(view.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        view.render(&out);
        return out;
    };
    const QColor dimmed(120, 120, 120);  // 200 at 60 %

    const QImage plain = paint();
    for (const QPoint p : {QPoint(0, 0), QPoint(200, 150), QPoint(399, 299)})
        EXPECT_EQ(plain.pixelColor(p), dimmed) << p.x() << "," << p.y();

    view.updateHighlight(QRectF(1100, 300, 50, 20));  // the view's (100, 180, 50, 20)
    const QImage lit = paint();
    const struct {
        QPoint at;
        QColor color;
    } probes[] = {
        {{125, 190}, QColor(200, 200, 200)},  // inside: clear
        {{102, 182}, QColor(200, 200, 200)},  // just inside the stroke
        {{100, 190}, Qt::white},              // the stroke on the left edge, one point in and out
        {{99, 190}, Qt::white},
        {{149, 190}, Qt::white},              // and on the right edge
        {{150, 190}, Qt::white},
        {{125, 180}, Qt::white},              // top
        {{125, 199}, Qt::white},              // bottom
        {{97, 190}, dimmed},                  // beyond the stroke
        {{125, 202}, dimmed},
        {{10, 10}, dimmed},
    };
    for (const auto& p : probes)
        EXPECT_EQ(lit.pixelColor(p.at), p.color) << p.at.x() << "," << p.at.y();
}

}  // namespace
