#include "Features/Annotate/Components/CropHandle.h"

#include <gtest/gtest.h>

namespace {

QString cropRectText(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

TEST(CropHandle, EdgesMovedAndPositionsFollowYUp)
{
    const QRectF r(10, 20, 100, 50);
    const struct {
        CropHandle handle;
        bool minX, maxX, minY, maxY;
        QPointF position;
    } cases[] = {
        {CropHandle::topLeft, true, false, false, true, {10, 70}},
        {CropHandle::top, false, false, false, true, {60, 70}},
        {CropHandle::topRight, false, true, false, true, {110, 70}},
        {CropHandle::left, true, false, false, false, {10, 45}},
        {CropHandle::right, false, true, false, false, {110, 45}},
        {CropHandle::bottomLeft, true, false, true, false, {10, 20}},
        {CropHandle::bottom, false, false, true, false, {60, 20}},
        {CropHandle::bottomRight, false, true, true, false, {110, 20}},
        {CropHandle::body, false, false, false, false, {60, 45}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(movesMinX(c.handle), c.minX) << int(c.handle);
        EXPECT_EQ(movesMaxX(c.handle), c.maxX) << int(c.handle);
        EXPECT_EQ(movesMinY(c.handle), c.minY) << int(c.handle);
        EXPECT_EQ(movesMaxY(c.handle), c.maxY) << int(c.handle);
        EXPECT_EQ(CropHandleGeometry::position(c.handle, r), c.position) << int(c.handle);
    }
}

TEST(CropHandle, HitTestTakesTheFirstHandleWithinTheRadius)
{
    const struct {
        QPointF point;
        QRectF rect;
        double radius;
        std::optional<CropHandle> expected;
    } cases[] = {
        {{0, 100}, QRectF(0, 0, 200, 100), 15, CropHandle::topLeft},
        {{15, 100}, QRectF(0, 0, 200, 100), 15, CropHandle::topLeft},  // the radius is inclusive
        {{16, 100}, QRectF(0, 0, 200, 100), 15, std::nullopt},
        {{100, 95}, QRectF(0, 0, 200, 100), 15, CropHandle::top},
        {{200, 50}, QRectF(0, 0, 200, 100), 15, CropHandle::right},
        {{100, 3}, QRectF(0, 0, 200, 100), 15, CropHandle::bottom},
        {{100, 50}, QRectF(0, 0, 200, 100), 15, std::nullopt},  // the inside is no handle
        // A narrow rectangle: the circles overlap and the earlier handle wins.
        {{10, 100}, QRectF(0, 0, 20, 100), 15, CropHandle::topLeft},
        {{20, 100}, QRectF(0, 0, 20, 100), 15, CropHandle::top},
        {{20, 10}, QRectF(0, 0, 20, 20), 15, CropHandle::top},  // before the nearer topRight and right
    };
    for (const auto& c : cases)
        EXPECT_EQ(CropHandleGeometry::hitTest(c.point, c.rect, c.radius), c.expected)
            << c.point.x() << "," << c.point.y() << " in " << cropRectText(c.rect);
}

TEST(CropHandle, ProposedRectMovesTheHandlesEdgesAndStopsAtTheMinimumSide)
{
    const QRectF o(100, 100, 200, 100);
    const struct {
        CropHandle handle;
        QPointF point;
        QRectF expected;
    } cases[] = {
        {CropHandle::topLeft, {350, 50}, QRectF(280, 100, 20, 20)},
        {CropHandle::topLeft, {50, 250}, QRectF(50, 100, 250, 150)},
        {CropHandle::top, {0, 260}, QRectF(100, 100, 200, 160)},
        {CropHandle::topRight, {400, 150}, QRectF(100, 100, 300, 50)},
        {CropHandle::left, {120, 0}, QRectF(120, 100, 180, 100)},
        {CropHandle::right, {90, 0}, QRectF(100, 100, 20, 100)},
        {CropHandle::bottomLeft, {0, 0}, QRectF(0, 0, 300, 200)},
        {CropHandle::bottom, {0, 199}, QRectF(100, 180, 200, 20)},
        {CropHandle::bottomRight, {500, 150}, QRectF(100, 150, 400, 50)},
        {CropHandle::body, {0, 0}, o},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CropHandleGeometry::proposedRect(c.handle, c.point, o, 20), c.expected)
            << int(c.handle) << " got " << cropRectText(CropHandleGeometry::proposedRect(c.handle, c.point, o, 20));
}

TEST(CropHandle, AspectRatioKeepsTheOppositeCornerOrTheCentreAcross)
{
    const struct {
        double ratio;
        CropHandle handle;
        QRectF original;
        QPointF point;
        QRectF expected;
    } cases[] = {
        // Too tall for 16:9: the height shrinks and the top-left corner (0, 100) stays.
        {16.0 / 9.0, CropHandle::bottomRight, QRectF(0, 0, 200, 100), {300, -100}, QRectF(0, -68.75, 300, 168.75)},
        // Portrait 9:16: too wide, the width shrinks and the left edge stays.
        {9.0 / 16.0, CropHandle::bottomRight, QRectF(0, 0, 200, 100), {300, -100}, QRectF(0, -100, 112.5, 200)},
        // Too wide for a square from the top-left: the right edge stays.
        {1, CropHandle::topLeft, QRectF(100, 100, 100, 100), {0, 220}, QRectF(80, 100, 120, 120)},
        {1, CropHandle::bottomLeft, QRectF(100, 100, 100, 100), {150, 0}, QRectF(150, 150, 50, 50)},
        {1, CropHandle::right, QRectF(0, 0, 100, 100), {200, 0}, QRectF(0, -50, 200, 200)},
        {2, CropHandle::top, QRectF(0, 0, 100, 100), {0, 150}, QRectF(-100, 0, 300, 150)},
    };
    for (const auto& c : cases) {
        const QRectF proposed = CropHandleGeometry::proposedRect(c.handle, c.point, c.original, 20);
        const QRectF result = CropHandleGeometry::applyingAspectRatio(c.ratio, proposed, c.handle, c.original);
        EXPECT_NEAR(result.x(), c.expected.x(), 1e-9) << int(c.handle) << " got " << cropRectText(result);
        EXPECT_NEAR(result.y(), c.expected.y(), 1e-9) << int(c.handle) << " got " << cropRectText(result);
        EXPECT_NEAR(result.width(), c.expected.width(), 1e-9) << int(c.handle) << " got " << cropRectText(result);
        EXPECT_NEAR(result.height(), c.expected.height(), 1e-9) << int(c.handle) << " got " << cropRectText(result);
    }
}
