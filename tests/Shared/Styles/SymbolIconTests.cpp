#include "Shared/Styles/SymbolIcon.h"

#include "Common/Components/AppToastLayout.h"
#include "Shared/Styles/DesignTokens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ranges>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QStringList warnings;
void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

}  // namespace

TEST(SymbolIcon, EveryToastSymbolHasABreezeIcon)
{
    for (AppToastStyle style : {AppToastStyle::info, AppToastStyle::success, AppToastStyle::warning, AppToastStyle::error}) {
        const QString symbol = toastStyleInfo(style).iconName.toString();
        const std::optional<QString> name = SymbolIcon::themeName(symbol);
        ASSERT_TRUE(name) << symbol.toStdString();
        const QIcon icon = SymbolIcon::named(symbol);
        EXPECT_FALSE(icon.isNull()) << symbol.toStdString();
        EXPECT_EQ(icon.name(), *name);
        EXPECT_FALSE(icon.pixmap(15).isNull()) << symbol.toStdString();
    }
}

TEST(SymbolIcon, AnUnknownNameGetsTheGenericIconAndAWarning)
{
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const QIcon icon = SymbolIcon::named(u"sparkles.rectangle.stack"_s);
    qInstallMessageHandler(previous);
    EXPECT_EQ(SymbolIcon::themeName(u"sparkles.rectangle.stack"_s), std::nullopt);
    EXPECT_EQ(icon.name(), SymbolIcon::fallbackThemeName());
    EXPECT_FALSE(icon.isNull());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(u"sparkles.rectangle.stack"_s));
}

// The four corner arrows (the zoom centre presets) are four different drawings, each with its
// head in its own corner: along the arrow's diagonal, the end towards that corner is the wide one.
TEST(SymbolIcon, TheCornerArrowsPointToTheirCorners)
{
    struct Corner {
        const char16_t* symbol;
        int right;  // +1 towards the right, -1 towards the left
        int down;   // +1 towards the bottom, -1 towards the top
    };
    const Corner corners[] = {
        {u"arrow.up.left", -1, -1},
        {u"arrow.up.right", 1, -1},
        {u"arrow.down.left", -1, 1},
        {u"arrow.down.right", 1, 1},
    };
    QList<QImage> drawn;
    for (const Corner& corner : corners) {
        const QString symbol = QString::fromUtf16(corner.symbol);
        const QImage image = tintedSymbol(symbol, 22, Qt::black, 1.0).toImage();
        ASSERT_EQ(image.size(), QSize(22, 22)) << symbol.toStdString();
        // Inked pixels by their place along the diagonal towards the corner and across it.
        std::vector<std::pair<int, int>> ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128)
                    ink.emplace_back(corner.right * (2 * x - 21) + corner.down * (2 * y - 21),
                                     corner.right * (2 * x - 21) - corner.down * (2 * y - 21));
        ASSERT_GT(ink.size(), 20u) << symbol.toStdString();
        const auto [lowest, highest] = std::ranges::minmax(ink | std::views::keys);
        // How wide the ink is across the diagonal within 14 half-pixels of one end.
        const auto width = [&](bool towardsCorner) {
            int least = INT_MAX, most = INT_MIN;
            for (const auto& [along, across] : ink)
                if (towardsCorner ? along > highest - 14 : along < lowest + 14) {
                    least = std::min(least, across);
                    most = std::max(most, across);
                }
            return most - least;
        };
        EXPECT_GT(width(true), width(false) + 4) << symbol.toStdString();
        drawn << image;
    }
    for (qsizetype i = 0; i < drawn.size(); ++i)
        for (qsizetype j = i + 1; j < drawn.size(); ++j)
            EXPECT_NE(drawn[i], drawn[j]) << i << " " << j;
}

// The bare close cross is two strokes on nothing: no disc around it, at the sizes the program
// draws it.
TEST(SymbolIcon, TheCloseCrossIsBare)
{
    for (const int size : {12, 16, 22, 32}) {
        const QImage image = tintedSymbol(u"xmark"_s, size, Qt::black, 1.0).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        const int c = size / 2;
        const int q = size / 4;
        EXPECT_GT(qAlpha(image.pixel(c, c)), 128) << size << ": the strokes cross in the middle";
        // Half-way out along each axis lies between the strokes: ink there is a disc's.
        for (const QPoint p : {QPoint(c, q), QPoint(c, size - 1 - q), QPoint(q, c), QPoint(size - 1 - q, c)})
            EXPECT_LT(qAlpha(image.pixel(p)), 64) << size << " at " << p.x() << "," << p.y();
    }
}

// The filled pin of a pinned item is a pin, not the struck-through "unpin" drawing whose stroke
// runs from corner to corner.
TEST(SymbolIcon, TheFilledPinIsNotStruckThrough)
{
    const QImage image = tintedSymbol(u"pin.fill"_s, 16, Qt::black, 1.0).toImage();
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_LT(qAlpha(image.pixel(3, 3)), 64) << "ink in the top-left corner";
    int ink = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ink += qAlpha(image.pixel(x, y)) > 128;
    EXPECT_GT(ink, 20);
}

// The two orientations are an outline wider than tall and one taller than wide, hollow, at the
// sizes the program draws them.
TEST(SymbolIcon, TheRectanglesAreALandscapeAndAPortraitOutline)
{
    for (const int size : {12, 16, 22, 32}) {
        for (const bool portrait : {false, true}) {
            const QString symbol = portrait ? u"rectangle.portrait"_s : u"rectangle"_s;
            const QImage image = tintedSymbol(symbol, size, Qt::black, 1.0).toImage();
            ASSERT_EQ(image.size(), QSize(size, size)) << symbol.toStdString();
            QRect ink;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (qAlpha(image.pixel(x, y)) >= 64)
                        ink |= QRect(x, y, 1, 1);
            ASSERT_FALSE(ink.isEmpty()) << symbol.toStdString() << " " << size;
            const int longer = portrait ? ink.height() : ink.width();
            const int shorter = portrait ? ink.width() : ink.height();
            EXPECT_GE(longer, shorter * 6 / 5) << symbol.toStdString() << " " << size;
            // A bare outline: nothing drawn inside it (no fill, no emblem).
            const int band = std::max(2, size / 8);  // the antialiased edge of a scaled drawing
            int inside = 0;
            for (int y = ink.top() + band; y <= ink.bottom() - band; ++y)
                for (int x = ink.left() + band; x <= ink.right() - band; ++x)
                    inside += qAlpha(image.pixel(x, y)) >= 64;
            EXPECT_EQ(inside, 0) << symbol.toStdString() << " " << size;
        }
    }
}

// The screen-recording badge: a dashed landscape frame, bare inside, with a record dot on its
// lower right corner.
TEST(SymbolIcon, TheDashedRectangleWithARecordBadgeShowsDashesAndTheDot)
{
    for (const int size : {16, 22, 32}) {
        const QImage image = tintedSymbol(u"rectangle.dashed.badge.record"_s, size, Qt::black, 1.0).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        const auto inked = [&](qreal x, qreal y) { return qAlpha(image.pixel(int(x * size / 16), int(y * size / 16))) > 128; };
        // The top side: several strokes with bare gaps between them.
        int row = -1;
        for (int y = 0; y < size / 2 && row < 0; ++y)
            for (int x = 0; x < size * 3 / 4 && row < 0; ++x)
                if (qAlpha(image.pixel(x, y)) > 128)
                    row = y;
        ASSERT_GE(row, 0) << size;
        int dashes = 0;
        bool in = false;
        for (int x = 0; x < size * 3 / 4; ++x) {
            const bool on = qAlpha(image.pixel(x, row)) > 128;
            dashes += on && !in;
            in = on;
        }
        EXPECT_GE(dashes, 3) << size << " px: the frame's top side is not dashed";
        EXPECT_FALSE(inked(6, 7)) << size << " px: the frame is not bare inside";
        EXPECT_TRUE(inked(12, 12)) << size << " px: no record dot";
        EXPECT_TRUE(inked(11, 11)) << size << " px: the record dot is too small";
    }
}

// The symbols whose name holds a ring or a disc show it, with their mark, at the sizes
// the program draws them. Places are on a 16 unit grid: ink is a stroke within a pixel of the
// place, solid the pixel itself inked, empty a pixel near the place bare (a gap, a cut-out).
TEST(SymbolIcon, RingsDiscsAndFillsAreDrawnAsNamed)
{
    enum Kind { ink, solid, empty };
    struct Probe {
        qreal x, y;
        Kind kind;
    };
    const QList<Probe> ring{{8, 1.6, ink}, {8, 14.4, ink}, {1.6, 8, ink}, {14.4, 8, ink}};
    const QList<Probe> rim{{8, 1.6, solid}, {8, 14.4, solid}, {1.6, 8, solid}, {14.4, 8, solid}};
    const QList<Probe> gapInRing{{8, 3.5, empty}, {8, 12.5, empty}};
    const QList<Probe> cross{{8, 8, ink}, {6, 6, ink}, {10, 10, ink}, {10, 6, ink}, {6, 10, ink}};
    const QList<Probe> check{{7, 10.3, ink}, {10, 7.15, ink}, {5, 8.5, ink}};
    struct Case {
        const char16_t* symbol;
        QList<QList<Probe>> probes;
    };
    const Case cases[] = {
        {u"xmark.circle", {ring, gapInRing, cross}},
        {u"checkmark.circle", {ring, gapInRing, check}},
        {u"record.circle", {ring, {{8, 8, solid}, {6.5, 6.5, solid}, {8, 3.2, empty}}}},
        {u"pause.circle", {ring, gapInRing, {{6.4, 8, solid}, {9.6, 8, solid}, {8, 8, empty}}}},
        {u"checkmark.circle.fill", {rim, {{8, 4, solid}, {7, 10.3, empty}, {10, 7.15, empty}}}},
        {u"exclamationmark.circle.fill", {rim, {{5, 8, solid}, {11, 8, solid}, {8, 6, empty}, {8, 11.2, empty}}}},
        {u"info.circle.fill", {rim, {{5, 8, solid}, {11, 8, solid}, {8, 4.2, empty}, {8, 10, empty}}}},
        {u"circle", {ring, {{8, 8, empty}, {5, 8, empty}, {11, 8, empty}}}},
        {u"stop.circle.fill", {rim, {{8, 4, solid}, {8, 8, empty}}}},
        {u"xmark.octagon.fill", {rim, {{8, 4, solid}, {8, 8, empty}, {6, 6, empty}, {10, 6, empty}}}},
    };
    for (const Case& c : cases) {
        const QString symbol = QString::fromUtf16(c.symbol);
        for (const int size : {12, 16, 22}) {
            const QImage image = tintedSymbol(symbol, size, Qt::black, 1.0).toImage();
            ASSERT_EQ(image.size(), QSize(size, size)) << symbol.toStdString();
            const auto alpha = [&](int x, int y) {
                return x < 0 || y < 0 || x >= size || y >= size ? 0 : qAlpha(image.pixel(x, y));
            };
            for (const QList<Probe>& probes : c.probes)
                for (const Probe& p : probes) {
                    const int x = int(p.x * size / 16), y = int(p.y * size / 16);
                    int most = 0, least = 255;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            most = std::max(most, alpha(x + dx, y + dy));
                            least = std::min(least, alpha(x + dx, y + dy));
                        }
                    const bool holds = p.kind == ink ? most > 128 : p.kind == solid ? alpha(x, y) > 128 : least < 64;
                    EXPECT_TRUE(holds) << symbol.toStdString() << " at " << size << " px: " << (p.kind == ink ? "ink" : p.kind == solid ? "solid" : "empty")
                                       << " at " << p.x << "," << p.y;
                }
            // Nothing in the corners: a ring or a disc is round, not a square frame.
            const int corner = std::max(1, size / 8);
            for (const QPoint at : {QPoint(0, 0), QPoint(size - corner, 0), QPoint(0, size - corner), QPoint(size - corner, size - corner)})
                for (int y = at.y(); y < at.y() + corner; ++y)
                    for (int x = at.x(); x < at.x() + corner; ++x)
                        EXPECT_LT(alpha(x, y), 64) << symbol.toStdString() << " at " << size << " px: a corner at " << x << "," << y;
        }
    }
}

// The zoom glyph is a lens with a plus and a handle to the lower right, at every size the video
// editor draws it (on a 16 unit grid, as above): 8 (the speed block's overlap mark), 9 (the zoom
// track's label), 10 (the zoom block's semibold glyph, the placeholder, the preview's indicator,
// the narrow transport's badge), 11 (the transport's zoom-count badge), 12 (the zoom settings'
// header), 32 (their empty state). The plus reads as one: some pixel of it has solid ink running
// out along each axis, then a bare gap, then the solid rim, and bare pixels on its diagonals.
TEST(SymbolIcon, TheZoomGlyphIsALensWithAPlusAtEverySize)
{
    enum Kind { solid, empty };
    struct Probe {
        qreal x, y;
        Kind kind;
    };
    const Probe probes[] = {
        {6.5, 1.5, solid},   // the ring, above the lens centre
        {1.5, 6.5, solid},   // and left of it
        {12.5, 12.5, solid}, // the handle
        {14.5, 1.5, empty},  // the upper right corner
        {1.5, 14.5, empty},  // the lower left corner
    };
    for (const qreal ratio : {1.0, 1.5, 2.0})
        for (const int size : {8, 9, 10, 11, 12, 16, 32}) {
            const QImage image = tintedSymbol(u"plus.magnifyingglass"_s, size, Qt::white, ratio).toImage();
            const int side = image.width();
            ASSERT_EQ(image.height(), side) << size << " at " << ratio;
            ASSERT_LE(std::abs(side - size * ratio), 1.0) << size << " at " << ratio;
            const auto alpha = [&](int x, int y) { return x < 0 || y < 0 || x >= side || y >= side ? 0 : qAlpha(image.pixel(x, y)); };
            for (const Probe& p : probes) {
                const int x = std::min(side - 1, int(p.x * side / 16)), y = std::min(side - 1, int(p.y * side / 16));
                int most = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        most = std::max(most, alpha(x + dx, y + dy));
                // A bare corner is bare at its own pixel: at 8 pixels the lens reaches the one beside it.
                if (p.kind == solid)
                    EXPECT_GT(most, 200) << size << " pt at " << ratio << ": ink at " << p.x << "," << p.y;
                else
                    EXPECT_LT(alpha(x, y), 64) << size << " pt at " << ratio << ": bare at " << p.x << "," << p.y;
            }
            // Runs of ink (1), bare (0) and part-inked (2) pixels from (x, y) towards the edge,
            // with the length of the first run.
            const auto runs = [&](int x, int y, int dx, int dy) {
                std::vector<int> kinds;
                int first = 0;
                for (; x >= 0 && y >= 0 && x < side && y < side; x += dx, y += dy) {
                    const int a = alpha(x, y);
                    const int kind = a > 200 ? 1 : a < 64 ? 0 : 2;
                    if (kinds.empty() || kinds.back() != kind)
                        kinds.push_back(kind);
                    first += kinds.size() == 1;
                }
                return std::pair(kinds, first);
            };
            const auto plusAt = [&](int x, int y) {
                for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
                    const auto [kinds, first] = runs(x, y, dx, dy);
                    if (first < 2 || kinds.size() < 3 || kinds[0] != 1 || kinds[1] != 0 || kinds[2] != 1)
                        return false;
                }
                for (const auto& [dx, dy] : {std::pair(1, 1), std::pair(-1, 1), std::pair(1, -1), std::pair(-1, -1)}) {
                    const auto [kinds, first] = runs(x, y, dx, dy);
                    if (kinds.size() < 2 || kinds[0] != 1 || kinds[1] != 0)
                        return false;
                }
                return true;
            };
            bool plus = false;
            for (int y = side * 3 / 16; y <= side * 10 / 16 && !plus; ++y)
                for (int x = side * 3 / 16; x <= side * 10 / 16 && !plus; ++x)
                    plus = plusAt(x, y);
            EXPECT_TRUE(plus) << size << " pt at " << ratio << ": no plus reads inside the lens";
        }
}
