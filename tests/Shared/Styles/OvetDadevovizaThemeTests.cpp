#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;
namespace Theme = OvetDadevovizaTheme;

namespace {

QColor rgba(int r, int g, int b, double a = 1)
{
    QColor c(r, g, b);
    c.setAlphaF(static_cast<float>(a));
    return c;
}

// Colours compared in 8-bit components, alpha within one step.
void expectColor(const QColor& actual, const QColor& expected, const std::string& what)
{
    EXPECT_EQ(actual.red(), expected.red()) << what;
    EXPECT_EQ(actual.green(), expected.green()) << what;
    EXPECT_EQ(actual.blue(), expected.blue()) << what;
    EXPECT_NEAR(actual.alpha(), expected.alpha(), 1) << what;
}

} // namespace

TEST(OvetDadevovizaTheme, FixedColours)
{
    const struct {
        const char* name;
        QColor actual;
        QColor expected;
    } cases[] = {
        {"brandBlue", Theme::brandBlue(), rgba(51, 112, 255)},
        {"brandBlueNS", Theme::brandBlueNS(), rgba(51, 112, 255)},
        {"brandBlueSoft", Theme::brandBlueSoft(), rgba(225, 234, 255)},
        {"recordAccentNS", Theme::recordAccentNS(), rgba(203, 56, 139)},
        {"danger", Theme::danger(), rgba(245, 74, 69)},
        {"tooltipBackground", Theme::tooltipBackground(), rgba(31, 35, 41, 0.92)},
    };
    for (const auto& c : cases)
        expectColor(c.actual, c.expected, c.name);
}

TEST(OvetDadevovizaTheme, ColoursOfEachScheme)
{
    const int w92 = 235; // white level 0.92
    const struct {
        const char* name;
        QColor (*colour)(ColorScheme);
        QColor dark;
        QColor light;
    } cases[] = {
        {"panelBackground", &Theme::panelBackground, rgba(43, 45, 49), rgba(252, 252, 252)},
        {"panelBorder", &Theme::panelBorder, rgba(255, 255, 255, 0.1), rgba(31, 35, 41, 0.08)},
        {"icon", &Theme::icon, rgba(w92, w92, w92), rgba(31, 35, 41)},
        {"iconDisabled", &Theme::iconDisabled, rgba(w92, w92, w92, 0.3), rgba(31, 35, 41, 0.3)},
        {"hoverBackground", &Theme::hoverBackground, rgba(255, 255, 255, 0.1), rgba(31, 35, 41, 0.08)},
        {"selectedBackground", &Theme::selectedBackground, rgba(51, 112, 255, 0.24), rgba(225, 234, 255)},
        {"selectedIcon", &Theme::selectedIcon, rgba(76, 136, 255), rgba(51, 112, 255)},
        {"divider", &Theme::divider, rgba(255, 255, 255, 0.14), rgba(31, 35, 41, 0.12)},
        {"secondaryText", &Theme::secondaryText, rgba(184, 184, 184), rgba(100, 106, 115)},
    };
    for (const auto& c : cases) {
        expectColor(c.colour(ColorScheme::dark), c.dark, std::string(c.name) + " dark");
        expectColor(c.colour(ColorScheme::light), c.light, std::string(c.name) + " light");
    }
}

TEST(OvetDadevovizaTheme, BadgeTextRoundsHalvesAwayFromZero)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double width;
        double height;
        QString text;
    } cases[] = {
        {1919.5, 1080.4, u"1920 * 1080"_s},
        {0.5, 0.49, u"1 * 0"_s},
        {-2.5, 3.5, u"-3 * 4"_s},
        {-0.4, 0, u"0 * 0"_s},
        {1e15 + 0.5, 7, u"1000000000000001 * 7"_s},
        {std::nan(""), inf, u"0 * 9223372036854775807"_s},
        {-inf, 1e300, u"-9223372036854775808 * 9223372036854775807"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Theme::badgeText(c.width, c.height), c.text) << c.width << " x " << c.height;
}

TEST(OvetDadevovizaTheme, BadgeFontIsTwelvePixelsWithFixedWidthDigits)
{
    const QFont& font = Theme::badgeFont();
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(font.weight(), QFont::Normal);
    const QFontMetrics metrics(font);
    EXPECT_EQ(metrics.horizontalAdvance(u'1'), metrics.horizontalAdvance(u'8'));
    EXPECT_EQ(&Theme::badgeFont(), &font);
}

// A single lit pixel spreads alike either side along rows and columns, and alike along both,
// fading to nothing past the blur's reach, in masks whose rows are padded past their width; the caller's
// mask is left as it was.
TEST(OvetDadevovizaTheme, BlurredMaskSpreadsAPointAlikeInEveryDirection)
{
    struct Case {
        int width, height;
        double blurRadius;
    };
    for (const Case& c : {Case{61, 61, 6}, Case{63, 45, 4}, Case{50, 57, 9}}) {
        QImage mask(c.width, c.height, QImage::Format_Alpha8);
        mask.fill(0);
        const int cx = c.width / 2, cy = c.height / 2;
        mask.scanLine(cy)[cx] = 255;
        const QImage original = mask.copy();
        const QImage blurred = Theme::blurredMask(mask, c.blurRadius);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        ASSERT_EQ(blurred.size(), mask.size()) << what;
        EXPECT_EQ(mask, original) << what;
        const auto at = [&](int x, int y) { return int(blurred.constScanLine(y)[x]); };
        const int reach = std::min({cx, cy, c.width - 1 - cx, c.height - 1 - cy});
        EXPECT_GT(at(cx, cy), 0) << what;
        EXPECT_GT(at(cx + 2, cy), 0) << what;
        for (int dy = 0; dy <= reach; ++dy)
            for (int dx = 0; dx <= reach; ++dx) {
                const int v = at(cx + dx, cy + dy);
                const std::string where = what + " at " + std::to_string(dx) + "," + std::to_string(dy);
                EXPECT_EQ(at(cx - dx, cy + dy), v) << where;
                EXPECT_EQ(at(cx + dx, cy - dy), v) << where;
                EXPECT_EQ(at(cx - dx, cy - dy), v) << where;
                // Rows before columns, each pass rounded to 8 bits: turned a quarter, within a step.
                EXPECT_NEAR(at(cx + dy, cy + dx), v, 1) << where;
                EXPECT_LE(v, at(cx, cy)) << where;
            }
        // Three box passes of at most sqrt(r² + 1) + 2 pixels wide reach no further than this.
        const int far = int(std::ceil(1.5 * (std::sqrt(c.blurRadius * c.blurRadius + 1) + 1)));
        ASSERT_LE(far, reach) << what;
        EXPECT_EQ(at(cx + far, cy), 0) << what;
        EXPECT_EQ(at(cx + far, cy + far), 0) << what;
    }
}

TEST(PanelChrome, PaintsBackgroundBorderInsideAndShadowBelow)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        const Theme::PanelChrome chrome = Theme::ovetPanelChrome(12, scheme);
        EXPECT_EQ(chrome.shadowMargins(), QMargins(10, 6, 10, 14));
        // A green page, the panel at (20, 20) sized 100 x 60.
        const QColor page(0, 160, 0);
        QImage image(140, 110, QImage::Format_ARGB32_Premultiplied);
        image.fill(page);
        const QRectF panel(20, 20, 100, 60);
        {
            QPainter painter(&image);
            chrome.paint(painter, panel);
        }
        // Inside: the panel's background.
        expectColor(image.pixelColor(70, 50), Theme::panelBackground(scheme), "centre");
        // The border's pixel row is the panel's first, not outside it.
        const QColor edge = image.pixelColor(70, 20);
        const QColor inner = image.pixelColor(70, 22);
        EXPECT_NE(edge.rgb(), inner.rgb()) << "the top row carries the border";
        EXPECT_EQ(image.pixelColor(70, 19).red(), 0) << "nothing of the panel above its rectangle";
        expectColor(inner, Theme::panelBackground(scheme), "next to the border");
        // The corner is rounded with radius 12: the rectangle's corner pixel shows the page.
        EXPECT_EQ(image.pixelColor(20, 20).red(), 0);
        EXPECT_GT(image.pixelColor(20, 20).green(), 100);
        EXPECT_GT(image.pixelColor(24, 24).red(), 30) << "the panel begins inside the curve";
        // Shadow: darker below the panel than above it (offset 4 downwards), none far away.
        const int below = image.pixelColor(70, 84).green();
        const int above = image.pixelColor(70, 16).green();
        EXPECT_LT(below, above);
        EXPECT_LT(below, 155);
        EXPECT_EQ(image.pixelColor(70, 108), page);
        EXPECT_EQ(image.pixelColor(2, 50), page);
    }
}

TEST(PanelChrome, ShadowCoversThePanelAtEveryPixelRatio)
{
    const Theme::PanelChrome chrome = Theme::ovetPanelChrome(12, ColorScheme::light);
    const QColor page(0, 160, 0);
    const QRectF panel(20, 20, 100, 60);
    // Points in the margin around the panel, in its coordinates.
    const std::array<QPoint, 4> around{QPoint(14, 60), QPoint(126, 60), QPoint(30, 84), QPoint(110, 84)};
    std::array<int, 4> atOne{};
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        QImage image(int(140 * scale), int(110 * scale), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(page);
        {
            QPainter painter(&image);
            chrome.paint(painter, panel);
        }
        for (size_t i = 0; i < around.size(); ++i) {
            const int green = image.pixelColor(around[i] * scale).green();
            EXPECT_LT(green, 158) << "shadow at " << around[i].x() << "," << around[i].y();
            if (scale == 1.0)
                atOne[i] = green;
            else
                EXPECT_NEAR(green, atOne[i], 6) << "as dark as at ratio 1 at " << around[i].x() << "," << around[i].y();
        }
        // Left and right sides alike.
        EXPECT_NEAR(image.pixelColor(around[0] * scale).green(), image.pixelColor(around[1] * scale).green(), 2);
    }
}

TEST(PanelChrome, WithoutACompositorThereIsNoShadow)
{
    const Theme::PanelChrome chrome = Theme::ovetPanelChrome(8, ColorScheme::light, false);
    EXPECT_EQ(chrome.shadowMargins(), QMargins());
    QImage image(120, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        chrome.paint(painter, QRectF(10, 10, 100, 60));
    }
    EXPECT_EQ(image.pixelColor(60, 74), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(60, 72), QColor(Qt::white));
    // The light border: the ink colour at 0.08 over the near-white background.
    const QColor border = image.pixelColor(60, 10);
    EXPECT_LT(border.red(), 252);
    EXPECT_GT(border.red(), 225);
}
