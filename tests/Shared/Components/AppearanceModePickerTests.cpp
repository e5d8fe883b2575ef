#include "Shared/Components/AppearanceModePicker.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QImage thumbnail(AppearanceMode mode)
{
    QImage image(AppearanceThumbnailView::thumbnailWidth, AppearanceThumbnailView::thumbnailHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    AppearanceThumbnailView::paintThumbnail(painter, QRectF(image.rect()), mode);
    return image;
}

} // namespace

TEST(AppearanceModePicker, ExactlyTheBoundModesTileIsSelectedAndAClickReportsIt)
{
    AppearanceModePicker picker(AppearanceMode::light);
    QSignalSpy chosen(&picker, &AppearanceModePicker::selectionChanged);
    const auto selected = [&] {
        std::vector<AppearanceMode> modes;
        for (AppearanceMode mode : kAppearanceModes) {
            if (picker.tile(mode)->isSelected())
                modes.push_back(mode);
        }
        return modes;
    };
    EXPECT_EQ(selected(), std::vector {AppearanceMode::light});
    EXPECT_EQ(picker.tile(AppearanceMode::light)->labelColor(), picker.palette().color(QPalette::Highlight));
    EXPECT_EQ(picker.tile(AppearanceMode::dark)->labelColor(), picker.palette().color(QPalette::WindowText));
    EXPECT_EQ(picker.tile(AppearanceMode::dark)->outlineColor().alpha(), 0);
    EXPECT_EQ(picker.tile(AppearanceMode::system)->text(), u"System"_s);

    picker.resize(picker.sizeHint());
    picker.show();
    // Tiles in order system, light, dark, their thumbnails as drawn 14 points apart (the outline
    // and the shadow take no room) and 4 points below the row's top.
    const auto drawn = [&](AppearanceMode mode) {
        const AppearanceThumbnailView* tile = picker.tile(mode);
        return tile->thumbnailFrame().translated(tile->pos()).toAlignedRect();
    };
    EXPECT_LT(drawn(AppearanceMode::system).left(), drawn(AppearanceMode::light).left());
    EXPECT_EQ(drawn(AppearanceMode::light).left() - (drawn(AppearanceMode::system).right() + 1), 14);
    EXPECT_EQ(drawn(AppearanceMode::dark).left() - (drawn(AppearanceMode::light).right() + 1), 14);
    EXPECT_EQ(drawn(AppearanceMode::light).top(), 4);
    EXPECT_EQ(drawn(AppearanceMode::light).size(), QSize(72, 52));
    // And there they are painted: the dark thumbnail's sidebar grey at its inner left and right
    // edges, the light one's white content just inside its right edge.
    const QImage shown = picker.grab().toImage();
    const auto at = [&](QPoint p) { return shown.pixelColor(p * shown.devicePixelRatio()).rgb(); };
    const QRect dark = drawn(AppearanceMode::dark);
    EXPECT_EQ(at({dark.left() + 2, dark.center().y()}), QColor::fromRgbF(0.18f, 0.18f, 0.18f).rgb());
    EXPECT_NE(at({dark.left() - 2, dark.center().y()}), QColor::fromRgbF(0.18f, 0.18f, 0.18f).rgb());
    const QRect light = drawn(AppearanceMode::light);
    EXPECT_EQ(at({light.right() - 2, light.center().y() + 10}), QColor(Qt::white).rgb());

    QTest::mouseClick(picker.tile(AppearanceMode::dark), Qt::LeftButton);
    EXPECT_EQ(picker.selection(), AppearanceMode::dark);
    EXPECT_EQ(selected(), std::vector {AppearanceMode::dark});
    // Clicking the selected tile sets the same value again.
    QTest::mouseClick(picker.tile(AppearanceMode::dark), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen.at(1).at(0).value<AppearanceMode>(), AppearanceMode::dark);

    // A change made elsewhere shows without being reported.
    picker.setSelection(AppearanceMode::system);
    EXPECT_EQ(selected(), std::vector {AppearanceMode::system});
    EXPECT_EQ(chosen.size(), 2);
}

TEST(AppearanceModePicker, TheSystemThumbnailIsHalfLightHalfDarkWithOnlyItsOuterCornersRounded)
{
    const QColor darkWindow = QColor::fromRgbF(0.14f, 0.14f, 0.14f);
    const struct {
        AppearanceMode mode;
        QColor left;
        QColor right;
    } cases[] = {
        {AppearanceMode::system, Qt::white, darkWindow},
        {AppearanceMode::light, Qt::white, Qt::white},
        {AppearanceMode::dark, darkWindow, darkWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toRaw(c.mode).toString().toStdString());
        const QImage image = thumbnail(c.mode);
        // The content areas' lower parts, clear of the bars.
        EXPECT_EQ(image.pixelColor(30, 48).rgb(), c.left.rgb());
        EXPECT_EQ(image.pixelColor(66, 48).rgb(), c.right.rgb());
        // The outer corners are rounded off.
        for (QPoint corner : {QPoint(0, 0), QPoint(71, 0), QPoint(0, 51), QPoint(71, 51)})
            EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    }
    // The middle edge is straight: opaque at the very top and bottom on both sides of it.
    const QImage split = thumbnail(AppearanceMode::system);
    for (QPoint edge : {QPoint(35, 0), QPoint(36, 0), QPoint(35, 51), QPoint(36, 51)})
        EXPECT_EQ(split.pixelColor(edge).alpha(), 255) << edge.x() << "," << edge.y();
    // The title bars: light grey 0.92 on the left, dark grey 0.22 on the right.
    EXPECT_EQ(split.pixelColor(30, 2).rgb(), QColor::fromRgbF(0.92f, 0.92f, 0.92f).rgb());
    EXPECT_EQ(split.pixelColor(66, 2).rgb(), QColor::fromRgbF(0.22f, 0.22f, 0.22f).rgb());
}
