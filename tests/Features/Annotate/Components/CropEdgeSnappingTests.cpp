#include "Features/Annotate/Components/CropEdgeSnapping.h"
#include "Features/Annotate/Services/CropContentAnalyzer.h"

#include <gtest/gtest.h>

#include <QDebug>

namespace {

QString snapRectText(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

TEST(CropEdgeSnapping, NearestTargetTakesTheClosestWithinReachAndTheEarliestOnATie)
{
    const struct {
        double value;
        QList<double> candidates;
        double tolerance;
        std::optional<double> expected;
    } cases[] = {
        {100, {95, 104}, 10, 104},       // 4 beats 5
        {100, {96, 104}, 10, 96},        // equal distances: the earlier
        {100, {104, 96}, 10, 104},
        {100, {111}, 10, std::nullopt},  // out of reach
        {100, {110}, 10, 110},           // the tolerance is inclusive
        {100, {}, 10, std::nullopt},
        {100, {100}, 0, 100},
        {-5, {-12, 3, -4}, 10, -4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CropEdgeSnapping::nearestTarget(c.value, c.candidates, c.tolerance), c.expected)
            << c.value << " " << c.candidates.size();
}

TEST(CropEdgeSnapping, OnlyTheEdgesTheHandleMovesSnapAndNeverBelowTheMinimumSide)
{
    // Vertical edges at x 104 and 296, horizontal edges at y 8 and 197.
    const CropEdgeProfile profile{.verticalEdges = {104, 296}, .horizontalEdges = {8, 197}, .verticalStrengths = {},
                                  .horizontalStrengths = {}};
    const QRectF proposed(100, 5, 200, 190);  // every edge within reach of a target
    const struct {
        CropHandle handle;
        QRectF proposed;
        QRectF expected;
    } cases[] = {
        {CropHandle::left, proposed, QRectF(104, 5, 196, 190)},
        {CropHandle::right, proposed, QRectF(100, 5, 196, 190)},
        {CropHandle::bottom, proposed, QRectF(100, 8, 200, 187)},
        {CropHandle::top, proposed, QRectF(100, 5, 200, 192)},
        {CropHandle::topLeft, proposed, QRectF(104, 5, 196, 192)},
        {CropHandle::bottomRight, proposed, QRectF(100, 8, 196, 187)},
        {CropHandle::body, proposed, proposed},
        // A negative size is standardized first.
        {CropHandle::left, QRectF(300, 195, -200, -190), QRectF(104, 5, 196, 190)},
        // A left target closer than the minimum side to the right edge stays unused.
        {CropHandle::left, QRectF(100, 5, 10, 190), QRectF(100, 5, 10, 190)},
        {CropHandle::right, QRectF(280, 5, 10, 190), QRectF(280, 5, 10, 190)},
        {CropHandle::bottom, QRectF(100, 5, 200, 15), QRectF(100, 5, 200, 15)},
        // Out of reach: the pointer's edge stays.
        {CropHandle::left, QRectF(80, 5, 220, 190), QRectF(80, 5, 220, 190)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CropEdgeSnapping::resolve(c.handle, c.proposed, profile, 10, 20), c.expected)
            << int(c.handle) << " " << snapRectText(c.proposed) << " got "
            << snapRectText(CropEdgeSnapping::resolve(c.handle, c.proposed, profile, 10, 20));
}
