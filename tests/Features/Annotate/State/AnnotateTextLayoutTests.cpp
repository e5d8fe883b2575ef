#include "Features/Annotate/State/AnnotateTextLayout.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Metrics from one bundled font, whatever the machine's configuration.
const QString& family()
{
    static const QString name = [] {
        const int id = QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return name;
}

struct TextLayoutTest : testing::Test {
    void SetUp() override { ASSERT_FALSE(family().isEmpty()) << "fonts-dejavu-core is needed"; }
    QFont font(double size = 20) const { return AnnotateTextLayout::font(size, family()); }
};

TEST_F(TextLayoutTest, FontSizesAndNames)
{
    const QString systemFamily = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const struct {
        double size;
        std::optional<QString> name;
        double pointSize;
        QString familyName;
    } cases[] = {
        {4, family(), 8, family()},
        {200, family(), 144, family()},
        {16, family(), 16, family()},
        {16, u"SF Pro"_s, 16, systemFamily},
        {16, u"No Such Font Family"_s, 16, systemFamily},
        {16, std::nullopt, 16, systemFamily},
        {16, u""_s, 16, systemFamily},
    };
    for (const auto& c : cases) {
        const QFont f = AnnotateTextLayout::font(c.size, c.name);
        EXPECT_EQ(f.pointSizeF(), c.pointSize) << c.size;
        EXPECT_EQ(f.family(), c.familyName) << c.name.value_or(u"(none)"_s).toStdString();
    }
    const struct {
        double size, scale, displaySize;
    } display[] = {{20, 2, 40}, {4, 0.5, 4}, {20, 0.01, 1}, {200, 1, 144}, {20, 0, 1}};
    for (const auto& d : display) {
        const QFont f = AnnotateTextLayout::displayFont(d.size, family(), d.scale);
        EXPECT_DOUBLE_EQ(f.pointSizeF(), d.displaySize) << d.size << " × " << d.scale;
        EXPECT_EQ(f.family(), family());
    }
}

TEST(AnnotateTextLayout, ClampedWidth)
{
    const struct {
        double width, maximum, expected;
    } cases[] = {{10, 500, 30}, {900, 500, 500}, {900, 5000, 900}, {2500, 5000, 2000}, {100, 10, 30}, {10, 10, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(AnnotateTextLayout::clampedWidth(c.width, c.maximum), c.expected) << c.width << " max " << c.maximum;
}

TEST(AnnotateTextLayout, EditorInsets)
{
    const struct {
        double scale;
        TextPresentation presentation;
        double fontSize;
        QSizeF expected;
    } cases[] = {
        {2, TextPresentation::callout, 20, {22, 12.8}},
        {1, TextPresentation::plain, 20, {4, 4}},
        {1, TextPresentation::plain, 90, {4, 4}},
        {1, TextPresentation::label, 10, {9, 5}},    // raised to the smallest inset
        {1, TextPresentation::tag, 100, {18, 10}},   // lowered to the largest
        {0, TextPresentation::plain, 20, {0.0004, 0.0004}},
    };
    for (const auto& c : cases) {
        const QSizeF inset = AnnotateTextLayout::textEditorInset(c.scale, c.presentation, c.fontSize);
        EXPECT_NEAR(inset.width(), c.expected.width(), 1e-9) << c.scale << " " << c.fontSize;
        EXPECT_NEAR(inset.height(), c.expected.height(), 1e-9) << c.scale << " " << c.fontSize;
    }
}

TEST_F(TextLayoutTest, WidthsAndHeightsOfText)
{
    const QFont f = font(20);
    // Fonts are sized in image points: metrics on a device of 72 dots per inch.
    QImage pointDevice(1, 1, QImage::Format_ARGB32);
    pointDevice.setDotsPerMeterX(2835);
    pointDevice.setDotsPerMeterY(2835);
    const QFontMetricsF metrics(f, &pointDevice);
    const double line = std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
    EXPECT_EQ(AnnotateTextLayout::minimumHeight(f, TextPresentation::plain), line + 8);
    EXPECT_EQ(AnnotateTextLayout::minimumHeight(f, TextPresentation::label), line + 2 * 6.4);

    // An empty text measures as one blank.
    EXPECT_EQ(AnnotateTextLayout::preferredAutoWidth(u""_s, f, 0, 2000, TextPresentation::plain),
              AnnotateTextLayout::preferredAutoWidth(u" "_s, f, 0, 2000, TextPresentation::plain));
    const double hello = AnnotateTextLayout::preferredAutoWidth(u"Hello"_s, f, 0, 2000, TextPresentation::plain);
    const double helloWorld = AnnotateTextLayout::preferredAutoWidth(u"Hello world"_s, f, 0, 2000, TextPresentation::plain);
    EXPECT_GT(helloWorld, hello);
    EXPECT_EQ(hello - 8, std::ceil(hello - 8)) << "whole text width plus the insets";
    EXPECT_GT(hello - 8, 40);
    const struct {
        QString text;
        double minimum, maximum;
        TextPresentation presentation;
        double expected;  // < 0: the measured width
    } widths[] = {
        {u"Hi"_s, 300, 2000, TextPresentation::plain, 300},   // raised to the lower limit
        {u"Hello world"_s, 0, 40, TextPresentation::plain, 40},  // lowered to the upper limit
        {u"Hello world"_s, 0, 5000, TextPresentation::plain, helloWorld},
        {u"Hello world"_s, 900, 10, TextPresentation::plain, 30},  // both limits below 30
        {u"Hello"_s, 0, 2000, TextPresentation::callout, hello - 8 + 2 * 11},
    };
    for (const auto& w : widths)
        EXPECT_EQ(AnnotateTextLayout::preferredAutoWidth(w.text, f, w.minimum, w.maximum, w.presentation), w.expected)
            << w.text.toStdString() << " " << w.minimum << "…" << w.maximum;

    const QPointF origin(5, 7);
    const QString longText = u"one two three four five six seven eight nine ten"_s;
    const struct {
        const char* what;
        QString text;
        std::optional<double> width, maximumHeight;
        TextPresentation presentation;
        QSizeF expected;  // height < 0: taller than one line
    } boxes[] = {
        {"no width: 30 wide, wrapped inside the word", u"Hello"_s, std::nullopt, std::nullopt, TextPresentation::plain, {30, -1}},
        {"empty: one line", u""_s, 200, std::nullopt, TextPresentation::plain, {200, line + 8}},
        {"one line", u"Hello"_s, 200, std::nullopt, TextPresentation::plain, {200, line + 8}},
        {"wide limit", u"Hello"_s, 2600, std::nullopt, TextPresentation::plain, {2000, line + 8}},
        {"wrapped", longText, 120, std::nullopt, TextPresentation::plain, {120, -1}},
        {"capped height", longText, 120, 50, TextPresentation::plain, {120, 50}},
        {"cap below one plain line", longText, 120, 3, TextPresentation::plain, {120, line + 8}},
        {"bubble, one line", u"Hello"_s, 200, std::nullopt, TextPresentation::label, {200, line + 12.8}},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        const QRectF r = AnnotateTextLayout::bounds(b.text, f, origin, b.width, b.maximumHeight, b.presentation);
        EXPECT_EQ(r.topLeft(), origin);
        EXPECT_EQ(r.width(), b.expected.width());
        if (b.expected.height() < 0)
            EXPECT_GT(r.height(), line + 8);
        else
            EXPECT_DOUBLE_EQ(r.height(), b.expected.height());
    }
    const QRectF tall = AnnotateTextLayout::bounds(longText.repeated(200), f, origin, 30, std::nullopt, TextPresentation::plain);
    EXPECT_LE(tall.height(), 2000);
    EXPECT_GT(tall.height(), 1900);
}

TEST_F(TextLayoutTest, TextPlacedInsideItsBox)
{
    const QFont f = font(16);
    const double lineHeight = AnnotateTextLayout::minimumHeight(f, TextPresentation::plain) - 8;
    const QString longText = u"one two three four five six seven eight"_s;
    const struct {
        const char* what;
        QString text;
        QRectF box;
        TextPresentation presentation;
        QRectF expected;  // height < 0: several lines, within the box
    } cases[] = {
        {"centred vertically", u"Hello"_s, {10, 20, 200, 100}, TextPresentation::plain,
         {14, 20 + (100 - lineHeight) / 2, 192, lineHeight}},
        {"narrow bubble: 20 wide", u"x"_s, {0, 0, 30, 40}, TextPresentation::label, {9, (40 - lineHeight) / 2, 20, lineHeight}},
        {"shorter box: cut at its height", longText, {0, 0, 60, 20}, TextPresentation::plain, {4, 0, 52, 20}},
        {"flipped box standardised", u"Hello"_s, {210, 120, -200, -100}, TextPresentation::plain,
         {14, 20 + (100 - lineHeight) / 2, 192, lineHeight}},
        {"empty text: one line", u""_s, {0, 0, 100, 100}, TextPresentation::plain, {4, (100 - lineHeight) / 2, 92, lineHeight}},
        {"wrapped", longText, {0, 0, 60, 400}, TextPresentation::plain, {4, -1, 52, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRectF r = AnnotateTextLayout::textRect(c.text, f, c.box, c.presentation);
        EXPECT_DOUBLE_EQ(r.x(), c.expected.x());
        EXPECT_DOUBLE_EQ(r.width(), c.expected.width());
        if (c.expected.height() < 0) {
            EXPECT_GT(r.height(), 2 * lineHeight);
            EXPECT_DOUBLE_EQ(r.y(), (400 - r.height()) / 2);
        } else {
            EXPECT_DOUBLE_EQ(r.y(), c.expected.y());
            EXPECT_DOUBLE_EQ(r.height(), c.expected.height());
        }
    }
}

TEST_F(TextLayoutTest, GlyphsFillTheMeasuredBlock)
{
    const QFont f = font(24);
    const AnnotateTextLayout::LaidOutText wrapped = AnnotateTextLayout::laidOutText(u"wrap these words please"_s, f, 80);
    const AnnotateTextLayout::LaidOutText single = AnnotateTextLayout::laidOutText(u"wrap these words please"_s, f, std::nullopt);
    EXPECT_GT(wrapped.size.height(), single.size.height());
    EXPECT_LE(wrapped.size.width(), 80);
    const QRectF glyphs = wrapped.glyphs.boundingRect();
    EXPECT_GE(glyphs.left(), -1);
    EXPECT_LE(glyphs.bottom(), wrapped.size.height() + 1);
    EXPECT_GT(glyphs.height(), wrapped.size.height() / 2);
    const AnnotateTextLayout::LaidOutText empty = AnnotateTextLayout::laidOutText(u""_s, f, 100);
    EXPECT_TRUE(empty.glyphs.isEmpty());
    EXPECT_EQ(empty.size.height(), AnnotateTextLayout::laidOutText(u" "_s, f, 100).size.height());
    EXPECT_EQ(AnnotateTextLayout::laidOutText(u"a\nb"_s, f, std::nullopt).size.height(), 2 * single.size.height());
}

} // namespace
