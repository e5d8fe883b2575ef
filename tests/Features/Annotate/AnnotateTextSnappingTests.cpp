#include "Features/Annotate/AnnotateTextSnapping.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

AnnotateTextLine line(QRectF bounds, QList<double> edges) { return {bounds, std::move(edges)}; }

// Three stacked lines 10 points high and 10 apart, top first (y up).
const AnnotateTextLine kTop = line({0, 100, 200, 10}, {0, 0, 40, 50, 120, 130, 200, 200});
const AnnotateTextLine kMiddle = line({0, 80, 200, 10}, {0, 0, 60, 70, 140, 150, 200, 200});
const AnnotateTextLine kBottom = line({0, 60, 160, 10}, {0, 0, 80, 90, 160, 160});
const AnnotateTextLineProfile kStacked{{kTop, kMiddle, kBottom}};

// A horizontal path from a to b at height y, in ten steps.
QList<QPointF> along(double a, double b, double y)
{
    QList<QPointF> points;
    for (int i = 1; i <= 10; ++i)
        points.append({a + (b - a) * i / 10, y});
    return points;
}

// `inside` points at y 105 followed by `outside` points at y 140.
QList<QPointF> wavy(int inside, int outside)
{
    QList<QPointF> points;
    for (int i = 0; i < inside + outside; ++i)
        points.append({50.0 + i, i < inside ? 105.0 : 140.0});
    return points;
}

QString describe(const QList<AnnotateTextSnapSegment>& segments)
{
    QStringList parts;
    for (const AnnotateTextSnapSegment& s : segments)
        parts.append(u"(%1, %2, %3, %4)"_s.arg(s.rect.x()).arg(s.rect.y()).arg(s.rect.width()).arg(s.rect.height()));
    return u"["_s + parts.join(u", "_s) + u"]"_s;
}

bool nearlyEqual(const QList<AnnotateTextSnapSegment>& a, const QList<QRectF>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QRectF& r = a[i].rect;
        if (std::abs(r.x() - b[i].x()) > 1e-9 || std::abs(r.y() - b[i].y()) > 1e-9
            || std::abs(r.width() - b[i].width()) > 1e-9 || std::abs(r.height() - b[i].height()) > 1e-9)
            return false;
    }
    return true;
}

}  // namespace

TEST(AnnotateTextSnapping, DragsBecomeBarsOnTheLinesTheyCover)
{
    // Bars are 11.5 high (10 × 1.15) on the stacked lines; tolerance 2 image points.
    const struct {
        const char* name;
        AnnotateTextLineProfile profile;
        QPointF start, current;
        QList<QPointF> path;
        double tolerance = 2;
        QList<QRectF> bars;
    } cases[] = {
        {"empty profile", {}, {45, 105}, {125, 105}, along(45, 125, 105), 2, {}},
        {"11.9 points of travel", kStacked, {45, 105}, {56.9, 105}, along(45, 56.9, 105), 2, {}},
        {"vertical drag", kStacked, {45, 105}, {45, 65}, {{45, 85}, {45, 65}}, 2, {}},
        {"starts above every reach", kStacked, {45, 117}, {125, 105}, along(45, 125, 105), 2, {}},
        {"one line, ends on word edges (leftmost on ties)", kStacked, {45, 105}, {125, 105}, along(45, 125, 105), 2,
         {{40, 99.25, 80, 11.5}}},
        {"one line right to left", kStacked, {125, 105}, {45, 105}, along(125, 45, 105), 2, {{40, 99.25, 80, 11.5}}},
        {"pointer off every line stays on the start line, clamped", kStacked, {45, 105}, {250, 300},
         along(45, 200, 105), 2, {{40, 99.25, 160, 11.5}}},
        {"70 % of the points in the band", kStacked, {50, 105}, {125, 105}, wavy(6, 3), 2, {{50, 99.25, 70, 11.5}}},
        {"60 % of the points in the band", kStacked, {50, 105}, {125, 105}, wavy(5, 4), 2, {}},
        {"down across three lines", kStacked, {45, 105}, {125, 65}, {{85, 85}, {125, 65}}, 2,
         {{40, 99.25, 160, 11.5}, {0, 79.25, 200, 11.5}, {0, 59.25, 125, 11.5}}},
        {"the same lines dragged upwards", kStacked, {125, 65}, {45, 105}, {{85, 85}, {45, 105}}, 2,
         {{40, 99.25, 160, 11.5}, {0, 79.25, 200, 11.5}, {0, 59.25, 125, 11.5}}},
        {"a second column does not join", {{kTop, line({300, 80, 200, 10}, {300, 500})}}, {45, 105}, {400, 85},
         {{200, 95}, {400, 85}}, 2, {{40, 99.25, 160, 11.5}}},
        {"a gap over 1.5 line heights ends the chain", {{kTop, line({0, 60, 200, 10}, {0, 200})}}, {45, 105},
         {125, 65}, {{85, 85}, {125, 65}}, 2, {{40, 99.25, 80, 11.5}}},
        {"both ends on one word edge", {{line({0, 100, 200, 10}, {0, 100, 200})}}, {94, 105}, {106.5, 105},
         along(94, 106.5, 105), 2, {}},
        {"3 points from an edge snaps", {{line({0, 100, 200, 10}, {0, 50, 200})}}, {53, 105}, {150, 105},
         along(53, 150, 105), 2, {{50, 99.25, 100, 11.5}}},
        {"8 points from an edge does not", {{line({0, 100, 200, 10}, {0, 50, 200})}}, {58, 105}, {150, 105},
         along(58, 150, 105), 2, {{58, 99.25, 92, 11.5}}},
        {"a wide tolerance reaches further", {{line({0, 100, 200, 10}, {0, 50, 200})}}, {58, 105}, {150, 105},
         along(58, 150, 105), 9, {{50, 99.25, 100, 11.5}}},
        {"equally near two lines: the higher wins", kStacked, {45, 95}, {125, 95}, along(45, 125, 95), 2,
         {{40, 99.25, 80, 11.5}}},
        {"a line under the pointer horizontally wins over a nearer one beside it",
         {{line({0, 100, 100, 10}, {0, 100}), line({0, 80, 200, 10}, {0, 200})}}, {150, 95.5}, {190, 95.5},
         along(150, 190, 95.5), 2, {{150, 79.25, 40, 11.5}}},
    };
    for (const auto& c : cases) {
        const QList<AnnotateTextSnapSegment> bars =
            AnnotateTextSnapping::resolve(c.start, c.current, c.path, c.profile, c.tolerance, 1.15);
        EXPECT_TRUE(nearlyEqual(bars, c.bars)) << c.name << ": " << describe(bars).toStdString();
    }
}

TEST(AnnotateTextSnapping, EveryBarTakesTheMedianHeightCentredOnItsLine)
{
    const AnnotateTextLineProfile profile{{line({0, 100, 200, 10}, {0, 200}), line({0, 80, 200, 12}, {0, 200}),
                                           line({0, 40, 200, 30}, {0, 200})}};
    const QList<AnnotateTextSnapSegment> bars =
        AnnotateTextSnapping::resolve({10, 105}, {190, 55}, {{100, 86}, {190, 55}}, profile, 2, 1.15);
    const double h = 12 * 1.15;
    EXPECT_TRUE(nearlyEqual(bars, {{10, 105 - h / 2, 190, h}, {0, 86 - h / 2, 200, h}, {0, 55 - h / 2, 200, h}}))
        << describe(bars).toStdString();
}
