#include "Services/Capture/AreaSelection/AreaSelectionMagnifier.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionBackdropLuma.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayCursors.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Shared/Localization/Texts/CaptureMagnifier.h"
#include "support/TestLogger.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Magnifier = AreaSelectionMagnifier;
using Format = AreaSelectionMagnifier::ColorFormat;
using Color = AreaSelectionMagnifier::SampledColor;

namespace {

QString text(const std::optional<Color>& c)
{
    return c ? c->hexString() : u"none"_s;
}

// A host of the display's size whose magnifier draws over a backdrop of `image`.
struct MagnifierHost {
    QWidget widget;
    Magnifier magnifier;
    QImage image;

    explicit MagnifierHost(QSize size, QImage backdrop) : image(std::move(backdrop)) { widget.resize(size); }
    QRectF bounds() const { return QRectF(QPointF(0, 0), QSizeF(widget.size())); }
    void update(QPointF point) { magnifier.update(point, bounds(), image, 1, widget); }
    // What the widget shows, painted by the magnifier over grey.
    QImage painted()
    {
        QImage out(widget.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::gray);
        QPainter painter(&out);
        magnifier.paint(painter);
        return out;
    }
};

QImage filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

}  // namespace

TEST(AreaSelectionMagnifier, ColorTexts)
{
    EXPECT_EQ(Magnifier::colorFormatFromRaw(u"rgb"), Format::rgb);
    EXPECT_EQ(Magnifier::colorFormatFromRaw(u"hex"), Format::hex);
    EXPECT_EQ(Magnifier::colorFormatFromRaw(u"HEX"), std::nullopt);
    EXPECT_EQ(Magnifier::colorFormatFromRaw(u""), std::nullopt);
    EXPECT_EQ(Magnifier::toggled(Format::rgb), Format::hex);
    EXPECT_EQ(Magnifier::toggled(Format::hex), Format::rgb);

    const struct {
        Color color;
        QString hexDisplay, rgbDisplay, hexClipboard, rgbClipboard;
    } cases[] = {
        {{26, 43, 60}, u"HEX:#1A2B3C"_s, u"RGB:(26,43,60)"_s, u"#1A2B3C"_s, u"rgb(26,43,60)"_s},
        {{255, 255, 255}, u"HEX:#FFFFFF"_s, u"RGB:(255,255,255)"_s, u"#FFFFFF"_s, u"rgb(255,255,255)"_s},
        {{0, 0, 0}, u"HEX:#000000"_s, u"RGB:(0,0,0)"_s, u"#000000"_s, u"rgb(0,0,0)"_s},
        {{10, 171, 205}, u"HEX:#0AABCD"_s, u"RGB:(10,171,205)"_s, u"#0AABCD"_s, u"rgb(10,171,205)"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.color.displayText(Format::hex), c.hexDisplay);
        EXPECT_EQ(c.color.displayText(Format::rgb), c.rgbDisplay);
        EXPECT_EQ(c.color.clipboardText(Format::hex), c.hexClipboard);
        EXPECT_EQ(c.color.clipboardText(Format::rgb), c.rgbClipboard);
    }
    EXPECT_NEAR((Color{128, 128, 128}.relativeLuminance()), 128.0 / 255, 1e-12);
}

TEST(AreaSelectionMagnifier, SamplesThePixelUnderThePointIncludingTheLastColumnAndRow)
{
    // 4 × 2 pixels; each pixel's red is its column, green its row from the top.
    QImage image(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 10, 200));
    const struct {
        QPointF point;
        QRectF bounds;
        std::optional<Color> expected;
    } cases[] = {
        {{0.5, 1.5}, {0, 0, 4, 2}, Color{0, 0, 200}},      // top-left (y up)
        {{3.5, 0.5}, {0, 0, 4, 2}, Color{30, 10, 200}},    // bottom-right
        {{4, 0}, {0, 0, 4, 2}, Color{30, 10, 200}},        // on the right and bottom edges: the last pixel
        {{-5, 9}, {0, 0, 4, 2}, Color{0, 0, 200}},         // outside: clamped
        {{1.2, 0.7}, {0, 0, 2, 1}, Color{20, 0, 200}},     // two pixels per point
        {{1, 1}, {0, 0, 0, 2}, std::nullopt},              // empty bounds
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(Magnifier::sampleColor(c.point, c.bounds, image)), text(c.expected)) << c.point.x() << "," << c.point.y();
    EXPECT_EQ(Magnifier::sampleColor({1, 1}, {0, 0, 4, 2}, QImage()), std::nullopt);

    // Read premultiplied: a transparent pixel is black, a half-transparent one half as bright.
    QImage translucent(2, 1, QImage::Format_ARGB32);
    translucent.setPixel(0, 0, qRgba(255, 255, 255, 0));
    translucent.setPixel(1, 0, qRgba(255, 0, 0, 128));
    EXPECT_EQ(text(Magnifier::sampleColor({0.5, 0.5}, {0, 0, 2, 1}, translucent)), u"#000000"_s);
    EXPECT_EQ(text(Magnifier::sampleColor({1.5, 0.5}, {0, 0, 2, 1}, translucent)), u"#800000"_s);
}

TEST(AreaSelectionMagnifier, ZoomStepsStayWithinOneAndTwenty)
{
    const struct {
        double zoom, delta;
        bool precise, reverse;
        double expected;
        bool changed;
    } cases[] = {
        {19.9, 1, true, false, 20, true},   {20, 3, false, false, 20, false}, {1.5, -1, false, false, 1, true},
        {1, -1, false, false, 1, false},    {1, 1, false, false, 2, true},    {1, 0.5, true, false, 1.2, true},
        {7, 1, false, true, 6, true},       {7, -1, false, true, 8, true},    {7, 0, false, false, 6, true},
    };
    for (const auto& c : cases) {
        Magnifier m;
        m.setZoom(c.zoom);
        m.setReverseZoomDirection(c.reverse);
        EXPECT_EQ(m.handleScroll(c.delta, c.precise), c.changed) << c.zoom << " " << c.delta;
        EXPECT_NEAR(m.zoom(), c.expected, 1e-9) << c.zoom << " " << c.delta;
    }
    Magnifier m;
    m.resetZoom(true);
    EXPECT_EQ(m.zoom(), 7);
    m.resetZoom(false);
    EXPECT_EQ(m.zoom(), 1);
}

TEST(AreaSelectionMagnifier, BlockSitsBesideThePointerAndInsideTheDisplay)
{
    const QRectF bounds(0, 0, 1000, 800);
    const QSizeF size(160, 200);
    const struct {
        QPointF point;
        QSizeF size;
        QPointF expected;
    } cases[] = {
        {{500, 400}, size, {520, 180}},     // right of and below
        {{990, 10}, size, {810, 30}},       // lower right corner: left and above
        {{5, 10}, size, {25, 30}},          // lower left corner: right and above
        {{500, 790}, size, {520, 570}},     // near the top: below
        {{500, 790}, {1200, 200}, {0, 570}},  // wider than the display: at its left edge
    };
    for (const auto& c : cases)
        EXPECT_EQ(Magnifier::containerOrigin(c.point, c.size, 20, bounds), c.expected) << c.point.x() << "," << c.point.y();
}

TEST(AreaSelectionMagnifier, CrosshairAndGridFollowTheCentreBox)
{
    const QSizeF preview(160, 120);
    EXPECT_EQ(Magnifier::crosshairPath(QRectF(75, 55, 10, 10), preview),
              (QList<QLineF>{{0, 60, 75, 60}, {85, 60, 160, 60}, {80, 0, 80, 55}, {80, 65, 80, 120}}));
    // A box filling the preview leaves no segment.
    EXPECT_TRUE(Magnifier::crosshairPath(QRectF(0, 0, 160, 120), preview).isEmpty());

    const QList<QLineF> grid = Magnifier::gridPath(75, 55, 10, 10, preview);
    const auto vertical = std::count_if(grid.begin(), grid.end(), [](const QLineF& l) { return l.x1() == l.x2(); });
    EXPECT_EQ(vertical, 16);  // x = 5, 15, ..., 155
    EXPECT_EQ(grid.size() - vertical, 12);  // y = 5, 15, ..., 115
    EXPECT_TRUE(grid.contains(QLineF(75, 0, 75, 120)));
    EXPECT_TRUE(grid.contains(QLineF(0, 65, 160, 65)));
    EXPECT_TRUE(Magnifier::gridPath(75, 55, 0, 10, preview).isEmpty());
    EXPECT_TRUE(Magnifier::gridPath(75, 55, 10, -1, preview).isEmpty());

    EXPECT_EQ(Magnifier::coordinateText({10.7, 20.2}, 1080), u"(10, 1059)"_s);
}

TEST(AreaSelectionMagnifier, ShowsOnlyAboveZoomOneWithABackdrop)
{
    MagnifierHost host({400, 300}, filled({400, 300}, Qt::white));
    host.update({100, 100});
    EXPECT_FALSE(host.magnifier.isVisible());  // the initial zoom is 1
    EXPECT_FALSE(host.magnifier.copyColorToClipboard());

    host.magnifier.resetZoom(true);
    host.update({100, 250});
    ASSERT_TRUE(host.magnifier.isVisible());
    EXPECT_EQ(text(host.magnifier.lastSampledColor()), u"#FFFFFF"_s);
    // Right of and below the pointer (y up: its top edge 20 below it), 120 high plus the panel.
    const QRectF frame = host.magnifier.containerFrame();
    EXPECT_EQ(frame.left(), 120);
    EXPECT_EQ(frame.y() + frame.height(), 230);
    EXPECT_EQ(frame.height(), 120 + host.magnifier.panelHeight());
    EXPECT_GE(frame.width(), Magnifier::minimumWidth);

    // Without an image or without bounds it hides.
    host.magnifier.update({100, 100}, host.bounds(), QImage(), 1, host.widget);
    EXPECT_FALSE(host.magnifier.isVisible());
    EXPECT_EQ(host.magnifier.lastSampledColor(), std::nullopt);
    host.update({100, 100});
    host.magnifier.update({100, 100}, QRectF(0, 0, 0, 300), host.image, 1, host.widget);
    EXPECT_FALSE(host.magnifier.isVisible());
}

TEST(AreaSelectionMagnifier, PanelOffGivesTheBareBlockAndNoCopy)
{
    MagnifierHost host({400, 300}, filled({400, 300}, Qt::white));
    host.magnifier.setShowsColorPanel(false);
    host.magnifier.resetZoom(true);
    host.update({100, 200});
    ASSERT_TRUE(host.magnifier.isVisible());
    EXPECT_EQ(host.magnifier.containerFrame().size(), QSizeF(160, 120));
    EXPECT_FALSE(host.magnifier.copyColorToClipboard());
}

TEST(AreaSelectionMagnifier, PreviewCentresThePixelUnderThePointer)
{
    // Left half red, right half blue; the pointer on the edge between them, as whole-point pointer
    // positions are: the pixel it samples is the first blue one.
    QImage image = filled({200, 100}, Qt::red);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    MagnifierHost host({200, 100}, image);
    host.magnifier.setShowsColorPanel(false);
    host.magnifier.setZoom(10);
    host.update({100, 50});
    ASSERT_TRUE(host.magnifier.isVisible());
    EXPECT_EQ(text(host.magnifier.lastSampledColor()), u"#0000FF"_s);
    const QImage shown = host.painted();
    // The block is clamped into the 200 × 100 display: its preview's centre in widget pixels.
    const QRectF frame = host.magnifier.containerFrame();
    const QPoint centre(int(frame.center().x()), int(100 - frame.center().y()));
    // The whole centre box (a 10-point cell) shows the sampled pixel; one cell left: red.
    EXPECT_EQ(QColor(shown.pixel(centre + QPoint(-3, 2))), QColor(Qt::blue));
    EXPECT_EQ(QColor(shown.pixel(centre + QPoint(2, 2))), QColor(Qt::blue));
    EXPECT_EQ(QColor(shown.pixel(centre + QPoint(-8, 2))), QColor(Qt::red));
}

TEST(AreaSelectionMagnifier, WidthIsMeasuredAgainOnlyForChangedTexts)
{
    MagnifierHost host({800, 600}, filled({800, 600}, Qt::white));
    host.magnifier.resetZoom(true);
    host.magnifier.setDetectionHint(u"Press Tab to detect windows"_s);
    host.update({100, 500});
    EXPECT_FALSE(host.magnifier.needsMeasure());
    host.magnifier.setDetectionHint(u"Press Tab to detect windows"_s);
    EXPECT_FALSE(host.magnifier.needsMeasure());
    host.magnifier.setDetectionHint(std::nullopt);
    EXPECT_TRUE(host.magnifier.needsMeasure());
    host.update({100, 500});
    host.magnifier.setCopyShortcutDisplay(host.magnifier.copyShortcutDisplay());
    EXPECT_TRUE(host.magnifier.needsMeasure());

    // A long hint widens the block; its rows are counted in the panel.
    const double plainHeight = host.magnifier.panelHeight();
    host.magnifier.setDetectionHint(QString(80, u'W'));
    host.magnifier.setFormatToggleShortcutDisplay(u"Shift"_s);
    host.update({100, 500});
    EXPECT_GT(host.magnifier.containerFrame().width(), 400);
    EXPECT_GT(host.magnifier.panelHeight(), plainHeight);
}

TEST(AreaSelectionMagnifier, CopiesTheColourAsPlainTextWithFeedback)
{
    MagnifierHost host({400, 300}, filled({400, 300}, QColor(26, 43, 60)));
    host.magnifier.resetZoom(true);
    host.update({50, 50});
    const QString hint = L10n::CaptureMagnifier::copyColorValueHint(u"C"_s);
    EXPECT_EQ(host.magnifier.copyRowText(), hint);

    ASSERT_TRUE(host.magnifier.copyColorToClipboard());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"#1A2B3C"_s);
    EXPECT_TRUE(host.magnifier.isShowingCopiedFeedback());
    EXPECT_EQ(host.magnifier.copyRowText(), L10n::CaptureMagnifier::colorValueCopied());

    host.magnifier.setColorFormat(Format::rgb);
    ASSERT_TRUE(host.magnifier.copyColorToClipboard());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"rgb(26,43,60)"_s);

    // Hiding ends the feedback.
    host.magnifier.removeLayers();
    EXPECT_FALSE(host.magnifier.isShowingCopiedFeedback());
    EXPECT_EQ(host.magnifier.copyRowText(), hint);
    EXPECT_FALSE(host.magnifier.copyColorToClipboard());
}

TEST(AreaSelectionMagnifier, RepaintsOnlyWhereTheBlockWasAndIs)
{
    MagnifierHost host({1600, 1000}, filled({1600, 1000}, Qt::white));
    host.magnifier.resetZoom(true);
    host.update({100, 900});
    const QRect first = host.magnifier.paintedWidgetRect();
    host.update({110, 900});
    const QRect second = host.magnifier.paintedWidgetRect();
    EXPECT_EQ(second.translated(-10, 0), first);
    // A small part of the display around the block.
    EXPECT_LT(first.width() * first.height(), 1600 * 1000 / 20);
}

// MARK: - Luma-adaptive chrome

TEST(AreaSelectionBackdropLuma, CacheSizeAndTintDecisions)
{
    const struct {
        QSize source, expected;
    } sizes[] = {
        {{3024, 1964}, {512, 333}}, {{200, 100}, {200, 100}}, {{1964, 3024}, {333, 512}},
        {{5000, 1}, {512, 1}},      {{0, 100}, {0, 0}},
    };
    for (const auto& c : sizes)
        EXPECT_EQ(AreaSelectionBackdropLuma::cachedSize(c.source), c.expected) << c.source.width() << "x" << c.source.height();

    const struct {
        bool dark;
        double luma;
        bool expected;
    } tints[] = {
        {true, 1.0, true}, {true, 0.41, true}, {true, 0.39, false}, {true, 0.5, true},
        {false, 0.5, false}, {false, 0.6, false}, {false, 0.61, true}, {false, 0.0, false},
    };
    for (const auto& c : tints)
        EXPECT_EQ(AreaSelectionBackdropLuma::nextTintIsDark(c.dark, c.luma), c.expected) << c.dark << " " << c.luma;
}

TEST(AreaSelectionBackdropLuma, AverageReadsTheRectangleWithYUp)
{
    // The upper half white, the lower half black, 2 pixels per point on a 100 × 50 point view.
    QImage image = filled({200, 100}, Qt::black);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 200; ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    AreaSelectionBackdropLuma luma;
    EXPECT_EQ(luma.averageLuminance({0, 0, 10, 10}, {100, 50}), std::nullopt);
    ASSERT_TRUE(luma.cache(image, 2));
    EXPECT_EQ(luma.width(), 200);
    EXPECT_EQ(luma.cachedBytes(), 200 * 100 * 4);
    const QSizeF view(100, 50);
    EXPECT_NEAR(*luma.averageLuminance({10, 30, 20, 15}, view), 1.0, 1e-6);  // upper half
    EXPECT_NEAR(*luma.averageLuminance({10, 2, 20, 15}, view), 0.0, 1e-6);   // lower half
    EXPECT_EQ(luma.averageLuminance({10, 2, 0, 15}, view), std::nullopt);
    luma.clear();
    EXPECT_FALSE(luma.hasPixels());
    EXPECT_EQ(luma.averageLuminance({10, 30, 20, 15}, view), std::nullopt);
}

TEST(AreaSelectionOverlayLuma, TintFollowsTheBackdropWithHysteresisAndWarnsOncePerRun)
{
    UserDefaults defaults{QString()};
    TestLogger log;
    AreaSelectionWindow window(QGuiApplication::primaryScreen(), true, AreaSelectionOverlayEnvironment{defaults, log});
    AreaSelectionOverlayView& view = window.overlayView();
    view.resize(100, 100);
    view.resetSelection();
    const QRectF rect(10, 10, 50, 50);
    const auto tintAfter = [&](QColor backdrop) {
        view.applyBackdrop(AreaSelectionBackdrop{1, filled({100, 100}, backdrop), 1, false}, false);
        view.updateInsideOverlayAppearance(rect);
        return view.layers().insideSelectionDark;
    };
    EXPECT_TRUE(tintAfter(Qt::white));
    EXPECT_FALSE(tintAfter(Qt::black));
    EXPECT_FALSE(tintAfter(QColor(128, 128, 128)));  // 0.5: the tint stays
    EXPECT_TRUE(tintAfter(Qt::white));
    EXPECT_TRUE(tintAfter(QColor(128, 128, 128)));

    const auto warnings = [&] {
        return log.lines().filter(u"updateInsideOverlayAppearance failed to calculate average luma"_s).size();
    };
    view.clearBackdrop();
    view.updateInsideOverlayAppearance(rect);
    view.updateInsideOverlayAppearance(rect);
    EXPECT_TRUE(view.layers().insideSelectionDark);
    EXPECT_EQ(warnings(), 1);
    tintAfter(Qt::white);
    view.clearBackdrop();
    view.updateInsideOverlayAppearance(rect);
    EXPECT_EQ(warnings(), 2);
}

TEST(AreaSelectionOverlayCursors, HotSpotsSitWhereTheLinesCrossAndOnTheCamera)
{
    using namespace AreaSelectionOverlayCursors;
    for (const QCursor* cursor : {&vectorDadevovizaCrosshairLight(), &vectorDadevovizaCrosshairHighContrast()}) {
        EXPECT_EQ(cursor->hotSpot(), QPoint(15, 15));
        EXPECT_EQ(cursor->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    }
    // The lines pass through the hot spot's column and row, with a gap where they cross.
    const QImage light = crosshairImage(CrosshairStyle::light, 1).toImage();
    EXPECT_GT(qAlpha(light.pixel(15, 8)), 150);
    EXPECT_GT(qAlpha(light.pixel(22, 15)), 150);
    EXPECT_EQ(qAlpha(light.pixel(1, 1)), 0);
    EXPECT_EQ(crosshairImage(CrosshairStyle::highContrast, 2).size(), QSize(64, 64));

    const QCursor& camera = applicationWindowCursor();
    if (camera.shape() == Qt::BitmapCursor) {
        const QSizeF size = camera.pixmap().deviceIndependentSize();
        EXPECT_EQ(camera.hotSpot(), QPoint(int(size.width() / 2), int(size.height() / 2)));
    } else {
        EXPECT_EQ(camera.shape(), Qt::PointingHandCursor);
    }
}
