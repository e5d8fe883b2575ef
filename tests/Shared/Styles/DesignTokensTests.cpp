#include "Shared/Styles/DesignTokens.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Source = ColorToken::Source;

namespace {

const QColor kText(20, 20, 20);
const QColor kPlaceholder(120, 120, 120);
const QColor kAccent(0, 100, 255);
const QColor kMid(160, 160, 160);

QPalette testPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, kText);
    palette.setColor(QPalette::PlaceholderText, kPlaceholder);
    palette.setColor(QPalette::Highlight, kAccent);
    palette.setColor(QPalette::Mid, kMid);
    return palette;
}

QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(static_cast<float>(a));
    return c;
}

// `over` drawn on opaque `under`.
QColor blend(const QColor& over, const QColor& under)
{
    const double a = over.alphaF();
    auto mix = [a](int o, int u) { return static_cast<int>(std::lround(o * a + u * (1 - a))); };
    return QColor(mix(over.red(), under.red()), mix(over.green(), under.green()), mix(over.blue(), under.blue()));
}

void expectNear(const QColor& actual, const QColor& expected, int tolerance, const std::string& what)
{
    EXPECT_NEAR(actual.red(), expected.red(), tolerance) << what;
    EXPECT_NEAR(actual.green(), expected.green(), tolerance) << what;
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance) << what;
}

QImage render(QWidget& widget, const QColor& backdrop = Qt::white)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(backdrop);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The tile drawn on white into a 40 x 40 image, its content filled with `content`.
template <typename Style> QImage renderTile(const Style& style, const QRectF& offered, const QColor& content = QColor(200, 0, 0))
{
    QImage image(static_cast<int>(offered.right()) + 8, static_cast<int>(offered.bottom()) + 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    style.paint(
        painter, offered, [content](QPainter& p, const QRectF& r) { p.fillRect(r, content); }, testPalette());
    return image;
}

void hover(QWidget& widget, bool inside)
{
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &leave);
    }
}

} // namespace

TEST(DesignTokens, SidebarColoursAreSystemColoursAtTheirOpacity)
{
    const struct {
        const char* name;
        ColorToken token;
        Source source;
        double opacity;
    } cases[] = {
        {"itemDefault", SidebarColors::itemDefault, Source::primaryLabel, 0.05},
        {"itemHover", SidebarColors::itemHover, Source::primaryLabel, 0.1},
        {"itemSelected", SidebarColors::itemSelected, Source::accent, 0.15},
        {"borderHover", SidebarColors::borderHover, Source::secondaryLabel, 0.5},
        {"borderSelected", SidebarColors::borderSelected, Source::accent, 1},
        {"labelPrimary", SidebarColors::labelPrimary, Source::primaryLabel, 1},
        {"labelSecondary", SidebarColors::labelSecondary, Source::secondaryLabel, 1},
        {"actionButton", SidebarColors::actionButton, Source::primaryLabel, 0.08},
        {"actionButtonHover", SidebarColors::actionButtonHover, Source::primaryLabel, 0.15},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.token.source, c.source) << c.name;
        EXPECT_DOUBLE_EQ(c.token.opacity, c.opacity) << c.name;
    }
}

TEST(DesignTokens, TokensResolveAgainstThePalette)
{
    const QPalette palette = testPalette();
    const struct {
        ColorToken token;
        QColor expected;
    } cases[] = {
        {{Source::primaryLabel, 0.1}, withAlpha(kText, 0.1)},
        {{Source::secondaryLabel, 0.5}, withAlpha(kPlaceholder, 0.5)},
        {{Source::accent, 1}, kAccent},
        {{Source::separator, 1}, kMid},
        {{Source::white, 0.5}, withAlpha(Qt::white, 0.5)},
        {{Source::clear, 1}, QColor(Qt::transparent)},
    };
    for (const auto& c : cases) {
        const QColor resolved = c.token.resolve(palette);
        EXPECT_EQ(resolved.rgb(), c.expected.rgb());
        EXPECT_NEAR(resolved.alphaF(), c.expected.alphaF(), 0.01);
    }
    // A dark palette turns the same token light.
    QPalette dark = palette;
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    EXPECT_EQ(SidebarColors::labelPrimary.resolve(dark), QColor(240, 240, 240));
}

TEST(DesignTokens, TypographyIsTheSystemFontAtPixelSizes)
{
    const struct {
        const QFont& font;
        int pixelSize;
        QFont::Weight weight;
    } cases[] = {
        {Typography::labelSmall(), 10, QFont::Normal},
        {Typography::labelMedium(), 11, QFont::Medium},
        {Typography::sectionHeader(), 11, QFont::DemiBold},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.font.pixelSize(), c.pixelSize);
        EXPECT_EQ(c.font.weight(), c.weight);
    }
    EXPECT_EQ(&Typography::labelSmall(), &Typography::labelSmall());
}

// A tinted symbol keeps its drawing where a coloured icon would tint to a solid block: the film
// strip's frames at a large size, the status symbols' marks at small ones, at every pixel ratio.
// A hole is a bare pixel with ink on both sides of it along its row and along its column: the
// frames, or a mark cut out of a disc, not the corners around a round drawing.
TEST(DesignTokens, TintedSymbolsKeepTheirHoles)
{
    const std::pair<QString, int> symbols[] = {{u"film"_s, 48}, {u"checkmark.circle.fill"_s, 13}, {u"info.circle.fill"_s, 16},
                                               {u"exclamationmark.triangle.fill"_s, 16}, {u"xmark.octagon.fill"_s, 30}};
    for (const auto& [symbol, size] : symbols) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(symbol.toStdString() + " at " + std::to_string(ratio));
            const QPixmap pixmap = tintedSymbol(symbol, size, kAccent, ratio);
            ASSERT_FALSE(pixmap.isNull());
            EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(size, size));
            const QImage image = pixmap.toImage();
            QRect drawn;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 128)
                        drawn |= QRect(x, y, 1, 1);
            const auto inked = [&](int x, int y) { return qAlpha(image.pixel(x, y)) > 128; };
            const auto inkAlong = [&](int x, int y, int dx, int dy) {
                for (x += dx, y += dy; drawn.contains(x, y); x += dx, y += dy)
                    if (inked(x, y))
                        return true;
                return false;
            };
            int holes = 0, colours = 0;
            for (int y = drawn.top(); y <= drawn.bottom(); ++y)
                for (int x = drawn.left(); x <= drawn.right(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    holes += qAlpha(pixel) < 64 && inkAlong(x, y, -1, 0) && inkAlong(x, y, 1, 0) && inkAlong(x, y, 0, -1) && inkAlong(x, y, 0, 1);
                    colours += qAlpha(pixel) == 255 && QColor(pixel).rgb() != kAccent.rgb();
                }
            EXPECT_GE(holes, 3);
            EXPECT_EQ(colours, 0);
        }
    }
}

TEST(ToolbarButton, StateGivesSymbolColoursAndBadge)
{
    const QColor red(220, 30, 30);
    const QColor green(30, 160, 60);
    const struct {
        const char* name;
        ToolbarButton::Options options;
        bool hovering;
        QString icon;
        QColor foreground;
        QColor background;
        bool badge;
    } cases[] = {
        {"plain", {u"scissors"_s, u"stop.fill"_s, false, red, green, u"lock.shield"_s}, false, u"scissors"_s, kText, Qt::transparent,
            false},
        {"hovered", {u"scissors"_s, {}, false, red, {}, {}}, true, u"scissors"_s, kText, withAlpha(kText, 0.1), false},
        {"selected without selected icon or foreground", {u"scissors"_s, {}, true, red, {}, u"lock.shield"_s}, false, u"scissors"_s, red,
            withAlpha(red, 0.3), true},
        {"selected and hovered", {u"scissors"_s, u"stop.fill"_s, true, red, green, {}}, true, u"stop.fill"_s, green, withAlpha(red, 0.3),
            false},
        {"selected with the default highlight", {u"scissors"_s, {}, true, {}, {}, {}}, false, u"scissors"_s, kText, withAlpha(kText, 0.3),
            false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolbarButton button(c.options);
        button.setPalette(testPalette());
        hover(button, c.hovering);
        EXPECT_EQ(button.isHovering(), c.hovering);
        EXPECT_EQ(button.displayedIcon(), c.icon);
        EXPECT_EQ(button.foregroundColor(), c.foreground);
        EXPECT_EQ(button.backgroundColor().rgba(), c.background.rgba());
        EXPECT_EQ(button.showsBadge(), c.badge);
    }
}

TEST(ToolbarButton, PaintsItsFrameAndTheBadgeOverhangingIt)
{
    const QColor red(220, 30, 30);
    ToolbarButton plain({u"scissors"_s});
    EXPECT_EQ(plain.size(), QSize(28, 28));

    bool clicked = false;
    ToolbarButton button({u"scissors"_s, {}, true, red, {}, u"lock.shield"_s}, [&clicked] { clicked = true; });
    button.setPalette(testPalette());
    EXPECT_EQ(button.size(), QSize(31, 31));
    EXPECT_EQ(button.frameRect(), QRect(0, 3, 28, 28));
    EXPECT_EQ(button.badgeRect(), QRectF(19, 0, 12, 12));

    const QImage image = render(button);
    const QColor fill = blend(withAlpha(red, 0.3), Qt::white);
    // The rounded background (radius 6): filled beside the symbol, the page at the frame's corner.
    expectNear(image.pixelColor(3, 17), fill, 2, "background");
    EXPECT_EQ(image.pixelColor(0, 3), QColor(Qt::white));
    // The badge's white circle covers the frame's top-right corner, which would otherwise be filled.
    expectNear(image.pixelColor(25, 1), Qt::white, 2, "badge circle");
    expectNear(image.pixelColor(20, 6), Qt::white, 8, "badge over the frame");

    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(14, 17));
    EXPECT_TRUE(clicked);
}

TEST(ToolbarDivider, IsAOnePixelLineWithPadding)
{
    ToolbarDivider divider;
    divider.setPalette(testPalette());
    EXPECT_EQ(divider.size(), QSize(9, 20));
    const QImage image = render(divider);
    for (int y : {0, 10, 19}) {
        EXPECT_EQ(image.pixelColor(4, y), kMid) << y;
        EXPECT_EQ(image.pixelColor(3, y), QColor(Qt::white)) << y;
        EXPECT_EQ(image.pixelColor(5, y), QColor(Qt::white)) << y;
    }
}

TEST(TileStyles, BordersFillsAndScalesByState)
{
    const struct {
        bool selected;
        bool hovering;
        std::optional<ColorToken> itemBorder;
        std::optional<ColorToken> itemFill;
        ColorToken swatchBorder;
        double swatchWidth;
        double swatchScale;
    } cases[] = {
        {false, false, std::nullopt, std::nullopt, {Source::secondaryLabel, 0.3}, 1, 1},
        {false, true, SidebarColors::borderHover, ColorToken {Source::primaryLabel, 0.035}, SidebarColors::borderHover, 1, 1.1},
        {true, false, SidebarColors::borderSelected, std::nullopt, SidebarColors::borderSelected, 2, 1},
        {true, true, SidebarColors::borderSelected, std::nullopt, SidebarColors::borderSelected, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.selected ? "selected" : "unselected") + (c.hovering ? ", hovered" : ""));
        const SidebarItemStyle item {c.selected, 8, c.hovering};
        EXPECT_EQ(item.borderColor(), c.itemBorder);
        ASSERT_EQ(item.hoverFill().has_value(), c.itemFill.has_value());
        if (c.itemFill)
            EXPECT_NEAR(item.hoverFill()->opacity, c.itemFill->opacity, 1e-9);
        const ColorSwatchStyle swatch {c.selected, c.hovering};
        EXPECT_EQ(swatch.borderColor(), c.swatchBorder);
        EXPECT_DOUBLE_EQ(swatch.borderWidth(), c.swatchWidth);
        EXPECT_DOUBLE_EQ(swatch.scale(), c.swatchScale);
        const ActionButtonStyle add {8, c.hovering};
        EXPECT_EQ(add.fill(), c.hovering ? SidebarColors::actionButtonHover : SidebarColors::actionButton);
        EXPECT_DOUBLE_EQ(add.borderColor().opacity, c.hovering ? 0.5 : 0.3);
    }
}

TEST(TileStyles, SidebarItemIsAClippedSquareWithItsBorderInside)
{
    const QColor content(200, 0, 0);
    // A selected tile in a wide cell: a 40 x 40 square centred at x 30..70, border of width 2.
    const QImage selected = renderTile(sidebarItemStyle(true, 8), QRectF(0, 0, 100, 40), content);
    EXPECT_EQ(selected.pixelColor(29, 20), QColor(Qt::white));
    expectNear(selected.pixelColor(30, 20), kAccent, 2, "border's outer pixel");
    expectNear(selected.pixelColor(31, 20), kAccent, 2, "border's inner pixel");
    expectNear(selected.pixelColor(32, 20), content, 2, "content");
    EXPECT_EQ(selected.pixelColor(70, 20), QColor(Qt::white));
    // Rounded corners clip the content.
    EXPECT_EQ(selected.pixelColor(30, 0), QColor(Qt::white));

    // Unselected and not hovered: no border, the content reaches the edge.
    const QImage plain = renderTile(sidebarItemStyle(false, 8), QRectF(0, 0, 100, 40), content);
    expectNear(plain.pixelColor(30, 20), content, 2, "no border");

    // Hovered: a faint wash over the content and the secondary border.
    const QImage hovered = renderTile(SidebarItemStyle {false, 8, true}, QRectF(0, 0, 100, 40), content);
    expectNear(hovered.pixelColor(50, 20), blend(withAlpha(kText, 0.035), content), 2, "hover wash");
    expectNear(hovered.pixelColor(30, 20), blend(withAlpha(kPlaceholder, 0.5), blend(withAlpha(kText, 0.035), content)), 3, "hover border");
}

TEST(TileStyles, SwatchIsACircleThatGrowsWhenHovered)
{
    const QColor content(0, 150, 0);
    const QRectF cell(10, 10, 40, 40);
    const QImage plain = renderTile(colorSwatchStyle(false), cell, content);
    expectNear(plain.pixelColor(30, 30), content, 1, "centre");
    EXPECT_EQ(plain.pixelColor(11, 11), QColor(Qt::white)) << "clipped to a circle";
    EXPECT_EQ(plain.pixelColor(30, 8), QColor(Qt::white)) << "unscaled";

    // Enlarged by 1.1 about its centre: radius 22, so the pixel 1 above the cell is covered.
    const QImage hovered = renderTile(ColorSwatchStyle {false, true}, cell, content);
    EXPECT_NE(hovered.pixelColor(30, 9), QColor(Qt::white));
    // Selected and hovered: not enlarged, a 2 wide accent ring centred on the edge.
    const QImage selected = renderTile(ColorSwatchStyle {true, true}, cell, content);
    EXPECT_EQ(selected.pixelColor(30, 8), QColor(Qt::white));
    expectNear(selected.pixelColor(30, 9), kAccent, 30, "ring outside the edge");
    expectNear(selected.pixelColor(30, 10), kAccent, 30, "ring inside the edge");
}

TEST(TileStyles, AddTileStaysSquareInAWideCellWithADashedBorder)
{
    EXPECT_EQ(fittedSquare(QRectF(0, 0, 100, 40)), QRectF(30, 0, 40, 40));
    EXPECT_EQ(fittedSquare(QRectF(0, 0, 30, 90)), QRectF(0, 30, 30, 30));
    const QImage image = renderTile(actionButtonStyle(4), QRectF(0, 0, 100, 40), Qt::transparent);
    EXPECT_EQ(image.pixelColor(29, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(71, 20), QColor(Qt::white));
    const QColor fill = blend(withAlpha(kText, 0.08), Qt::white);
    expectNear(image.pixelColor(50, 20), fill, 1, "fill");
    // Along the top edge the dashes alternate 4 drawn, 4 left out.
    int drawn = 0;
    int gaps = 0;
    for (int x = 38; x < 62; ++x) {
        const QColor pixel = image.pixelColor(x, 0);
        (pixel.lightness() < fill.lightness() - 20 ? drawn : gaps)++;
    }
    EXPECT_GT(drawn, 6);
    EXPECT_GT(gaps, 6);
}

TEST(StyledTile, KeepsItsHoverAcrossNewStylesAndAnimatesTheSwatch)
{
    StyledTile tile(colorSwatchStyle(false), [](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::red); });
    tile.resize(40, 40);
    hover(tile, true);
    EXPECT_TRUE(tile.isHovering());
    EXPECT_TRUE(std::get<ColorSwatchStyle>(tile.tileStyle()).isHovering);
    // The user rebuilds its style: the hover stays.
    tile.setTileStyle(colorSwatchStyle(false));
    EXPECT_TRUE(std::get<ColorSwatchStyle>(tile.tileStyle()).isHovering);
    tile.setTileStyle(sidebarItemStyle(true, 6));
    EXPECT_TRUE(std::get<SidebarItemStyle>(tile.tileStyle()).isHovering);
    hover(tile, false);
    EXPECT_FALSE(tile.isHovering());
    EXPECT_FALSE(std::get<SidebarItemStyle>(tile.tileStyle()).isHovering);

    QSignalSpy clicked(&tile, &QAbstractButton::clicked);
    QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicked.size(), 1);
}
