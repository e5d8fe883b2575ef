// The comparison of a stitched image with the page it shows, which the end-to-end tests and the
// bench score captures by: small pages of known rows, cut, shifted, doubled and damaged.

#include "support/ScrollingStitchRun.h"
#include "support/StitchedImageComparison.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace {

// A page whose rows all differ, but for a white band [whiteFrom, whiteTo).
QImage truthPage(int width, int height, int whiteFrom = -1, int whiteTo = -1)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(5);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = y >= whiteFrom && y < whiteTo ? qRgb(255, 255, 255) : qRgb(random() % 240, random() % 240, random() % 240);
    }
    return image;
}

// Truth rows [from, to) of columns [left, left + width), one band after the other.
struct Band {
    int from, to;
};
QImage bands(const QImage& truth, std::initializer_list<Band> list, int left = 0, int width = -1)
{
    if (width < 0)
        width = truth.width() - left;
    int height = 0;
    for (const Band& b : list)
        height += b.to - b.from;
    QImage out(width, height, QImage::Format_RGB32);
    QPainter painter(&out);
    int y = 0;
    for (const Band& b : list) {
        painter.drawImage(QPoint(0, y), truth, QRect(left, b.from, width, b.to - b.from));
        y += b.to - b.from;
    }
    return out;
}

void paintRow(QImage& image, int y, QRgb color)
{
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, y, color);
}

struct Expected {
    int matched, misplaced, missing, extra, firstOffset;
};

void expectComparison(const StitchComparison& got, const Expected& want)
{
    EXPECT_EQ(got.matchedRows, want.matched) << got.describe();
    EXPECT_EQ(got.misplacedRows, want.misplaced) << got.describe();
    EXPECT_EQ(got.missingRows, want.missing) << got.describe();
    EXPECT_EQ(got.extraRows, want.extra) << got.describe();
    EXPECT_EQ(got.firstOffset, want.firstOffset) << got.describe();
}

} // namespace

TEST(StitchedImageComparison, CutsShiftsDoublesAndDropsAreCountedAsSuch)
{
    const QImage truth = truthPage(40, 300, 120, 150);
    QImage garbageRow = bands(truth, {{0, 300}});
    paintRow(garbageRow, 60, qRgb(250, 0, 250));
    QImage garbageTop = bands(truth, {{0, 1}, {10, 100}});
    paintRow(garbageTop, 0, qRgb(1, 250, 1));  // a row of another window on top
    const struct {
        const char* name;
        QImage stitched;
        int columnsFrom;
        Expected expected;
    } cases[] = {
        {"the whole page", bands(truth, {{0, 300}}), 0, {300, 0, 0, 0, 0}},
        {"a narrower region further down", bands(truth, {{37, 237}}, 5, 20), 5, {200, 0, 0, 0, 37}},
        {"starting inside the white band", bands(truth, {{130, 300}}), 0, {170, 0, 0, 0, 130}},
        {"a band stitched twice", bands(truth, {{0, 100}, {80, 100}, {100, 200}}), 0, {200, 0, 0, 20, 0}},
        {"a band dropped", bands(truth, {{0, 100}, {120, 200}}), 0, {180, 0, 20, 0, 0}},
        {"a band dropped where the page is white", bands(truth, {{0, 125}, {140, 300}}), 0, {285, 0, 15, 0, 0}},
        {"a band doubled in place of the next", bands(truth, {{0, 100}, {80, 100}, {120, 200}}), 0, {180, 0, 20, 20, 0}},
        {"a row of no page", garbageRow, 0, {299, 1, 1, 0, 0}},
        {"a stray row before the first", garbageTop, 0, {90, 1, 0, 0, 10}},
        {"past the page's columns", bands(truth, {{0, 50}}, 20, 20), 21, {0, 50, 0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectComparison(compareStitched(c.stitched, truth, c.columnsFrom, 0), c.expected);
    }
}

TEST(StitchedImageComparison, ToleranceAllowsNoiseUpToItsBound)
{
    const QImage truth = truthPage(30, 120);
    QImage noisy = bands(truth, {{20, 120}});
    std::mt19937 random(9);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x) {
            const QRgb p = noisy.pixel(x, y);
            const auto jitter = [&](int v) { return std::clamp(v + int(random() % 7) - 3, 0, 255); };
            noisy.setPixel(x, y, qRgb(jitter(qRed(p)), jitter(qGreen(p)), jitter(qBlue(p))));
        }
    expectComparison(compareStitched(noisy, truth, 0, 3), {100, 0, 0, 0, 20});
    const StitchComparison strict = compareStitched(noisy, truth, 0, 0);
    EXPECT_EQ(strict.matchedRows, 0) << strict.describe();
    EXPECT_EQ(strict.misplacedRows, 100) << strict.describe();
}

// The real stitcher's output over a synthetic page, scored by the comparison: where the page rows
// it should hold begin, and every row in place.
TEST(StitchedImageComparison, ScoresTheStitchersOutputAgainstItsPage)
{
    SyntheticPageOptions options;
    options.pageHeight = 2400;
    const SyntheticScrollingPage page(options);
    const ScrollingStitchRun run = runScrollingStitch(page, {300, 420, 600, 760, 900, 1100, 1300, 1500, 1700, 1840});
    ASSERT_EQ(run.misplacedRows, 0);
    const int columns = options.width - options.scrollBarWidth;
    const StitchComparison got = compareStitched(run.output.copy(0, 0, columns, run.output.height()), page.page(), 0, 0);
    EXPECT_TRUE(got.exact()) << got.describe();
    EXPECT_EQ(got.matchedRows, run.output.height());
    // The first frame's content, below whatever rows the stitcher kept as the fixed header.
    EXPECT_GE(got.firstOffset, 300) << got.describe();
    EXPECT_LT(got.firstOffset, 300 + options.viewportHeight / 2) << got.describe();

    // The same output with 40 of its rows cut out of the middle.
    const QImage cut = bands(run.output.convertToFormat(QImage::Format_RGB32), {{0, 700}, {740, run.output.height()}}, 0, columns);
    const StitchComparison damaged = compareStitched(cut, page.page(), 0, 0);
    EXPECT_EQ(damaged.missingRows, 40) << damaged.describe();
    EXPECT_EQ(damaged.misplacedRows + damaged.extraRows, 0) << damaged.describe();
}
