#include "Services/Capture/AreaSelection/AreaSelectionOverlayGeometry.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayHooks.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayLayers.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace Geo = AreaSelectionOverlayGeometry;

TEST(AreaSelectionOverlayGeometry, BubbleTexts)
{
    // Coordinates count from the display's top-left corner; every number is the integer part.
    EXPECT_EQ(Geo::coordinateText(QPointF(10.9, 1070.2), 1080), u"10\n9"_s);
    EXPECT_EQ(Geo::coordinateText(QPointF(0, 1080), 1080), u"0\n0"_s);
    EXPECT_EQ(Geo::coordinateText(QPointF(1919.99, 0.5), 1080), u"1919\n1079"_s);
    EXPECT_EQ(Geo::sizeText(QSizeF(1280, 720)), u"1280\n720"_s);
    EXPECT_EQ(Geo::sizeText(QSizeF(99.99, 0.4)), u"99\n0"_s);
}

TEST(AreaSelectionOverlayGeometry, BubblePlacementKeepsTheBubbleOnTheDisplay)
{
    const QRectF bounds(0, 0, 1920, 1080);
    const QSizeF text(30, 28);
    const struct {
        QPointF pointer;
        QRectF expected;
        const char* where;
    } cases[] = {
        {{500, 500}, {512, 468, 30, 28}, "right of and below the pointer"},
        {{1915, 500}, {1873, 468, 30, 28}, "5 points from the right edge: left of the pointer"},
        {{500, 10}, {512, 22, 30, 28}, "at the bottom edge: above the pointer"},
        {{1915, 10}, {1873, 22, 30, 28}, "bottom-right corner: left and above"},
        {{1878, 32}, {1890, 0, 30, 28}, "touching both edges exactly stays right and below"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Geo::bubbleTextRect(c.pointer, text, bounds), c.expected) << c.where;
    EXPECT_EQ(Geo::bubbleBackgroundRect(QRectF(512, 468, 30, 28)), QRectF(508, 466, 38, 32));
}

TEST(AreaSelectionOverlayGeometry, ModeHintSitsAtTheBottomCentre)
{
    const QRectF background = Geo::modeHintBackgroundRect(QSizeF(200, 15), QRectF(0, 0, 1920, 1080));
    EXPECT_EQ(background, QRectF(850, 24, 220, 27));
    EXPECT_EQ(Geo::modeHintTextRect(QSizeF(200, 15), background), QRectF(860, 29, 200, 15));
}

TEST(AreaSelectionOverlayGeometry, VisibleSelectionIsTheSelectionOnThisDisplay)
{
    const QRectF bounds(0, 0, 1920, 1080);
    const struct {
        QRectF screenRect;
        QPointF origin;
        QRectF expected;
    } cases[] = {
        {{100, 100, 200, 50}, {0, 0}, {100, 100, 200, 50}},
        {{1000, 100, 1280, 720}, {0, 0}, {1000, 100, 920, 720}},       // clipped at the right edge
        {{1000, 100, 1280, 720}, {1920, 0}, {0, 100, 360, 720}},        // the part on the display to the right
        {{3000, 100, 10, 10}, {0, 0}, {}},                              // elsewhere
        {{1920, 100, 10, 10}, {0, 0}, {}},                              // touching the edge only
        {{100, -1080, 10, 10}, {0, -1080}, {100, 0, 10, 10}},          // a display below the main one
    };
    for (const auto& c : cases)
        EXPECT_EQ(Geo::visibleSelection(c.screenRect, c.origin, bounds), c.expected) << Geo::rectText(c.screenRect).toStdString();
}

TEST(AreaSelectionOverlayGeometry, TextFormsAndSpaces)
{
    EXPECT_EQ(Geo::rectText(QRectF(1920, -5, 10.5, 3)), u"{{1920, -5}, {10.5, 3}}"_s);
    EXPECT_EQ(Geo::pointText(QPointF(3, 4.25)), u"{3, 4.25}"_s);
    // View points have y upwards, the widget's y goes down.
    EXPECT_EQ(Geo::widgetRect(QRectF(10, 20, 30, 40), 1080), QRectF(10, 1020, 30, 40));
    EXPECT_EQ(Geo::widgetPoint(QPointF(5, 0), 1080), QPointF(5, 1080));
    EXPECT_EQ(Geo::viewPoint(Geo::widgetPoint(QPointF(7, 33), 600), 600), QPointF(7, 33));
}

TEST(AreaSelectionOverlayGeometry, RenderGate)
{
    const struct {
        bool content, pointer, intersects, draws;
    } cases[] = {
        {false, false, false, false}, {true, false, false, true}, {false, true, false, true},
        {false, false, true, true},   {true, true, true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AreaSelectionRenderGate::shouldRender(c.content, c.pointer, c.intersects), c.draws)
            << c.content << c.pointer << c.intersects;
}

TEST(AreaSelectionOverlayGeometry, KeyNamesOfTheModeHint)
{
    const struct {
        uint32_t keyCode;
        QString name;
    } cases[] = {{0, u"A"_s}, {8, u"C"_s}, {6, u"Z"_s}, {29, u"0"_s}, {25, u"9"_s}, {49, u"Space"_s}, {53, {}}, {122, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(AreaSelectionOverlayHooks::keyName(c.keyCode), c.name) << c.keyCode;
}

// MARK: - Layers

namespace {

double area(const QRegion& region)
{
    double total = 0;
    for (const QRect& r : region)
        total += double(r.width()) * r.height();
    return total;
}

AreaSelectionOverlayLayers selecting(const QRectF& rect)
{
    AreaSelectionOverlayLayers layers;
    layers.dimFrame = QRectF(0, 0, 3840, 2160);
    layers.dimMask = rect;
    layers.selectionBorderHidden = false;
    layers.selectionBorderRect = rect;
    layers.bubbleHidden = false;
    layers.bubbleTextFrame = QRectF(rect.right() + 12, rect.y() - 32, 30, 28);
    layers.bubbleBackgroundFrame = Geo::bubbleBackgroundRect(layers.bubbleTextFrame);
    layers.bubbleText = Geo::sizeText(rect.size());
    return layers;
}

}  // namespace

TEST(AreaSelectionOverlayLayers, APointerMoveRepaintsOnlyTheEdgesThatMoved)
{
    // A large drag on a 4K display grows by two points: only bands along the moved edges and the
    // bubble are repainted, not the selection.
    const AreaSelectionOverlayLayers before = selecting(QRectF(400, 300, 2000, 1200));
    const AreaSelectionOverlayLayers after = selecting(QRectF(400, 300, 2002, 1202));
    const QRegion damage = AreaSelectionOverlayLayerDamage::damage(before, after, 3840, 2160);
    EXPECT_GT(area(damage), 0);
    EXPECT_LT(area(damage), 0.01 * 3840 * 2160);
    EXPECT_TRUE(damage.contains(QPoint(2401, 2160 - 900))) << "the moved right edge";
    EXPECT_FALSE(damage.contains(QPoint(1400, 2160 - 900))) << "the inside stays";

    EXPECT_TRUE(AreaSelectionOverlayLayerDamage::damage(before, before, 3840, 2160).isEmpty());

    AreaSelectionOverlayLayers newBackdrop = before;
    newBackdrop.snapshotImage = QImage(8, 8, QImage::Format_RGB32);
    EXPECT_EQ(area(AreaSelectionOverlayLayerDamage::damage(before, newBackdrop, 3840, 2160)), 3840.0 * 2160);
}

TEST(AreaSelectionOverlayLayers, PaintsTheFrozenBackdropDimmedWithAClearHoleAndAWhiteBorder)
{
    QImage backdrop(200, 100, QImage::Format_RGB32);
    backdrop.fill(QColor(200, 100, 50));
    AreaSelectionOverlayLayers layers;
    layers.snapshotHidden = false;
    layers.snapshotImage = backdrop;
    layers.dimFrame = QRectF(0, 0, 200, 100);
    layers.dimMask = QRectF(50, 20, 100, 40);  // widget rows 40..79
    layers.selectionBorderHidden = false;
    layers.selectionBorderRect = QRectF(50, 20, 100, 40);

    for (const bool translucent : {false, true}) {
        QImage out(200, 100, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::magenta);
        {
            QPainter painter(&out);
            AreaSelectionOverlayPainter().paint(painter, QRegion(0, 0, 200, 100), layers, QSizeF(200, 100), 1.0, translucent);
        }
        const QColor dimmed = out.pixelColor(10, 10);
        EXPECT_NEAR(dimmed.red(), 120, 2) << "60 % of the backdrop outside the selection";
        EXPECT_NEAR(dimmed.green(), 60, 2);
        EXPECT_EQ(out.pixelColor(100, 60), QColor(200, 100, 50)) << "the selection shows the backdrop as it is";
        EXPECT_EQ(out.pixelColor(50, 60), QColor(Qt::white)) << "the border on the left edge";
        EXPECT_EQ(out.pixelColor(100, 40), QColor(Qt::white)) << "the border on the top edge";
    }

    // Over a compositor without a frozen image: translucent dim around a clear hole.
    layers.snapshotHidden = true;
    layers.snapshotImage = QImage();
    QImage out(200, 100, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&out);
        AreaSelectionOverlayPainter().paint(painter, QRegion(0, 0, 200, 100), layers, QSizeF(200, 100), 1.0, true);
    }
    EXPECT_EQ(out.pixelColor(10, 10).alpha(), 102);
    EXPECT_EQ(out.pixelColor(100, 60).alpha(), 0);
}
