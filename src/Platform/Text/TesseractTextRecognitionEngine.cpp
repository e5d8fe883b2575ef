#include "Platform/Text/TesseractTextRecognitionEngine.h"

#include "Platform/Media/GrayscaleImage.h"
#include "Platform/Core/ProcessMemory.h"
#include "Platform/Core/ProcessorBudget.h"

#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

enum FailureCode {
    invalidImage = 1, // a null image, or one without pixels
    notInstalled = 2, // no usable traineddata (English at least)
    engineStartFailed = 3, // a language set could not be loaded
    recognitionFailed = 4,
};

// Tesseract parallelises one read over every core through OpenMP, and the program runs several
// reads at once (the pool, the script check beside a read, QR codes): the teams then crowd each
// other out and a read takes several times as long. Reads run in parallel; each read is serial.
// The setting belongs to the calling thread: each thread that reads makes it before its first read,
// through the loaded OpenMP runtime where Tesseract has one.
void keepEachReadSerial()
{
    using SetMaxActiveLevels = void (*)(int);
    static const auto set = reinterpret_cast<SetMaxActiveLevels>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
    thread_local bool done = false;
    if (set && !done)
        set(0);
    done = true;
}

// The folder a recogniser given none reads its language data from, as Tesseract decides it
// (TESSDATA_PREFIX, else the folder it was built with), ending in '/'; empty when it cannot tell.
// Learnt from the file Tesseract asks for when it loads English, refused so that nothing loads.
QString defaultDataPath()
{
    // A plain pointer: a thread-local object with a destructor would stay registered with the
    // thread until it ends.
    static thread_local std::string* target = nullptr;
    std::string asked;
    target = &asked;
    const tesseract::FileReader refuse = [](const char* fileName, std::vector<char>*) {
        if (target)
            *target = fileName;
        return false;
    };
    {
        tesseract::TessBaseAPI api;
        // Global, and set before Init: its complaint about the refused file goes nowhere.
        api.SetVariable("debug_file", "/dev/null");
        api.Init(nullptr, 0, "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, nullptr, nullptr, false, refuse);
    }
    target = nullptr;
    constexpr std::string_view english = "eng.traineddata";
    if (!asked.ends_with(english))
        return {};
    return QFile::decodeName(QByteArray::fromStdString(asked.substr(0, asked.size() - english.size())));
}

// The most language data read for Tesseract: the largest pack (Chinese, best models) is about 50 MB.
constexpr qint64 kMostLanguageDataBytes = qint64(512) << 20;

// Whether language data starts as a packed file that only libarchive reads: zip, gzip, bzip2,
// xz, zstd, 7z, LZ4 or tar.
bool isPackedLanguageData(const std::vector<char>& data)
{
    const auto startsWith = [&](std::string_view magic, std::size_t at = 0) {
        return data.size() >= at + magic.size() && std::string_view(data.data() + at, magic.size()) == magic;
    };
    using namespace std::string_view_literals;
    return startsWith("PK\x03\x04"sv) || startsWith("\x1f\x8b"sv) || startsWith("BZh"sv) || startsWith("\xfd" "7zXZ\0"sv)
        || startsWith("\x28\xb5\x2f\xfd"sv) || startsWith("7z\xbc\xaf\x27\x1c"sv) || startsWith("\x04\x22\x4d\x18"sv)
        || startsWith("ustar"sv, 257);
}

// Tesseract's reader of language data: the plain file, read whole, so that Tesseract does not open
// each file as an archive first (libtesseract's libarchive is a stand-in that maps the real one
// and its libraries only when called). A packed file is refused, and read by Tesseract itself.
bool readPlainLanguageData(const char* fileName, std::vector<char>* data)
{
    // Plain system calls: a QFile would give a recogniser's thread Qt thread data of its own.
    const int file = ::open(fileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0)
        return false;
    struct stat status {};
    bool ok = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0
        && status.st_size <= kMostLanguageDataBytes;
    if (ok) {
        data->resize(std::size_t(status.st_size));
        std::size_t done = 0;
        while (done < data->size()) {
            const ssize_t n = ::read(file, data->data() + done, data->size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += std::size_t(n);
        }
        ok = done == data->size() && !isPackedLanguageData(*data);
    }
    ::close(file);
    return ok;
}

// Whether the recogniser this thread initialises goes without Tesseract's built-in table of
// ambiguities (see LoadUniversal below).
thread_local bool t_leavingOutUniversalAmbiguities = false;

// Leaves the built-in table out, or not, of what the calling thread initialises while it lives.
class UniversalAmbiguitiesLeftOut {
public:
    explicit UniversalAmbiguitiesLeftOut(bool leftOut)
        : m_before(std::exchange(t_leavingOutUniversalAmbiguities, leftOut))
    {
    }
    ~UniversalAmbiguitiesLeftOut() { t_leavingOutUniversalAmbiguities = m_before; }
    UniversalAmbiguitiesLeftOut(const UniversalAmbiguitiesLeftOut&) = delete;
    UniversalAmbiguitiesLeftOut& operator=(const UniversalAmbiguitiesLeftOut&) = delete;

private:
    bool m_before;
};

} // namespace

// Tesseract's UnicharAmbigs::LoadUniversal, which each recogniser's start calls (through the PLT,
// so this definition, found before libtesseract's, takes its place): it adds the characters of
// Tesseract's built-in table of ambiguities, about 2,800, to the recogniser's character set, and
// the legacy classifier's tables are sized by that set: an English recogniser holds 9 to 11 MB
// with them, about 2.5 MB without. Only the legacy classifier reads that table; an LSTM
// recogniser reads with its own character set, which the table only extends. For those the table
// is left out; every other start (the script detector runs the legacy classifier) gets
// Tesseract's own.
// The mangled name of tesseract::UnicharAmbigs::LoadUniversal(const UNICHARSET&, UNICHARSET*).
#define DZ_LOAD_UNIVERSAL_SYMBOL "_ZN9tesseract13UnicharAmbigs13LoadUniversalERKNS_10UNICHARSETEPS1_"
extern "C" void dz_load_universal_ambiguities(void* ambiguities, const void* encoderSet, void* characterSet)
    __asm__(DZ_LOAD_UNIVERSAL_SYMBOL);
extern "C" __attribute__((visibility("default"))) void dz_load_universal_ambiguities(
    void* ambiguities, const void* encoderSet, void* characterSet)
{
    if (t_leavingOutUniversalAmbiguities)
        return;
    using Load = void (*)(void*, const void*, void*);
    static const auto tesseractsOwn = reinterpret_cast<Load>(
        dlsym(RTLD_NEXT, DZ_LOAD_UNIVERSAL_SYMBOL));
    if (tesseractsOwn)
        tesseractsOwn(ambiguities, encoderSet, characterSet);
}

namespace {

// Whether lines are small text: their median height is below 20 pixels (a font of about 16 px
// at 1×; 2× text is not small). Lines are weighed by their width, so a few tall titles or labels
// do not decide for a paragraph of running text. Without lines, a 1× capture counts as small.
bool isSmallText(const std::vector<QRect>& lines, double devicePixelRatio)
{
    if (lines.empty())
        return devicePixelRatio <= 1.0;
    std::vector<std::pair<int, qint64>> heights; // (height, weight)
    qint64 total = 0;
    for (const QRect& line : lines) {
        heights.emplace_back(line.height(), line.width());
        total += line.width();
    }
    std::ranges::sort(heights);
    qint64 seen = 0;
    for (const auto& [height, weight] : heights) {
        seen += weight;
        if (2 * seen >= total)
            return height < 20;
    }
    return false;
}

// A part of a page that one recogniser reads on its own: a line of the page's layout, or a block
// of vertical text, in the page's pixels. `cost` is the lines' length in line heights: the line
// recogniser scales each line to a fixed height and works along it.
struct ReadingUnit {
    QRect rect; // the pixels read: the line with room around it, or the vertical block
    bool vertical = false;
    bool small = false; // small text, read from a 2× copy where the level allows it
    qint64 cost = 0;
    std::vector<QRect> lines; // the layout's lines in it
    bool secondLook = false; // found only by laying a picture out again (see recognize)
};

// The least confidence of a line found only by the second look at a picture: icons and window
// buttons there are shapes a line recogniser also reads, at a low confidence.
constexpr float kLeastSecondLookConfidence = 0.5f;

// Room around a line, in the page's pixels: the recogniser wants a clear border.
constexpr int kLineRoom = 4;

// The page's text lines as units in the layout's reading order; a block of vertical text is one
// unit. Whether text is small is measured per block, so a window of small interface text beside
// one of large type each read at their own scale. The units depend on the page alone, never on
// how many recognisers there are, so a page reads the same however it is shared out.
std::vector<ReadingUnit> readingUnits(tesseract::PageIterator& layout, QSize page, double devicePixelRatio)
{
    std::vector<ReadingUnit> units;
    layout.Begin();
    do {
        if (!tesseract::PTIsTextType(layout.BlockType()))
            continue;
        const bool vertical = layout.BlockType() == tesseract::PT_VERTICAL_TEXT;
        int bl = 0, bt = 0, br = 0, bb = 0;
        if (!layout.BoundingBox(tesseract::RIL_BLOCK, &bl, &bt, &br, &bb))
            continue;
        std::vector<QRect> lines;
        do {
            int l = 0, t = 0, r = 0, b = 0;
            if (layout.BoundingBox(tesseract::RIL_TEXTLINE, &l, &t, &r, &b))
                lines.emplace_back(QPoint(l, t), QPoint(r - 1, b - 1));
        } while (!layout.IsAtFinalElement(tesseract::RIL_BLOCK, tesseract::RIL_TEXTLINE) && layout.Next(tesseract::RIL_TEXTLINE));
        if (lines.empty())
            continue;
        const bool small = isSmallText(lines, devicePixelRatio);
        const QRect block
            = QRect(QPoint(bl, bt), QPoint(br - 1, bb - 1))
                  .united(std::accumulate(lines.begin(), lines.end(), QRect(), [](const QRect& a, const QRect& b) { return a.united(b); }));
        // Vertical text keeps its block whole.
        if (vertical) {
            units.push_back(
                {block.intersected(QRect(QPoint(), page)), true, small, qint64(block.height()) * 64 / std::max(1, block.width()), lines});
            continue;
        }
        for (const QRect& line : lines) {
            const QRect rect = line.intersected(QRect(QPoint(), page));
            if (!rect.isEmpty())
                units.push_back({rect.adjusted(-kLineRoom, -kLineRoom, kLineRoom, kLineRoom), false, small,
                    qint64(line.width()) * 64 / std::max(1, line.height()), {rect}});
        }
    } while (layout.Next(tesseract::RIL_BLOCK));
    return units;
}

// Whether a block of the layout is a picture: the page's threshold took it for a solid shape.
bool isPictureBlock(tesseract::PolyBlockType type)
{
    return type == tesseract::PT_FLOWING_IMAGE || type == tesseract::PT_HEADING_IMAGE || type == tesseract::PT_PULLOUT_IMAGE;
}

// The picture blocks of the layout that hold no line of `units`, in the page's pixels, each once.
// The layout thresholds the page as a whole: a mid-dark panel (a blue, green or grey button or
// banner on a light page) falls on the ink's side with the text drawn on it, and the panel with
// its dark text becomes one solid shape, a picture; light text on it stays apart and is read.
std::vector<QRect> pictureBlocksWithoutText(tesseract::PageIterator& layout, const std::vector<ReadingUnit>& units, QSize page)
{
    std::vector<QRect> blocks;
    layout.Begin();
    do {
        if (!isPictureBlock(layout.BlockType()))
            continue;
        int l = 0, t = 0, r = 0, b = 0;
        if (!layout.BoundingBox(tesseract::RIL_BLOCK, &l, &t, &r, &b))
            continue;
        const QRect block = QRect(QPoint(l, t), QPoint(r - 1, b - 1)).intersected(QRect(QPoint(), page));
        const bool holdsText = std::ranges::any_of(units, [&](const ReadingUnit& unit) {
            return std::ranges::any_of(unit.lines, [&](const QRect& line) { return block.intersects(line); });
        });
        const bool seen = std::ranges::any_of(blocks, [&](const QRect& other) { return other.contains(block); });
        if (!block.isEmpty() && !holdsText && !seen)
            blocks.push_back(block);
    } while (layout.Next(tesseract::RIL_BLOCK));
    return blocks;
}

// The side of the square cells in which midDarkPanelsWithoutText looks for a panel's ground, in
// the page's pixels: small enough that a button's margins around its text hold whole cells.
constexpr int kPanelCell = 4;
// The greys of a mid-dark ground: a blue, green, red or grey button or banner; darker is a dark
// theme's ground (light text on it stays apart), lighter is a page's own.
constexpr int kDarkestPanel = 64, kLightestPanel = 184;
// How far the greys of one panel's ground may spread: within a cell, between neighbouring cells
// and over the whole panel (a smooth gradient, a wallpaper's, is no panel).
constexpr int kPanelCellSpread = 24, kPanelNeighbourStep = 6, kPanelSpread = 24;
// The least size of a panel, and the most panels looked at again on one page.
constexpr int kLeastPanelWidth = 32, kLeastPanelHeight = 16;
constexpr size_t kMostPanels = 16;

// Mid-dark panels of the page that hold no line of `units`, in the page's pixels and order:
// flat areas of one mid-dark grey. Thresholded with the rest of the page, such a panel falls on the
// ink's side, and dark text on it makes one solid shape with it; beside text on the page the
// layout keeps the page's lines and drops the panel, text and all, without a picture block.
std::vector<QRect> midDarkPanelsWithoutText(const QImage& gray, const std::vector<ReadingUnit>& units)
{
    const int columns = gray.width() / kPanelCell, rows = gray.height() / kPanelCell;
    if (columns <= 0 || rows <= 0)
        return {};
    // Each cell's mean grey, or -1 where it is no flat mid-dark ground.
    std::vector<int> ground(size_t(columns) * size_t(rows), -1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int darkest = 255, lightest = 0, inBand = 0, sum = 0;
            for (int y = row * kPanelCell; y < (row + 1) * kPanelCell; ++y) {
                const uchar* line = gray.constScanLine(y) + column * kPanelCell;
                for (int x = 0; x < kPanelCell; ++x) {
                    const int value = line[x];
                    darkest = std::min(darkest, value);
                    lightest = std::max(lightest, value);
                    if (value >= kDarkestPanel && value <= kLightestPanel) {
                        ++inBand;
                        sum += value;
                    }
                }
            }
            if (inBand == kPanelCell * kPanelCell && lightest - darkest <= kPanelCellSpread)
                ground[size_t(row) * size_t(columns) + size_t(column)] = sum / inBand;
        }
    }
    std::vector<QRect> panels;
    struct Cell {
        int column, row, grey;
    };
    std::vector<Cell> pending;
    const auto at = [&](int column, int row) { return size_t(row) * size_t(columns) + size_t(column); };
    for (int startRow = 0; startRow < rows; ++startRow) {
        for (int startColumn = 0; startColumn < columns; ++startColumn) {
            if (ground[at(startColumn, startRow)] < 0)
                continue;
            // The cells of one ground, joined while neighbours are alike.
            int left = startColumn, top = startRow, right = startColumn, bottom = startRow;
            int darkest = ground[at(startColumn, startRow)], lightest = darkest;
            pending.assign(1, {startColumn, startRow, darkest});
            ground[at(startColumn, startRow)] = -1;
            while (!pending.empty()) {
                const Cell cell = pending.back();
                pending.pop_back();
                left = std::min(left, cell.column);
                right = std::max(right, cell.column);
                top = std::min(top, cell.row);
                bottom = std::max(bottom, cell.row);
                for (const auto& [dc, dr] : {std::pair {1, 0}, std::pair {-1, 0}, std::pair {0, 1}, std::pair {0, -1}}) {
                    const int c = cell.column + dc, r = cell.row + dr;
                    if (c < 0 || r < 0 || c >= columns || r >= rows)
                        continue;
                    const int grey = ground[at(c, r)];
                    if (grey < 0 || std::abs(grey - cell.grey) > kPanelNeighbourStep)
                        continue;
                    darkest = std::min(darkest, grey);
                    lightest = std::max(lightest, grey);
                    ground[at(c, r)] = -1;
                    pending.push_back({c, r, grey});
                }
            }
            const QRect panel(QPoint(left * kPanelCell, top * kPanelCell), QPoint((right + 1) * kPanelCell - 1, (bottom + 1) * kPanelCell - 1));
            if (panel.width() < kLeastPanelWidth || panel.height() < kLeastPanelHeight || lightest - darkest > kPanelSpread)
                continue;
            const bool holdsText = std::ranges::any_of(units, [&](const ReadingUnit& unit) {
                return std::ranges::any_of(unit.lines, [&](const QRect& line) { return panel.intersects(line); });
            });
            if (!holdsText)
                panels.push_back(panel);
        }
    }
    // The largest, in the page's order (top to bottom, left to right).
    std::ranges::stable_sort(panels, std::greater {}, [](const QRect& r) { return qint64(r.width()) * r.height(); });
    if (panels.size() > kMostPanels)
        panels.resize(kMostPanels);
    std::ranges::sort(panels, {}, [](const QRect& r) { return std::pair(r.top(), r.left()); });
    return panels;
}

// The median grey around a rectangle: of the pixels of a band `reach` wide just outside it (those
// inside the image), else, for a rectangle as large as the image, of its outermost pixels. The
// background a line of text sits on, also where it is a gradient (a title bar's) and where the
// box's own edge is all ink (an icon's frame, a glyph that fills its box).
int surroundingGray(const QImage& gray, const QRect& rect, int reach)
{
    std::array<qint64, 256> counts {};
    qint64 total = 0;
    const QRect page(QPoint(), gray.size());
    const QRect outer = rect.adjusted(-reach, -reach, reach, reach).intersected(page);
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        const uchar* row = gray.constScanLine(y);
        const bool inside = y >= rect.top() && y <= rect.bottom();
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (inside && x >= rect.left() && x <= rect.right()) {
                x = rect.right();
                continue;
            }
            ++counts[row[x]];
            ++total;
        }
    }
    if (total == 0) {
        const QRect edge = rect.intersected(page);
        const auto add = [&](int x, int y) {
            ++counts[gray.constScanLine(y)[x]];
            ++total;
        };
        for (int x = edge.left(); x <= edge.right(); ++x) {
            add(x, edge.top());
            add(x, edge.bottom());
        }
        for (int y = edge.top(); y <= edge.bottom(); ++y) {
            add(edge.left(), y);
            add(edge.right(), y);
        }
    }
    qint64 seen = 0;
    for (int value = 0; value < 256; ++value) {
        seen += counts[value];
        if (2 * seen >= total)
            return value;
    }
    return 255;
}

// The background of a line of text: the grey around it, in a band of a quarter of its height.
int lineBackground(const QImage& gray, const QRect& line)
{
    return surroundingGray(gray, line, std::max(2, line.height() / 4));
}

// How far a grey must be from a line's background to be ink.
constexpr int kInkContrast = 64;

// The widest run of background between two glyphs of one line of text, in line heights: a few
// spaces of fixed-width type; the gutters between columns and windows are wider.
constexpr double kMostGlyphGap = 1.5;

// `line` widened, left and right, over the glyphs of its row: the page layout splits text whose
// words stand in columns (a terminal's, a table's) into a block per column, and leaves some of
// them out. Ink in the middle half of the line's height counts as glyphs while no gap wider than
// kMostGlyphGap line heights comes between and they reach beyond a glyph's fringe; a rule (ink from half a line above the line to half a
// line below it, such as a window's border) ends the row.
QRect rowOfLine(const QImage& gray, const QRect& line)
{
    const int height = line.height();
    const int background = lineBackground(gray, line);
    const int coreTop = line.top() + height / 4, coreBottom = line.bottom() - height / 4;
    const int ruleTop = std::max(0, line.top() - height / 2), ruleBottom = std::min(gray.height() - 1, line.bottom() + height / 2);
    const auto isInk = [&](int x, int y) { return std::abs(gray.constScanLine(y)[x] - background) >= kInkContrast; };
    // 0: background, 1: glyphs, 2: a rule.
    const auto column = [&](int x) {
        bool rule = true;
        for (int y = ruleTop; y <= ruleBottom && rule; ++y)
            rule = isInk(x, y);
        if (rule)
            return 2;
        for (int y = coreTop; y <= coreBottom; ++y)
            if (isInk(x, y))
                return 1;
        return 0;
    };
    const int mostGap = std::max(2, int(kMostGlyphGap * height));
    const auto reach = [&](int from, int step) {
        int last = from;
        for (int x = from + step, gap = 0; x >= 0 && x < gray.width() && gap <= mostGap; x += step) {
            const int kind = column(x);
            if (kind == 2)
                break;
            if (kind == 1) {
                last = x;
                gap = 0;
            } else {
                ++gap;
            }
        }
        // A column or two of a glyph's fringe, which the layout trims, is not a glyph of its own.
        return std::abs(last - from) <= std::max(2, height / 8) ? from : last;
    };
    return QRect(QPoint(reach(line.left(), -1), line.top()), QPoint(reach(line.right(), 1), line.bottom()));
}

// Whether two lines of text sit on one row of the page: alike in height, mostly level with each
// other, and at most a glyph gap apart.
bool onOneRow(const QRect& a, const QRect& b)
{
    const int lower = std::min(a.height(), b.height()), higher = std::max(a.height(), b.height());
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    const int gap = std::max(a.left(), b.left()) - std::min(a.right(), b.right()) - 1;
    return 2 * higher <= 3 * lower && 5 * overlap >= 3 * lower && gap <= std::max(2, int(kMostGlyphGap * lower));
}

// Whether most of the ink of `rect` lies in `rows`, lines of text lower than it.
bool inkMostlyInRows(const QImage& gray, const QRect& rect, const std::vector<QRect>& rows)
{
    std::vector<QRect> inside;
    for (const QRect& row : rows)
        if (row.intersects(rect) && 5 * row.height() < 4 * rect.height())
            inside.push_back(row);
    if (inside.empty())
        return false;
    const int background = lineBackground(gray, rect);
    qint64 ink = 0, covered = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (std::abs(gray.constScanLine(y)[x] - background) >= kInkContrast) {
                ++ink;
                covered += std::ranges::any_of(inside, [&](const QRect& row) { return row.contains(x, y); });
            }
    return ink > 0 && 5 * covered >= 4 * ink;
}

// The units as whole rows of text (see rowOfLine): the lines of one row join into one unit, in
// the place of the first of them. A unit whose ink the rows already read (two rows the layout ran
// together, a column of the rows' numbers taken for vertical text) is left out.
std::vector<ReadingUnit> wholeRows(const QImage& gray, std::vector<ReadingUnit> units)
{
    const QRect page(QPoint(), gray.size());
    std::vector<QRect> rows(units.size());
    for (size_t i = 0; i < units.size(); ++i)
        if (!units[i].vertical)
            rows[i] = rowOfLine(gray, units[i].lines.front()).intersected(page);
    // Each row's first unit (a union-find over the units on one row).
    std::vector<size_t> first(units.size());
    std::iota(first.begin(), first.end(), size_t(0));
    const auto root = [&](size_t i) {
        while (first[i] != i)
            i = first[i] = first[first[i]];
        return i;
    };
    for (size_t i = 0; i < units.size(); ++i)
        for (size_t j = i + 1; j < units.size(); ++j)
            if (!units[i].vertical && !units[j].vertical && onOneRow(rows[i], rows[j])) {
                const size_t a = root(i), b = root(j);
                first[std::max(a, b)] = std::min(a, b);
            }
    for (size_t i = 0; i < units.size(); ++i) {
        const size_t r = root(i);
        if (r != i) {
            rows[r] = rows[r].united(rows[i]);
            units[r].small = units[r].small || units[i].small;
        }
    }
    std::vector<QRect> joined;
    for (size_t i = 0; i < units.size(); ++i)
        if (!units[i].vertical && root(i) == i)
            joined.push_back(rows[i]);
    std::vector<ReadingUnit> whole;
    for (size_t i = 0; i < units.size(); ++i) {
        if (!units[i].vertical && root(i) != i)
            continue;
        const QRect own = units[i].vertical ? units[i].rect : rows[i];
        if (inkMostlyInRows(gray, own, joined))
            continue;
        ReadingUnit unit = std::move(units[i]);
        if (!unit.vertical) {
            unit.rect = rows[i].adjusted(-kLineRoom, -kLineRoom, kLineRoom, kLineRoom);
            unit.cost = qint64(rows[i].width()) * 64 / std::max(1, rows[i].height());
            unit.lines = {rows[i]};
        }
        whole.push_back(std::move(unit));
    }
    return whole;
}

// The pixels of a unit as an image of their own, `scale` times the page's size. A line keeps only
// its own box and gets clear room of its background around it: the ascenders and descenders of
// the lines above and below, and whatever lies beside it, are not read with it. A line whose ink
// is lighter than its ground (a terminal's, a dark title bar's) comes inverted, dark on light as
// the line recogniser reads best: given light on dark it reads the line poorly, then again
// inverted (Tesseract's own retry), and so twice.
QImage unitImage(const QImage& gray, const ReadingUnit& unit, int scale)
{
    QImage image;
    if (unit.vertical) {
        image = gray.copy(unit.rect);
    } else {
        const QRect& line = unit.lines.front();
        const int background = lineBackground(gray, line);
        image = QImage(unit.rect.size(), QImage::Format_Grayscale8);
        image.fill(QColor::fromRgb(QRgb(0xff000000 | 0x010101u * uint(background))));
        const QPoint at = line.topLeft() - unit.rect.topLeft();
        qint64 lighterInk = 0, darkerInk = 0;
        for (int y = 0; y < line.height(); ++y) {
            const uchar* row = gray.constScanLine(line.y() + y) + line.x();
            std::memcpy(image.scanLine(at.y() + y) + at.x(), row, size_t(line.width()));
            for (int x = 0; x < line.width(); ++x) {
                lighterInk += row[x] - background >= kInkContrast;
                darkerInk += background - row[x] >= kInkContrast;
            }
        }
        // A line found on a panel may run over the page between two panels of one row: that
        // ground, on the other side of the panel's from the ink, is no glyph of the line, and the
        // line recogniser given it reads the row poorly or not at all.
        if (unit.secondLook) {
            const bool lighter = lighterInk > darkerInk;
            for (int y = 0; y < line.height(); ++y) {
                uchar* row = image.scanLine(at.y() + y) + at.x();
                for (int x = 0; x < line.width(); ++x)
                    if ((lighter ? background - row[x] : row[x] - background) >= kInkContrast)
                        row[x] = uchar(background);
            }
        }
        if (lighterInk > darkerInk)
            image.invertPixels();
    }
    return scale == 1 ? image : image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TextRecognitionFailure recognitionFailure(FailureCode code, QString description)
{
    return TextRecognitionFailure {.domain = u"tesseract"_s, .code = code, .description = std::move(description)};
}

// Application identifiers (and their bare language codes) to the packs that read them.
const std::map<QString, QString>& packForIdentifier()
{
    static const std::map<QString, QString> table {
        {u"en-US"_s, u"eng"_s},
        {u"en"_s, u"eng"_s},
        {u"vi-VT"_s, u"vie"_s},
        {u"vi"_s, u"vie"_s},
        {u"es-ES"_s, u"spa"_s},
        {u"es"_s, u"spa"_s},
        {u"ru-RU"_s, u"rus"_s},
        {u"ru"_s, u"rus"_s},
        {u"fr-FR"_s, u"fra"_s},
        {u"fr"_s, u"fra"_s},
        {u"de-DE"_s, u"deu"_s},
        {u"de"_s, u"deu"_s},
        {u"ja-JP"_s, u"jpn"_s},
        {u"ja"_s, u"jpn"_s},
        {u"ko-KR"_s, u"kor"_s},
        {u"ko"_s, u"kor"_s},
        {u"zh-Hans"_s, u"chi_sim"_s},
        {u"zh-Hant"_s, u"chi_tra"_s},
    };
    return table;
}

// Scripts named by orientation and script detection to the pack that reads them.
QString packForScript(const QString& script)
{
    static const std::map<QString, QString> table {
        {u"Latin"_s, u"eng"_s},
        {u"Han"_s, u"chi_sim"_s},
        {u"Japanese"_s, u"jpn"_s},
        {u"Hiragana"_s, u"jpn"_s},
        {u"Katakana"_s, u"jpn"_s},
        {u"Hangul"_s, u"kor"_s},
        {u"Korean"_s, u"kor"_s},
        {u"Cyrillic"_s, u"rus"_s},
    };
    const auto found = table.find(script);
    return found == table.end() ? QString() : found->second;
}

// A pool key: recognisers initialised alike are interchangeable.
struct RecognizerKey {
    QString languages; // "vie+eng"; "osd" for the script detector
    bool usesLanguageCorrection = true;
    QStringList customWords;

    bool operator<(const RecognizerKey& other) const
    {
        return std::tie(languages, usesLanguageCorrection, customWords)
            < std::tie(other.languages, other.usesLanguageCorrection, other.customWords);
    }
};

const QString kScriptDetectorLanguages = u"osd"_s;

struct Pool {
    std::vector<std::unique_ptr<tesseract::TessBaseAPI>> idle; // the last returned at the back
    int created = 0;
};

// The words of the custom entries, one a line as Tesseract's user-words file wants them
// (an entry of several words favours each of them).
QStringList userWords(const QStringList& entries)
{
    QStringList words;
    for (const QString& entry : entries)
        for (const QString& word : entry.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts))
            if (!words.contains(word))
                words.append(word);
    return words;
}

// Same letters once accents are set aside: canonical decomposition without its marks.
QString baseLetters(const QString& text)
{
    QString base;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (!c.isMark())
            base.append(c);
    return base;
}

QString takeUtf8(char* text)
{
    QString result = QString::fromUtf8(text);
    delete[] text;
    return result;
}

// The tops of a line's letters, in the pixels read (y down). Many fonts draw ascenders above the
// capitals, and a fixed-width l has a foot the line recogniser takes for an L's bar ("ALL" for
// "All"): an L inside a word whose top reaches the ascenders' line rather than the capitals' is an
// l. A word's first L stays as read: there the two read alike and a capital is as likely.
struct LetterTops {
    std::vector<int> capitals; // flat-topped capitals, never read for an l
    std::vector<int> ascenders; // b, d, h, k
    std::vector<std::pair<qsizetype, int>> capitalLs; // inside words: position in the reading, top

    void add(const QString& symbol, qsizetype position, int top, bool startsWord)
    {
        if (symbol.size() != 1)
            return;
        const QChar c = symbol.front();
        if (c == u'L') {
            if (!startsWord)
                capitalLs.emplace_back(position, top);
        } else if (QStringView(u"ABDEFHKMNPRTUVWXYZ").contains(c)) {
            capitals.push_back(top);
        } else if (QStringView(u"bdhk").contains(c)) {
            ascenders.push_back(top);
        }
    }

    // The positions of the L's that are l's; none where the line does not show its ascenders
    // above its capitals.
    std::vector<qsizetype> lowerCaseLs() const
    {
        std::vector<qsizetype> positions;
        if (capitals.empty() || ascenders.empty())
            return positions;
        const auto median = [](std::vector<int> values) {
            std::ranges::nth_element(values, values.begin() + values.size() / 2);
            return values[values.size() / 2];
        };
        const int capital = median(capitals), ascender = median(ascenders);
        if (ascender >= capital)
            return positions;
        for (const auto& [position, top] : capitalLs)
            if (top - ascender < capital - top)
                positions.push_back(position);
        return positions;
    }
};

// One symbol's replacement in the engine's reading.
struct Substitution {
    qsizetype position = 0;
    qsizetype length = 0;
    QString text;
    float confidenceLoss = 0; // 0 … 1 below the engine's own reading
};

// Up to four readings that differ from `reading` in the accents of one symbol, best first.
QList<TextRecognitionReading> alternateReadings(const TextRecognitionReading& reading, std::vector<Substitution> substitutions)
{
    std::ranges::stable_sort(substitutions, {}, &Substitution::confidenceLoss);
    QList<TextRecognitionReading> readings;
    for (const Substitution& s : substitutions) {
        if (readings.size() == 4)
            break;
        QString string = reading.string;
        string.replace(s.position, s.length, s.text);
        const bool repeated = std::ranges::any_of(readings, [&](const TextRecognitionReading& r) { return r.string == string; });
        if (!repeated && string != reading.string)
            readings.append({string, std::clamp(reading.confidence - s.confidenceLoss, 0.0f, 1.0f)});
    }
    return readings;
}

// The engines alive, each with the function that stops its reaper. At exit the reapers stop
// before Tesseract's word-list cache goes: a recogniser released after it would hand its word
// lists back to a cache that is gone (they leak, or the cache's lock is used after its end).
struct RunningReapers {
    std::mutex mutex;
    std::map<const void*, std::function<void()>> stops;

    static RunningReapers& instance()
    {
        static auto* reapers = new RunningReapers(); // outlives every engine, also at exit
        return *reapers;
    }

    // Called once a recogniser has loaded, so after the cache was made: the handler runs before
    // the cache's destructor.
    static void stopAllAtExit()
    {
        static std::once_flag once;
        std::call_once(once, [] {
            std::atexit([] {
                RunningReapers& reapers = instance();
                std::lock_guard lock(reapers.mutex);
                for (const auto& [engine, stop] : reapers.stops)
                    stop();
                reapers.stops.clear();
            });
        });
    }
};

} // namespace

struct TesseractTextRecognitionEngine::Impl {
    using Clock = std::chrono::steady_clock;

    QString requestedDataPath;

    std::mutex mutex;
    std::condition_variable returned;
    std::map<RecognizerKey, Pool> pools;
    // Recognisers lent out; none: the engine is quiet.
    int leased = 0;
    // The reading key (not the script detector's) that last lent a recogniser: one recogniser
    // of it stays loaded while the engine is quiet.
    std::optional<RecognizerKey> lastReadingKey;
    std::chrono::milliseconds idleKeep {};
    // When the last lease came back with none out; none: the reaper has nothing due.
    std::optional<Clock::time_point> quietSince;
    bool stopping = false;
    std::condition_variable reaperWake;
    std::thread reaper;
    // Recognisers loading ahead of the readers that will want them (see preload).
    std::vector<std::future<void>> preloads;
    // Filled by the first successful look at the data folder.
    bool probed = false;
    QString dataPath;
    std::set<QString> installed;

    int recognizersPerKey = 0;

    int poolLimit() const { return recognizersPerKey > 0 ? recognizersPerKey : usableProcessorCount(); }

    ~Impl()
    {
        std::vector<std::future<void>> loading;
        {
            std::lock_guard lock(mutex);
            loading = std::move(preloads);
        }
        loading.clear(); // waits for each
        {
            RunningReapers& reapers = RunningReapers::instance();
            std::lock_guard lock(reapers.mutex);
            reapers.stops.erase(this);
        }
        stopReaper();
    }

    // Ends the reaper thread, after the release it may be doing; none starts afterwards.
    void stopReaper()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        reaperWake.notify_all();
        if (reaper.joinable() && reaper.get_id() != std::this_thread::get_id())
            reaper.join();
    }

    // Under `mutex`: a lease came back with a recogniser of `key` (null: its recogniser failed to
    // load). Once no other is out, the quiet time starts.
    void noteReturned(const RecognizerKey* key)
    {
        --leased;
        if (key && key->languages != kScriptDetectorLanguages)
            lastReadingKey = *key;
        if (leased > 0)
            return;
        quietSince = Clock::now();
        if (stopping)
            return;
        if (!reaper.joinable())
            reaper = std::thread([this] { reap(); });
        reaperWake.notify_one();
    }

    // Under `mutex`: every idle recogniser but the last returned one of the last reading key,
    // taken out of the pools (a page read on many cores loads one per reader, and the script
    // detector's legacy classifier is the largest of all).
    std::vector<std::unique_ptr<tesseract::TessBaseAPI>> takeReleasable()
    {
        std::vector<std::unique_ptr<tesseract::TessBaseAPI>> taken;
        for (auto& [key, pool] : pools) {
            const size_t kept = lastReadingKey && !(key < *lastReadingKey) && !(*lastReadingKey < key) ? 1 : 0;
            while (pool.idle.size() > kept) {
                taken.push_back(std::move(pool.idle.front()));
                pool.idle.erase(pool.idle.begin());
                --pool.created;
            }
        }
        return taken;
    }

    // The reaper thread: once the engine has been quiet for `idleKeep`, releases the recognisers
    // beyond the one kept and gives the memory the reads freed back to the system.
    void reap()
    {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (!quietSince || leased > 0) {
                reaperWake.wait(lock);
                continue;
            }
            const Clock::time_point due = *quietSince + idleKeep;
            if (Clock::now() < due) {
                reaperWake.wait_until(lock, due);
                continue;
            }
            quietSince.reset();
            auto released = takeReleasable();
            returned.notify_all(); // slots came free
            lock.unlock();
            released.clear();
            releaseFreedHeapMemory();
            lock.lock();
        }
    }

    std::unique_ptr<tesseract::TessBaseAPI> makeRecognizer(
        const RecognizerKey& key, const QString& userWordsPath, const QString& path) const
    {
        auto api = std::make_unique<tesseract::TessBaseAPI>();
        std::vector<std::string> names {"debug_file"};
        std::vector<std::string> values {"/dev/null"};
        if (!key.usesLanguageCorrection) {
            names.insert(names.end(), {"load_system_dawg", "load_freq_dawg"});
            values.insert(values.end(), {"0", "0"});
        }
        if (!userWordsPath.isEmpty()) {
            names.push_back("user_words_file");
            values.push_back(userWordsPath.toStdString());
        }
        const bool osd = key.languages == kScriptDetectorLanguages;
        const QByteArray pathBytes = QFile::encodeName(path);
        const char* const folder = path.isEmpty() ? nullptr : pathBytes.constData();
        const QByteArray languages = key.languages.toUtf8();
        const tesseract::OcrEngineMode engine = osd ? tesseract::OEM_TESSERACT_ONLY : tesseract::OEM_LSTM_ONLY;
        const UniversalAmbiguitiesLeftOut leftOut(engine == tesseract::OEM_LSTM_ONLY);
        if (api->Init(folder, 0, languages.constData(), engine, nullptr, 0, &names, &values, false, readPlainLanguageData) != 0) {
            // Packed language data: Tesseract's own reader, on a recogniser that has not kept ours.
            api = std::make_unique<tesseract::TessBaseAPI>();
            if (api->Init(folder, languages.constData(), engine, nullptr, 0, &names, &values, false) != 0)
                return nullptr;
        }
        RunningReapers::stopAllAtExit();
        if (osd) {
            api->SetPageSegMode(tesseract::PSM_OSD_ONLY);
            // The script shows in a few dozen glyphs: each costs four classifications (one per
            // orientation), and the default of up to 250 takes longer than reading the page.
            api->SetVariable("min_characters_to_try", "20");
        } else {
            api->SetPageSegMode(tesseract::PSM_AUTO);
        }
        return api;
    }

    // Starts loading, each on a thread of its own, the recognisers of `key` that `readers` readers
    // at once would lack beyond those loaded now; each joins the pool's idle ones once loaded.
    // A page read on several cores so loads them while its layout is found, instead of after.
    void preload(const RecognizerKey& key, int readers)
    {
        std::lock_guard lock(mutex);
        std::erase_if(
            preloads, [](const std::future<void>& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        for (int missing = std::min(readers, poolLimit()) - pools[key].created; missing > 0; --missing)
            preloads.push_back(std::async(std::launch::async, [this, key] { (void)lease(key); }));
    }

    // Finds the data folder and its packs; English must be there.
    std::expected<void, TextRecognitionFailure> probe()
    {
        std::lock_guard lock(mutex);
        if (probed)
            return {};
        const QString path = requestedDataPath.isEmpty() ? defaultDataPath() : requestedDataPath;
        if (path.isEmpty())
            return std::unexpected(notInstalledFailure());
        std::set<QString> packs;
        for (const QFileInfo& file : QDir(path).entryInfoList({u"*.traineddata"_s}, QDir::Files | QDir::Readable))
            packs.insert(file.completeBaseName());
        if (!packs.contains(u"eng"_s))
            return std::unexpected(notInstalledFailure());
        dataPath = path;
        installed = std::move(packs);
        probed = true;
        return {};
    }

    static TextRecognitionFailure notInstalledFailure()
    {
        return recognitionFailure(notInstalled,
            u"Text recognition is not installed: the English language data of Tesseract "
            u"(tesseract-ocr-eng) is missing."_s);
    }

    QString languagesFor(const QStringList& packs) const
    {
        QStringList chosen;
        for (const QString& pack : packs)
            if (!pack.isEmpty() && installed.contains(pack) && !chosen.contains(pack))
                chosen.append(pack);
        if (!chosen.contains(u"eng"_s))
            chosen.append(u"eng"_s);
        return chosen.join(u'+');
    }

    // A recogniser lent to one call; it goes back to its pool afterwards.
    struct Lease {
        Impl* impl = nullptr;
        RecognizerKey key;
        std::unique_ptr<tesseract::TessBaseAPI> api;

        Lease() = default;
        Lease(Lease&&) = default;
        ~Lease()
        {
            if (!api)
                return;
            api->Clear();
            std::lock_guard lock(impl->mutex);
            impl->pools[key].idle.push_back(std::move(api));
            impl->noteReturned(&key);
            impl->returned.notify_all(); // one variable serves every key
        }
    };

    std::expected<Lease, TextRecognitionFailure> lease(const RecognizerKey& key)
    {
        QStringList words;
        QString path;
        {
            std::unique_lock lock(mutex);
            Pool& pool = pools[key];
            returned.wait(lock, [&] { return !pool.idle.empty() || pool.created < poolLimit(); });
            if (!pool.idle.empty()) {
                Lease lease;
                lease.impl = this;
                lease.key = key;
                lease.api = std::move(pool.idle.back());
                pool.idle.pop_back();
                ++leased;
                return lease;
            }
            words = userWords(key.customWords);
            path = dataPath;
            ++pool.created; // the slot is taken while the recogniser loads outside the lock
            ++leased;
        }
        // Tesseract reads the user-words file by its path only while it loads. The file has no name
        // in any folder (memfd), so a process that ends meanwhile leaves nothing behind.
        int wordsFile = -1;
        if (!words.isEmpty()) {
            const QByteArray bytes = (words.join(u'\n') + u'\n').toUtf8();
            wordsFile = ::memfd_create("dz-ocr-words", MFD_CLOEXEC);
            qsizetype written = 0;
            while (wordsFile >= 0 && written < bytes.size()) {
                const ssize_t n = ::write(wordsFile, bytes.constData() + written, size_t(bytes.size() - written));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                written += n;
            }
            if (wordsFile < 0 || written < bytes.size()) {
                if (wordsFile >= 0)
                    ::close(wordsFile);
                std::lock_guard lock(mutex);
                --pools[key].created;
                noteReturned(nullptr);
                returned.notify_all(); // one variable serves every key
                return std::unexpected(
                    recognitionFailure(engineStartFailed, u"The custom words for text recognition could not be written."_s));
            }
        }
        auto api = makeRecognizer(key, wordsFile >= 0 ? u"/proc/self/fd/%1"_s.arg(wordsFile) : QString(), path);
        if (wordsFile >= 0)
            ::close(wordsFile);
        if (!api) {
            std::lock_guard lock(mutex);
            --pools[key].created;
            noteReturned(nullptr);
            returned.notify_all(); // one variable serves every key
            return std::unexpected(
                recognitionFailure(engineStartFailed, u"Text recognition could not load the language data “%1”."_s.arg(key.languages)));
        }
        Lease lease;
        lease.impl = this;
        lease.key = key;
        lease.api = std::move(api);
        return lease;
    }

    // The pack of the script that orientation and script detection sees in `page` (grey or RGB888);
    // empty when it cannot tell.
    QString detectedScriptPack(const QImage& page)
    {
        {
            std::lock_guard lock(mutex);
            if (!installed.contains(u"osd"_s))
                return {};
        }
        auto leased = lease(RecognizerKey {.languages = u"osd"_s, .usesLanguageCorrection = true, .customWords = {}});
        if (!leased)
            return {};
        tesseract::TessBaseAPI& api = *leased->api;
        keepEachReadSerial();
        api.SetImage(page.constBits(), page.width(), page.height(), page.depth() / 8, int(page.bytesPerLine()));
        int orientation = 0;
        float orientationConfidence = 0, scriptConfidence = 0;
        const char* script = nullptr;
        if (!api.DetectOrientationScript(&orientation, &orientationConfidence, &script, &scriptConfidence) || !script)
            return {};
        return packForScript(QString::fromUtf8(script));
    }
};

TesseractTextRecognitionEngine::TesseractTextRecognitionEngine(QString dataPath, int recognizersPerKey, std::chrono::milliseconds idleKeep)
    : d(std::make_unique<Impl>())
{
    d->requestedDataPath = std::move(dataPath);
    d->recognizersPerKey = recognizersPerKey;
    d->idleKeep = idleKeep;
    RunningReapers& reapers = RunningReapers::instance();
    std::lock_guard lock(reapers.mutex);
    reapers.stops[d.get()] = [impl = d.get()] { impl->stopReaper(); };
}

TesseractTextRecognitionEngine::~TesseractTextRecognitionEngine() = default;

int TesseractTextRecognitionEngine::loadedRecognizers() const
{
    std::lock_guard lock(d->mutex);
    int loaded = 0;
    for (const auto& [key, pool] : d->pools)
        loaded += pool.created;
    return loaded;
}

QString TesseractTextRecognitionEngine::tesseractLanguages(const QStringList& identifiers) const
{
    if (!d->probe())
        return u"eng"_s;
    QStringList packs;
    for (const QString& identifier : identifiers) {
        const auto found = packForIdentifier().find(identifier);
        if (found != packForIdentifier().end())
            packs.append(found->second);
    }
    std::lock_guard lock(d->mutex);
    return d->languagesFor(packs);
}

std::expected<QList<TextRecognitionLine>, TextRecognitionFailure> TesseractTextRecognitionEngine::recognize(
    const QImage& image, const TextRecognitionSettings& settings) const
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return std::unexpected(recognitionFailure(invalidImage, u"The image could not be read for text recognition."_s));
    if (auto probed = d->probe(); !probed)
        return std::unexpected(probed.error());

    // Onto white (transparent parts read as background), then grey, at the capture's own size.
    // An opaque capture (RGB32, as screens give it) is its own flat copy; painting takes no colour
    // space along, so neither does the copy.
    QImage flat = image;
    if (image.format() == QImage::Format_RGB32) {
        flat.setColorSpace(QColorSpace());
    } else {
        flat = QImage(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        QImage source = image;
        source.setDevicePixelRatio(1);
        painter.drawImage(flat.rect(), source);
    }
    const QImage gray = grayscaleCopy(flat);
    // The page in colour, for the layout and the script detector: Tesseract finds the ink of each
    // channel apart, so text that stands out from its ground by its colour more than by its
    // brightness (red on grey or blue) is found too, where the grey copy hides it.
    const auto colourCopy = [&flat] { return flat.convertToFormat(QImage::Format_RGB888); };
    // The page read whole: `gray`, or a copy `scale` times its size (see below).
    QImage rescaled;
    const QImage* page = &gray;
    double scale = 1;

    QStringList packs;
    for (const QString& identifier : settings.recognitionLanguages) {
        const auto found = packForIdentifier().find(identifier);
        if (found != packForIdentifier().end())
            packs.append(found->second);
    }
    if (packs.isEmpty() && settings.automaticallyDetectsLanguage) {
        // English first while the script detector runs beside it (at the capture's own size);
        // another script reads the image again with its pack.
        const QImage colour = colourCopy();
        auto script = std::async(std::launch::async, [this, &colour] { return d->detectedScriptPack(colour); });
        TextRecognitionSettings fixed = settings;
        fixed.automaticallyDetectsLanguage = false;
        auto english = recognize(image, fixed);
        const QString pack = script.get();
        const auto identifier = std::ranges::find_if(packForIdentifier(), [&](const auto& entry) { return entry.second == pack; });
        if (pack.isEmpty() || pack == u"eng"_s || identifier == packForIdentifier().end())
            return english;
        fixed.recognitionLanguages = {identifier->first};
        return recognize(image, fixed);
    }
    QString languages;
    {
        std::lock_guard lock(d->mutex);
        languages = d->languagesFor(packs);
    }

    const RecognizerKey key {languages, settings.usesLanguageCorrection, settings.customWords};
    using Read = std::expected<QList<TextRecognitionLine>, TextRecognitionFailure>;
    const auto failed = [] { return recognitionFailure(recognitionFailed, u"Text recognition failed on this image."_s); };
    // An image on a recogniser in `mode`; `pixelScale` is its size over the page's (1, 2 for a 2× copy).
    const auto setImage = [&](tesseract::TessBaseAPI& api, const QImage& pixels, double pixelScale, tesseract::PageSegMode mode) {
        keepEachReadSerial();
        // Per-symbol alternatives, which only the accurate level's readings offer: their search
        // takes a good part of the line recogniser's time.
        api.SetVariable("lstm_choice_mode", settings.accurate ? "2" : "0");
        api.SetPageSegMode(mode);
        api.SetImage(pixels.constBits(), pixels.width(), pixels.height(), pixels.depth() / 8, int(pixels.bytesPerLine()));
        api.SetSourceResolution(int(96 * std::max(1.0, image.devicePixelRatio()) * pixelScale));
    };
    // The lines of the recogniser's last read of an image whose top-left pixel is `origin` on the
    // page (`gray`) and that is `readScale` times the page's size; boxes come normalised to the page.
    const auto linesRead = [&](tesseract::TessBaseAPI& api, QPoint origin, double readScale) -> QList<TextRecognitionLine> {
        bool preservesSpaces = false;
        api.GetBoolVariable("preserve_interword_spaces", &preservesSpaces);
        const double width = double(gray.width()) * readScale, height = double(gray.height()) * readScale;
        const double originX = double(origin.x()) * readScale, originY = double(origin.y()) * readScale;

        // Pixel rectangle (top-left origin) of the image read to the unit square with y up.
        const auto normalized = [&](int left, int top, int right, int bottom) {
            return QRectF((originX + left) / width, 1.0 - (originY + bottom) / height, (right - left) / width, (bottom - top) / height);
        };

        QList<TextRecognitionLine> lines;
        std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
        if (!it)
            return lines;
        // A box in the page's pixels.
        const auto boxOf
            = [&](tesseract::PageIteratorLevel level, int& l, int& t, int& r, int& b) { it->BoundingBox(level, &l, &t, &r, &b); };

        struct Building {
            TextRecognitionLine line;
            TextRecognitionReading reading;
            int top = 0, bottom = 0;
            int previousWordRight = -1;
            std::vector<Substitution> substitutions;
            LetterTops tops;
        };
        std::optional<Building> current;
        const auto finish = [&] {
            if (!current)
                return;
            const bool tooLow = settings.minimumTextHeight && (current->bottom - current->top) < *settings.minimumTextHeight * height;
            if (!current->reading.string.trimmed().isEmpty() && !tooLow) {
                for (const qsizetype position : current->tops.lowerCaseLs()) {
                    current->reading.string[position] = u'l';
                    std::erase_if(current->substitutions, [&](const Substitution& s) { return s.position == position; });
                }
                current->line.readings.append(current->reading);
                current->line.readings.append(alternateReadings(current->reading, std::move(current->substitutions)));
                lines.append(std::move(current->line));
            }
            current.reset();
        };

        do {
            if (it->Empty(tesseract::RIL_SYMBOL))
                continue;
            if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE) || !current) {
                finish();
                current.emplace();
                int l = 0, t = 0, r = 0, b = 0;
                boxOf(tesseract::RIL_TEXTLINE, l, t, r, b);
                current->top = t;
                current->bottom = b;
                current->line.boundingBox = normalized(l, t, r, b);
                current->line.confidence = std::clamp(it->Confidence(tesseract::RIL_TEXTLINE) / 100.0f, 0.0f, 1.0f);
                current->reading.confidence = current->line.confidence;
            }
            Building& line = *current;
            if (it->IsAtBeginningOf(tesseract::RIL_WORD)) {
                int l = 0, t = 0, r = 0, b = 0;
                boxOf(tesseract::RIL_WORD, l, t, r, b);
                // Packs that keep the page's own spacing (Chinese, Japanese) join words without a
                // space where none was printed; others put one space between words.
                if (line.previousWordRight >= 0 && (!preservesSpaces || it->BlanksBeforeWord() > 0)) {
                    line.reading.string.append(u' ');
                    line.line.characterBoxes.append(
                        normalized(line.previousWordRight, line.top, std::max(l, line.previousWordRight), line.bottom));
                }
                line.previousWordRight = r;
            }
            const QString symbol = takeUtf8(it->GetUTF8Text(tesseract::RIL_SYMBOL));
            int l = 0, t = 0, r = 0, b = 0;
            boxOf(tesseract::RIL_SYMBOL, l, t, r, b);
            const QRectF box = normalized(l, t, r, b);
            const qsizetype position = line.reading.string.size();
            line.reading.string.append(symbol);
            line.tops.add(symbol, position, t, it->IsAtBeginningOf(tesseract::RIL_WORD));
            for (qsizetype unit = 0; unit < symbol.size(); ++unit)
                line.line.characterBoxes.append(box);

            // Alternatives that only change the accents of this symbol.
            if (settings.accurate && !symbol.isEmpty()) {
                const QString base = baseLetters(symbol);
                float chosen = it->Confidence(tesseract::RIL_SYMBOL);
                std::vector<std::pair<QString, float>> choices;
                tesseract::ChoiceIterator choice(*it);
                do {
                    const char* text = choice.GetUTF8Text();
                    if (text)
                        choices.emplace_back(QString::fromUtf8(text), choice.Confidence());
                } while (choice.Next());
                for (const auto& [text, confidence] : choices)
                    if (text == symbol)
                        chosen = confidence;
                for (const auto& [text, confidence] : choices)
                    if (text != symbol && !text.isEmpty() && baseLetters(text) == base)
                        line.substitutions.push_back({position, symbol.size(), text, std::max(0.0f, chosen - confidence) / 100.0f});
            }
        } while (it->Next(tesseract::RIL_SYMBOL));
        finish();
        return lines;
    };

    // The LSTM model reads glyphs of about 30 pixels best: small text (the 12–16 px of most
    // interfaces at 1×) gains a lot from a smooth 2× copy, larger text does not and reads as it is.
    // Huge images stay as they are (time, memory).
    const qint64 pixels = qint64(image.width()) * image.height();
    const auto readFromScaled = [&](double factor) {
        rescaled = gray.scaled(gray.size() * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        page = &rescaled;
        scale = factor;
    };
    const bool mayDouble = settings.accurate && pixels * 4 <= 3840LL * 2400;
    // The page read whole by one recogniser in `mode`.
    const auto readWhole = [&](tesseract::PageSegMode mode) -> Read {
        auto leased = d->lease(key);
        if (!leased)
            return std::unexpected(leased.error());
        setImage(*leased->api, *page, scale, mode);
        if (leased->api->Recognize(nullptr) != 0)
            return std::unexpected(failed());
        return linesRead(*leased->api, QPoint(), scale);
    };

    // Page layout analysis splits a line of widely spaced glyphs into blocks of its own. A line
    // has no layout to measure, but its height gives its glyphs' size: a tall one (large glyphs,
    // misread when doubled or read as they are) is read from a copy 48 px high, with glyphs of
    // about 30 px; a lower 1× one is small text.
    if (settings.readsSingleLine) {
        constexpr int tallestLine = 64;
        constexpr int tallLineReadHeight = 48;
        if (image.height() > tallestLine)
            readFromScaled(double(tallLineReadHeight) / double(image.height()));
        else if (mayDouble && image.devicePixelRatio() <= 1.0)
            readFromScaled(2);
        return readWhole(tesseract::PSM_SINGLE_LINE);
    }

    // Readers at once, one per core up to a dozen: each holds a loaded recogniser (about 3 MB)
    // while the page is read, and a busy screen's few dozen lines gain little from more.
    constexpr int mostReaders = 12;
    static_assert(mostReaders <= kProcessArenaCount, "each reader may allocate from a heap of its own");
    // A page tall enough for a line per reader loads its readers' recognisers beside the layout.
    constexpr int lowestLinePitch = 40;
    d->preload(key, std::min(mostReaders, gray.height() / lowestLinePitch));

    // The layout first, at the capture's own size and in colour. The units of lines it gives are
    // read by several recognisers at once (each read is serial, see keepEachReadSerial), each unit
    // from an image of its own at the scale its block's text asks for; lines come unit by unit, in
    // the layout's order.
    std::vector<ReadingUnit> units;
    bool layoutFoundText = false;
    {
        auto leased = d->lease(key);
        if (!leased)
            return std::unexpected(leased.error());
        tesseract::TessBaseAPI& api = *leased->api;
        const QImage colour = colourCopy();
        setImage(api, colour, 1, tesseract::PSM_AUTO);
        std::vector<QRect> pictures;
        if (const std::unique_ptr<tesseract::PageIterator> layout(api.AnalyseLayout()); layout) {
            units = readingUnits(*layout, gray.size(), image.devicePixelRatio());
            pictures = pictureBlocksWithoutText(*layout, units, gray.size());
        }
        // A page with no text at all may be one panel, which the layout leaves out altogether.
        layoutFoundText = !units.empty();
        // Mid-dark panels come first: laid out on its own, a panel's text gets a line of its own
        // rather than one with the panel's edges around it.
        std::vector<QRect> panels = midDarkPanelsWithoutText(gray, units);
        if (layoutFoundText)
            std::erase_if(panels, [&](const QRect& panel) {
                return std::ranges::any_of(pictures, [&](const QRect& picture) { return picture.contains(panel); });
            });
        else
            pictures = {QRect(QPoint(), gray.size())};
        pictures.insert(pictures.begin(), panels.begin(), panels.end());
        // A picture or a mid-dark panel without text (or a page without any) is laid out once
        // more, thresholded by each pixel's neighbourhood (Sauvola's method) on the grey page,
        // where a panel's own ground tells its text from it (Leptonica's tiled Otsu misses a small
        // button's). Its lines that the page's layout did not have join the units. Pages whose
        // layout has text and neither a picture nor a panel without it are laid out once.
        if (!pictures.empty()) {
            api.SetVariable("thresholding_method", "2");
            setImage(api, gray, 1, tesseract::PSM_AUTO);
            for (const QRect& picture : pictures) {
                api.SetRectangle(picture.x(), picture.y(), picture.width(), picture.height());
                const std::unique_ptr<tesseract::PageIterator> local(api.AnalyseLayout());
                if (!local)
                    continue;
                for (ReadingUnit& unit : readingUnits(*local, gray.size(), image.devicePixelRatio())) {
                    const bool known = std::ranges::any_of(units, [&](const ReadingUnit& other) {
                        return std::ranges::any_of(other.lines, [&](const QRect& line) { return line.intersects(unit.rect); });
                    });
                    if (!known) {
                        unit.secondLook = true;
                        units.push_back(std::move(unit));
                    }
                }
            }
            api.SetVariable("thresholding_method", "0");
        }
        units = wholeRows(gray, std::move(units));
    }
    // No text in the layout, nor in a second look: the whole page, once more, from a 2× copy
    // where small text may be there (a 1× capture).
    const auto readWholePage = [&] {
        if (mayDouble && isSmallText({}, image.devicePixelRatio()))
            readFromScaled(2);
        return readWhole(tesseract::PSM_AUTO);
    };
    if (units.empty())
        return readWholePage();
    const int readers = std::min({d->poolLimit(), mostReaders, int(units.size())});
    // Each reader takes the next unit not yet taken, the costliest first, so that none is left
    // with a long line at the end; the lines are put back in the units' order.
    std::vector<size_t> order(units.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::ranges::stable_sort(order, std::greater {}, [&](size_t i) { return units[i].cost; });
    std::vector<QList<TextRecognitionLine>> read(units.size());
    std::atomic<size_t> next = 0;
    std::mutex failureMutex;
    std::optional<TextRecognitionFailure> failure;
    const auto readUnits = [&] {
        const auto fail = [&](TextRecognitionFailure error) {
            next = units.size();
            std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::move(error);
        };
        auto leased = d->lease(key);
        if (!leased)
            return fail(leased.error());
        tesseract::TessBaseAPI& api = *leased->api;
        for (size_t taken = next++; taken < units.size(); taken = next++) {
            const ReadingUnit& unit = units[order[taken]];
            const int unitScale = mayDouble && unit.small ? 2 : 1;
            const QImage pixels = unitImage(gray, unit, unitScale);
            setImage(api, pixels, unitScale, unit.vertical ? tesseract::PSM_SINGLE_BLOCK_VERT_TEXT : tesseract::PSM_SINGLE_LINE);
            if (api.Recognize(nullptr) != 0)
                return fail(failed());
            read[order[taken]] = linesRead(api, unit.rect.topLeft(), unitScale);
            if (unit.secondLook)
                read[order[taken]].removeIf([](const TextRecognitionLine& line) { return line.confidence < kLeastSecondLookConfidence; });
        }
    };
    std::vector<std::future<void>> others;
    for (int reader = 1; reader < readers; ++reader)
        others.push_back(std::async(std::launch::async, readUnits));
    readUnits();
    for (std::future<void>& other : others)
        other.get();
    if (failure)
        return std::unexpected(*failure);
    QList<TextRecognitionLine> lines;
    for (QList<TextRecognitionLine>& unitLines : read)
        lines.append(std::move(unitLines));
    if (lines.isEmpty() && !layoutFoundText)
        return readWholePage();
    return lines;
}
