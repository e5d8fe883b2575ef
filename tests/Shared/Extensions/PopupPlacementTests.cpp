#include "Shared/Extensions/PopupPlacement.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using Side = PopupPlacement::Side;
using Alignment = PopupPlacement::Alignment;

TEST(PopupPlacement, GoesWhereTheAreaHasRoomAndStaysInsideIt)
{
    // A 1920x1080 screen with a 40 px panel at the top; a 30 x 30 control.
    const QRect area(0, 40, 1920, 1040);
    const struct {
        const char* what;
        PopupPlacement::Request request;
        PopupPlacement::Placement placement;
    } cases[] = {
        {"room below: under it, centred",
         {.anchor = QRect(900, 100, 30, 30), .size = QSize(200, 300), .area = area},
         {QRect(815, 130, 200, 300), Side::below}},
        {"the gap is kept", {.anchor = QRect(900, 100, 30, 30), .size = QSize(200, 300), .area = area, .gap = 6},
         {QRect(815, 136, 200, 300), Side::below}},
        {"no room below: over it, its bottom at the control's top",
         {.anchor = QRect(900, 900, 30, 30), .size = QSize(200, 300), .area = area},
         {QRect(815, 600, 200, 300), Side::above}},
        {"just fits below", {.anchor = QRect(900, 750, 30, 30), .size = QSize(200, 300), .area = area},
         {QRect(815, 780, 200, 300), Side::below}},
        {"at the right edge: pushed in", {.anchor = QRect(1900, 100, 20, 30), .size = QSize(200, 300), .area = area},
         {QRect(1720, 130, 200, 300), Side::below}},
        {"at the left edge, leading: at the area's edge",
         {.anchor = QRect(-10, 100, 30, 30), .size = QSize(200, 300), .area = area, .alignment = Alignment::leading},
         {QRect(0, 130, 200, 300), Side::below}},
        {"leading: its left edge under the control's",
         {.anchor = QRect(300, 100, 150, 30), .size = QSize(240, 300), .area = area, .alignment = Alignment::leading},
         {QRect(300, 130, 240, 300), Side::below}},
        {"preferring above, no room there: under it",
         {.anchor = QRect(900, 100, 30, 30), .size = QSize(200, 300), .area = area, .side = Side::above, .gap = 4},
         {QRect(815, 134, 200, 300), Side::below}},
        {"room on neither side, it may shrink: cut to the larger room",
         {.anchor = QRect(900, 400, 30, 30), .size = QSize(200, 1300), .area = area, .minimumExtent = 60},
         {QRect(815, 430, 200, 650), Side::below}},
        {"room on neither side, more above: cut to the room above",
         {.anchor = QRect(900, 700, 30, 30), .size = QSize(200, 1300), .area = area, .minimumExtent = 60},
         {QRect(815, 40, 200, 660), Side::above}},
        {"room on neither side, it cannot shrink: inside the area, top first",
         {.anchor = QRect(900, 400, 30, 30), .size = QSize(200, 1300), .area = area},
         {QRect(815, 40, 200, 1300), Side::below}},
        {"beside it: right of it, centred on it",
         {.anchor = QRect(900, 500, 30, 30), .size = QSize(200, 100), .area = area, .side = Side::trailing},
         {QRect(930, 465, 200, 100), Side::trailing}},
        {"beside it, no room on the right: left of it, kept inside vertically",
         {.anchor = QRect(1800, 1060, 30, 20), .size = QSize(200, 100), .area = area, .side = Side::trailing},
         {QRect(1600, 980, 200, 100), Side::leading}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PopupPlacement::beside(c.request), c.placement) << c.what;
}

TEST(PopupPlacement, AWidgetIsPlacedOnTheAnchorsScreenAtItsFullHeight)
{
    QWidget window;
    const QRect area = window.screen()->availableGeometry();
    window.setGeometry(area.x() + 100, area.bottom() - 60, 200, 40);
    auto* anchor = new QWidget(&window);
    anchor->setGeometry(10, 10, 30, 20);
    window.show();

    // A top-level window's adjustSize() would hold it to two thirds of the screen.
    QWidget popup(&window, Qt::Popup);
    auto* column = new QVBoxLayout(&popup);
    auto* tall = new QLabel(&popup);
    tall->setFixedSize(100, area.height() * 3 / 4);
    column->addWidget(tall);
    const PopupPlacement::Placement placed = PopupPlacement::place(popup, *anchor);
    EXPECT_EQ(placed.side, Side::above);
    EXPECT_EQ(popup.geometry(), placed.frame);
    EXPECT_EQ(popup.height(), popup.sizeHint().height());
    EXPECT_EQ(popup.geometry().bottom() + 1, anchor->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_TRUE(area.contains(popup.geometry()));
}
