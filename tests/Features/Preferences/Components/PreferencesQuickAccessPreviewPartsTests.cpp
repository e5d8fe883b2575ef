// The drawn parts of the quick access preview: the wallpaper sample, the swipe targets' texts and
// arrows, the slots' tooltips; the drag image of a list action.

#include "Features/Preferences/Components/PreferencesQuickAccessActionCustomizationView.h"
#include "Features/Preferences/Components/PreferencesQuickAccessPreviewSlotViews.h"
#include "Features/Preferences/Components/PreferencesQuickAccessPreviewThumbnail.h"
#include "Features/Preferences/Components/PreferencesQuickAccessSwipeZoneView.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace Thumb = QuickAccessPreviewThumbnail;
namespace Swipe = QuickAccessPreviewSwipeZone;
using ActionKind = QuickAccessActionKind;
using D = QuickAccessSwipeDirection;

namespace {
void writeJpeg(const QString& path, QColor colour, QSize size = QSize(40, 20))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "JPG"));
}

QImage painted(const std::optional<QImage>& image, Thumb::Appearance appearance)
{
    QImage canvas(180, 112, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    Thumb::paint(painter, QRectF(0, 0, 180, 112), image, appearance);
    painter.end();
    return canvas;
}
} // namespace

TEST(QuickAccessPreviewThumbnail, WallpapersAreLookedForInThreePlacesAndStandInForEachOther)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    EXPECT_FALSE(Thumb::loadBundledWallpaper(u"default-tahoe-light"_s, root));

    // The top of the resources, then "Resources/Wallpapers" before it, then "Wallpapers" first.
    writeJpeg(root + u"/default-tahoe-light.jpg"_s, Qt::blue);
    EXPECT_GT(Thumb::loadBundledWallpaper(u"default-tahoe-light"_s, root)->pixelColor(5, 5).blue(), 200);
    writeJpeg(root + u"/Resources/Wallpapers/default-tahoe-light.jpg"_s, Qt::green);
    EXPECT_GT(Thumb::loadBundledWallpaper(u"default-tahoe-light"_s, root)->pixelColor(5, 5).green(), 200);
    // An unreadable file in the first place is passed over.
    QDir().mkpath(root + u"/Wallpapers"_s);
    QFile broken(root + u"/Wallpapers/default-tahoe-light.jpg"_s);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_GT(Thumb::loadBundledWallpaper(u"default-tahoe-light"_s, root)->pixelColor(5, 5).green(), 200);
    writeJpeg(root + u"/Wallpapers/default-tahoe-light.jpg"_s, Qt::red);
    const auto light = Thumb::loadBundledWallpaper(u"default-tahoe-light"_s, root);
    EXPECT_GT(light->pixelColor(5, 5).red(), 200);

    // With only the light picture, the dark appearance shows it too.
    const std::optional<QImage> none;
    EXPECT_EQ(&Thumb::previewWallpaperImage(Thumb::Appearance::dark, light, none), &light);
    EXPECT_EQ(&Thumb::previewWallpaperImage(Thumb::Appearance::light, none, light), &light);
    EXPECT_FALSE(Thumb::previewWallpaperImage(Thumb::Appearance::dark, none, none));

    // The program's own two samples are among its resources.
    EXPECT_TRUE(Thumb::previewWallpaperImage(Thumb::Appearance::light).has_value());
    EXPECT_TRUE(Thumb::previewWallpaperImage(Thumb::Appearance::dark).has_value());
    EXPECT_NE(Thumb::previewWallpaperImage(Thumb::Appearance::light)->pixelColor(270, 168),
              Thumb::previewWallpaperImage(Thumb::Appearance::dark)->pixelColor(270, 168));
}

TEST(QuickAccessPreviewThumbnail, APictureFillsTheFrameAndTheFallbackFollowsTheAppearance)
{
    // A tall picture fills the wide frame (cropped, never letterboxed): every corner is red.
    QImage tall(10, 100, QImage::Format_RGB32);
    tall.fill(Qt::red);
    const QImage filled = painted(tall, Thumb::Appearance::light);
    for (const QPoint corner : {QPoint(0, 0), QPoint(179, 0), QPoint(0, 111), QPoint(179, 111)}) {
        const QColor c = filled.pixelColor(corner);
        EXPECT_GT(c.red(), 150) << corner.x() << "," << corner.y();
        EXPECT_LT(c.green(), 30);
        EXPECT_EQ(c.alpha(), 255);
    }
    // Without a picture: pale blue-violet in the light appearance, deep blue in the dark one.
    const QColor light = painted(std::nullopt, Thumb::Appearance::light).pixelColor(2, 2);
    const QColor dark = painted(std::nullopt, Thumb::Appearance::dark).pixelColor(2, 2);
    EXPECT_GT(light.lightness(), 150);
    EXPECT_GT(light.blue(), light.red());
    EXPECT_LT(dark.lightness(), 60);
    EXPECT_GT(dark.blue(), dark.red());
    EXPECT_EQ(Thumb::fallbackGradientColors(Thumb::Appearance::dark)[1], QColor::fromRgbF(0.04f, 0.26f, 0.78f));
}

TEST(QuickAccessPreviewSwipeZone, ArrowPointsOnBothSides)
{
    const struct {
        D direction;
        Swipe::ArrowPoints expected;
    } cases[] = {
        {D::right, {{300, 100}, {316.5, 55}, {333.5, 100}, {350, 100}}},
        {D::left, {{100, 100}, {83.5, 55}, {66.5, 100}, {50, 100}}},
    };
    for (const auto& c : cases) {
        const Swipe::ArrowPoints p = Swipe::arrowPoints(400, 200, c.direction, 180, 166, 24);
        EXPECT_EQ(p.start, c.expected.start);
        EXPECT_NEAR(p.control1.x(), c.expected.control1.x(), 1e-9);
        EXPECT_EQ(p.control1.y(), c.expected.control1.y());
        EXPECT_NEAR(p.control2.x(), c.expected.control2.x(), 1e-9);
        EXPECT_EQ(p.end, c.expected.end);
    }
}

TEST(QuickAccessPreviewSwipeZone, TitlesTooltipsAndLabels)
{
    const struct {
        D direction;
        std::optional<ActionKind> action;
        QString title, tooltip, label;
    } cases[] = {
        {D::left, std::nullopt, u"None"_s, u"Swipe Left: None"_s, u"Swipe Left, None"_s},
        {D::right, ActionKind::dismiss, u"Dismiss"_s, u"Swipe Right: Dismiss"_s, u"Swipe Right, Dismiss"_s},
        {D::left, ActionKind::saveOrOpen, u"Save / Open"_s, u"Swipe Left: Save / Open"_s, u"Swipe Left, Save / Open"_s},
        {D::right, ActionKind::uploadToCloud, u"Upload to Cloud"_s, u"Swipe Right: Upload to Cloud"_s, u"Swipe Right, Upload to Cloud"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Swipe::swipeActionTitle(c.action), c.title);
        EXPECT_EQ(Swipe::tooltip(c.direction, c.action), c.tooltip);
        EXPECT_EQ(Swipe::accessibleLabel(c.direction, c.action), c.label);
    }
    EXPECT_EQ(Swipe::targetRect(QPointF(166, 0), 24), QRectF(118, -27, 96, 54));
}

TEST(QuickAccessPreviewSlots, TooltipsAndTextSlotSizes)
{
    EXPECT_EQ(QuickAccessPreviewSlots::tooltip(QuickAccessActionSlot::topTrailing, ActionKind::copy), u"Copy - Top right"_s);
    EXPECT_EQ(QuickAccessPreviewSlots::tooltip(QuickAccessActionSlot::bottomLeading, std::nullopt), u"Bottom left"_s);
    EXPECT_EQ(QuickAccessPreviewSlots::textSlotSize(std::nullopt, 144), QSizeF(44, 28));
    // A title wider than the card shrinks to 75 % before it is cut, the height stays.
    const QSizeF narrow = QuickAccessPreviewSlots::textSlotSize(ActionKind::uploadToCloud, 60);
    EXPECT_EQ(narrow.height(), 28);
    EXPECT_LE(narrow.width(), 60);
    EXPECT_EQ(QuickAccessPreviewSlots::textSlotFont(u"Upload to Cloud"_s, 20).pixelSize(), 9);
    EXPECT_GT(QuickAccessPreviewSlots::textSlotSize(ActionKind::uploadToCloud, 144).width(),
              QuickAccessPreviewSlots::textSlotSize(ActionKind::copy, 144).width());
}

TEST(QuickAccessPreviewSlots, ASwitchedOffActionIsDrawnFainterAndAnEmptySlotNever)
{
    // The fill of a slot at its edge (away from the title or symbol), over white.
    const auto fill = [](std::optional<ActionKind> action, bool enabled, bool icon) {
        QImage canvas(60, 40, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        if (icon)
            QuickAccessPreviewSlots::paintIconSlot(painter, QRectF(0, 0, 24, 24), action, enabled, false, QPalette());
        else
            QuickAccessPreviewSlots::paintTextSlot(painter, QRectF(0, 0, 60, 28), action, enabled, false, QPalette());
        painter.end();
        return icon ? canvas.pixelColor(12, 4).lightness() : canvas.pixelColor(8, 14).lightness();
    };
    for (const bool icon : {false, true}) {
        const int on = fill(ActionKind::copy, true, icon), off = fill(ActionKind::copy, false, icon);
        EXPECT_LT(on, 120) << icon;  // black at 62 %
        EXPECT_GT(off, on + 40) << icon;  // at 45 % of that
        EXPECT_EQ(fill(std::nullopt, false, icon), fill(std::nullopt, true, icon)) << icon;
    }
}

// The image of an action dragged from the list: one line (the symbol, then the title 8 points
// on) inside the plate's padding, the shadow whole inside the image and reaching further below.
TEST(QuickAccessActionDragPreview, OneLineOfSymbolAndTitleOnAPlateWithItsShadowWhole)
{
    QWidget source;
    for (const ActionKind action : {ActionKind::delete_, ActionKind::pinToScreen, ActionKind::uploadToCloud}) {
        SCOPED_TRACE(settingsTitle(action).toStdString());
        const QuickAccessActionDragPreview::Image made = QuickAccessActionDragPreview::make(action, source);
        const QImage image = made.pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect plate = made.plate.toAlignedRect();
        EXPECT_LE((QPointF(made.hotSpot) - made.plate.center()).manhattanLength(), 1) << "held at the plate's centre";

        QRect opaque;
        bool clearEdge = true;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                if (alpha >= 200)
                    opaque |= QRect(x, y, 1, 1);
                if ((x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1) && alpha > 1)
                    clearEdge = false;
            }
        EXPECT_LE(std::abs(opaque.left() - plate.left()) + std::abs(opaque.right() - plate.right()), 2);
        EXPECT_LE(std::abs(opaque.top() - plate.top()) + std::abs(opaque.bottom() - plate.bottom()), 2);
        EXPECT_TRUE(clearEdge) << "the shadow fades out inside the image";
        const int x = plate.center().x();
        EXPECT_GT(qAlpha(image.pixel(x, plate.bottom() + 4)), qAlpha(image.pixel(x, plate.top() - 4))) << "the shadow falls below";
        EXPECT_GT(qAlpha(image.pixel(x, plate.bottom() + 4)), 0);

        // Ink: what stands out from the material on the plate, away from its edge.
        const QColor material = image.pixelColor(plate.left() + 4, plate.center().y());
        QRect symbol, title;
        for (int y = plate.top() + 2; y <= plate.bottom() - 2; ++y)
            for (int px = plate.left() + 2; px <= plate.right() - 2; ++px) {
                const QColor c = image.pixelColor(px, y);
                if (c.alpha() < 200 || std::abs(c.lightness() - material.lightness()) < 60)
                    continue;
                (px < plate.left() + 30 ? symbol : title) |= QRect(px, y, 1, 1);
            }
        ASSERT_FALSE(symbol.isEmpty());
        ASSERT_FALSE(title.isEmpty());
        EXPECT_GE(symbol.left(), plate.left() + 10);
        EXPECT_LE(symbol.right(), plate.left() + 26);
        EXPECT_GE(title.left(), plate.left() + 33) << "8 points after the symbol's 16";
        EXPECT_LE(title.left(), plate.left() + 37);
        EXPECT_LE(title.right(), plate.right() - 9);
        EXPECT_GE(title.right(), plate.right() - 13) << "the plate keeps the title's natural width";
        EXPECT_GE(title.top(), plate.top() + 6);
        EXPECT_LE(title.bottom(), plate.bottom() - 6);
        EXPECT_LE(std::abs(title.center().y() - symbol.center().y()), 2) << "one line";
        EXPECT_LE(std::abs(title.center().y() - plate.center().y()), 2);
    }
}
