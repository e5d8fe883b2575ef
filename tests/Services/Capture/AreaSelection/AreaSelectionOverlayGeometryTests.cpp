#include "Services/Capture/AreaSelection/AreaSelectionOverlayGeometry.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayHooks.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayLayers.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"
#include "Services/Capture/AreaSelection/CoordinateBubbleStyle.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"

#include "Platform/X11/KeyboardLayout.h"
#include "Platform/Core/UserDefaults.h"
#include "support/TestLogger.h"

#include <QFontInfo>
#include <QGuiApplication>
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

TEST(AreaSelectionOverlayGeometry, TheModeHintNamesTheKeyAsTheLayoutPrintsIt)
{
    const auto us = KeyboardLayout::fromNames(u"us"_s);
    const auto fr = KeyboardLayout::fromNames(u"fr"_s);
    ASSERT_TRUE(us && fr) << "the XKB data (xkb-data) is needed";
    const struct {
        const KeyboardLayout* layout;
        uint32_t keyCode;
        std::optional<QString> name;  // none: no hint
    } cases[] = {
        {us.get(), 0, u"A"_s}, {fr.get(), 0, u"Q"_s}, {fr.get(), 12, u"A"_s}, {fr.get(), 13, u"Z"_s},
        {fr.get(), 46, u","_s}, {fr.get(), 18, u"&"_s}, {us.get(), 29, u"0"_s}, {us.get(), 41, u";"_s},
        {us.get(), 49, u"Space"_s}, {fr.get(), 49, u"Space"_s}, {us.get(), 48, u"Tab"_s}, {fr.get(), 96, u"F5"_s},
        {us.get(), 122, u"F1"_s}, {us.get(), 53, u"Esc"_s}, {us.get(), 36, u"Return"_s},
        // The key beside the left Shift of a 105-key keyboard has no US name but prints "<".
        {us.get(), 10, u"<"_s},
        // Without a layout (no display): the names of a US keyboard.
        {nullptr, 0, u"A"_s}, {nullptr, 47, u"."_s},
        // A position without a name gets no hint.
        {nullptr, 10, std::nullopt}, {us.get(), 130, std::nullopt}, {fr.get(), 52, std::nullopt},
    };
    UserDefaults defaults{QString()};
    for (const auto& c : cases) {
        defaults.set(u"shortcuts.area.applicationCapture"_s,
                     QByteArray(R"({"keyCode":)" + QByteArray::number(c.keyCode) + R"(,"modifiers":0})"));
        const auto hint = AreaSelectionOverlayHooks::shortcutHint(SelectionMode::dadevoviza, defaults, c.layout);
        EXPECT_EQ(hint.has_value(), c.name.has_value()) << c.keyCode;
        if (hint && c.name) {
            EXPECT_EQ(hint->displayString, *c.name) << c.keyCode;
            EXPECT_FALSE(hint->isIndependent);
        }
    }

    // The recording session's own key; a key with modifiers is independent (and not named in the hint).
    defaults.set(u"shortcuts.recording.applicationCapture"_s, QByteArray(R"({"keyCode":0,"modifiers":768})"));
    const auto recording = AreaSelectionOverlayHooks::shortcutHint(SelectionMode::recording, defaults, fr.get());
    ASSERT_TRUE(recording);
    EXPECT_TRUE(recording->isIndependent);
    EXPECT_EQ(recording->displayString, u"Ctrl+Shift+Q"_s);
    // Nothing stored: the A key, wherever it sits in the layout.
    defaults.remove(u"shortcuts.area.applicationCapture"_s);
    EXPECT_EQ(AreaSelectionOverlayHooks::shortcutHint(SelectionMode::dadevoviza, defaults, fr.get())->displayString, u"Q"_s);
    defaults.set(u"shortcuts.area.applicationCapture"_s, QByteArray("null"));
    EXPECT_FALSE(AreaSelectionOverlayHooks::shortcutHint(SelectionMode::dadevoviza, defaults, us.get()));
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

// MARK: - Bubble style

namespace {

const QColor kBackdrop(60, 70, 90);

// A frozen backdrop of one colour, undimmed, with the bubble showing `text` next to `pointer`.
AreaSelectionOverlayLayers bubbleOver(const QSize& size, const QString& text, const QPointF& pointer)
{
    QImage backdrop(size, QImage::Format_RGB32);
    backdrop.fill(kBackdrop);
    AreaSelectionOverlayLayers l;
    l.snapshotHidden = false;
    l.snapshotImage = backdrop;
    l.dimHidden = true;
    l.dimFrame = QRectF(QPointF(0, 0), QSizeF(size));
    l.bubbleHidden = false;
    l.bubbleText = text;
    l.bubbleTextFrame = Geo::bubbleTextRect(pointer, Geo::multiLineTextSize(text, CoordinateBubbleStyle::font()),
                                            QRectF(QPointF(0, 0), QSizeF(size)));
    l.bubbleBackgroundFrame = Geo::bubbleBackgroundRect(l.bubbleTextFrame);
    return l;
}

QImage painted(const AreaSelectionOverlayLayers& layers, const QSize& size, double ratio)
{
    QImage out((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::magenta);
    QPainter p(&out);
    AreaSelectionOverlayPainter painter;
    painter.bubbleFont = CoordinateBubbleStyle::font();
    painter.paint(p, QRegion(QRect(QPoint(0, 0), size)), layers, QSizeF(size), ratio, false);
    painter.paintBubble(p, QRegion(QRect(QPoint(0, 0), size)), layers, QSizeF(size));
    return out;
}

}  // namespace

TEST(CoordinateBubbleStyle, SystemFontNearBlackTextWhiteHaloNoBackground)
{
    const QFont font = CoordinateBubbleStyle::font();
    EXPECT_EQ(font.pointSizeF(), 10);
    EXPECT_EQ(font.weight(), QFont::Medium);
    EXPECT_EQ(font.family(), QGuiApplication::font().family());
    EXPECT_FALSE(QFontInfo(font).fixedPitch());

    EXPECT_EQ(CoordinateBubbleStyle::textColor(), QColor::fromRgbF(0.05f, 0.05f, 0.05f, 1.0f));
    EXPECT_EQ(CoordinateBubbleStyle::textColor().rgba(), qRgba(13, 13, 13, 255));
    EXPECT_EQ(CoordinateBubbleStyle::backgroundColor().alpha(), 0);
    EXPECT_EQ(CoordinateBubbleStyle::shadowColor(), QColor(Qt::white));

    // The overlay measures and places its bubble in this font.
    UserDefaults defaults{QString()};
    TestLogger log;
    AreaSelectionOverlayView view(nullptr, {defaults, log});
    view.resize(1600, 900);
    view.updateSizeIndicator(QRectF(10, 10, 1280, 720), std::nullopt);
    ASSERT_FALSE(view.layers().bubbleHidden);
    EXPECT_EQ(view.layers().bubbleTextFrame.size(), Geo::multiLineTextSize(u"1280\n720"_s, font));
}

TEST(AreaSelectionOverlayLayers, TheBubbleIsDarkTextWithAWhiteHaloOverTheBackdrop)
{
    const QSize size(300, 200);
    const AreaSelectionOverlayLayers layers = bubbleOver(size, u"1280\n720"_s, QPointF(100, 150));
    for (const double ratio : {1.0, 2.0}) {
        const QImage out = painted(layers, size, ratio);
        const QRectF background = Geo::widgetRect(layers.bubbleBackgroundFrame, size.height());
        const QRectF text = Geo::widgetRect(layers.bubbleTextFrame, size.height());
        // Where text or halo may draw: the text rectangle and its copy half a point right and down.
        const QRectF inked = text.united(text.translated(0.5, 0.5)).adjusted(-1, -1, 1, 1);
        int changedOutsideInk = 0, dark = 0, light = 0, white = 0;
        for (int y = int(background.top() * ratio); y < int(background.bottom() * ratio); ++y) {
            for (int x = int(background.left() * ratio); x < int(background.right() * ratio); ++x) {
                const QColor c = out.pixelColor(x, y);
                if (!inked.contains(QPointF(x, y) / ratio)) {
                    changedOutsideInk += c != kBackdrop;
                    continue;
                }
                dark += c.red() <= 40 && c.green() <= 40 && c.blue() <= 40;
                light += c.red() >= kBackdrop.red() + 80 && c.green() >= kBackdrop.green() + 80 && c.blue() >= kBackdrop.blue() + 80;
                white += c.red() >= 235 && c.green() >= 235 && c.blue() >= 235;
            }
        }
        EXPECT_EQ(changedOutsideInk, 0) << "no pill: the backdrop shows around the text, ratio " << ratio;
        EXPECT_GT(dark, 20 * ratio * ratio) << "near-black glyphs, ratio " << ratio;
        // Dark glyphs over the backdrop alone are never lighter than it: what is, is halo. At one
        // device pixel a point, half a point of it shows only where hinting leaves a stroke's edge;
        // at two, beside each stroke, a share of the ink that follows the glyphs' outline,
        // whatever the font's weight.
        EXPECT_GT(ratio == 1.0 ? light : light * 10, ratio == 1.0 ? 0 : dark)
            << "a white halo, ratio " << ratio << ", " << light << " light of " << dark << " dark";
        if (ratio == 2.0) {
            EXPECT_GT(white, 20) << "half a point is a whole device pixel of white";
        }
        EXPECT_EQ(out.pixelColor(QPointF(background.topLeft() * ratio).toPoint()), kBackdrop);
        EXPECT_EQ(out.pixelColor(int(background.right() * ratio) - 1, int(background.bottom() * ratio) - 1), kBackdrop);
    }
}

TEST(AreaSelectionOverlayLayers, TheDamageCoversEveryPixelTheBubbleChanges)
{
    const QSize size(300, 200);
    AreaSelectionOverlayLayers hidden = bubbleOver(size, u"100\n50"_s, QPointF(100, 150));
    hidden.bubbleHidden = true;
    const struct {
        AreaSelectionOverlayLayers before, after;
        const char* what;
    } cases[] = {
        {bubbleOver(size, u"100\n50"_s, QPointF(100, 150)), bubbleOver(size, u"103\n47"_s, QPointF(103, 153)), "pointer moved"},
        {bubbleOver(size, u"9\n9"_s, QPointF(100, 150)), bubbleOver(size, u"1280\n720"_s, QPointF(100, 150)), "text grew"},
        {bubbleOver(size, u"1280\n720"_s, QPointF(100, 150)), bubbleOver(size, u"9\n9"_s, QPointF(100, 150)), "text shrank"},
        {bubbleOver(size, u"100\n50"_s, QPointF(290, 5)), bubbleOver(size, u"100\n50"_s, QPointF(100, 150)), "flipped back"},
        {bubbleOver(size, u"100\n50"_s, QPointF(100, 150)), hidden, "hidden"},
        {hidden, bubbleOver(size, u"100\n50"_s, QPointF(100, 150)), "shown"},
    };
    for (const auto& c : cases) {
        const QRegion damage = AreaSelectionOverlayLayerDamage::damage(c.before, c.after, size.width(), size.height());
        for (const double ratio : {1.0, 2.0}) {
            const QImage a = painted(c.before, size, ratio), b = painted(c.after, size, ratio);
            int changed = 0, missed = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y)) {
                        ++changed;
                        missed += !damage.contains(QPoint(int(x / ratio), int(y / ratio)));
                    }
            EXPECT_GT(changed, 0) << c.what;
            EXPECT_EQ(missed, 0) << c.what << ", ratio " << ratio;
        }
    }
}
