#include "Services/Capture/ScrollingCapture/ScrollingCaptureShiftCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ScrollingStitch {

namespace {

// Brightness spread of a segment that still counts as flat (noise, dithering).
constexpr int kFlatSpread = 16;
// Overlaps shorter than this are not compared at all; a shift to append needs a fifth of the
// content (a small overlap of generic lines, two closing braces, matches in many places).
constexpr int kMinimumComparedOverlap = 16;
// Share of disagreeing rows that a right shift may show (a caret, a thumb's edge, noise).
constexpr double kAgreeingMismatch = 0.04;
// A rival agrees nearly as well when it stays under this share (or twice the best's and a bit).
constexpr double kRivalMismatch = 0.06;
// Scanning a shift stops early once more than half of what it compared disagrees.
constexpr int kEarlyExitAfter = 48;

int minimumAppendOverlap(int contentHeight)
{
    return std::max(56, contentHeight / 5);
}

struct Tally {
    int informative = 0;
    int mismatched = 0;
    double rate() const { return informative > 0 ? double(mismatched) / double(informative) : 1.0; }
};

class Comparison {
public:
    Comparison(const RowSignatures& previous, const RowSignatures& current)
        : m_previous(previous), m_current(current), m_segments(current.segmentCount)
    {
    }

    // Current row `row` against previous row `row + shift`, segment by segment: counts into the
    // per-segment tallies when given; answers (informative, mismatched) for the row over `mask`.
    std::pair<int, int> compareRow(int row, int shift, const std::vector<uint8_t>* mask, Tally* perSegment) const
    {
        return compareRows(m_current, row, m_previous, row + shift, mask, perSegment);
    }

    // Row `row` of `first` against row `otherRow` of `second`.
    std::pair<int, int> compareRows(const RowSignatures& first, int row, const RowSignatures& second, int otherRow,
                                    const std::vector<uint8_t>* mask, Tally* perSegment) const
    {
        const qsizetype a = qsizetype(row) * m_segments;
        const qsizetype b = qsizetype(otherRow) * m_segments;
        int informative = 0;
        int mismatched = 0;
        for (int k = 0; k < m_segments; ++k) {
            if (mask && !(*mask)[size_t(k)])
                continue;
            const bool differs = std::abs(first.sums[size_t(a + k)] - second.sums[size_t(b + k)])
                    > first.sumTolerance[size_t(k)]
                || std::abs(first.moments[size_t(a + k)] - second.moments[size_t(b + k)])
                    > first.momentTolerance[size_t(k)];
            const bool counts = differs || !(first.flat[size_t(a + k)] && second.flat[size_t(b + k)]);
            if (!counts)
                continue;
            ++informative;
            mismatched += differs;
            if (perSegment) {
                ++perSegment[k].informative;
                perSegment[k].mismatched += differs;
            }
        }
        return {informative, mismatched};
    }

    // What disagrees at `shift` over rows [top, end - shift): segments, or whole rows (a row
    // disagrees when one of its segments over `mask` does). A bar over the top of the content (a
    // sticky header), rows at the top of the overlap that disagree across most of their width, is
    // left out, up to a quarter of the overlap: it covers rows that are never appended. The rows are
    // read bottom up, so that a plainly wrong shift stops early. perSegment, when given, counts the
    // segments of the rows kept.
    Tally tally(int top, int end, int shift, bool byRow, const std::vector<uint8_t>* mask, bool mayStopEarly,
                Tally* perSegment = nullptr) const
    {
        const int overlap = end - shift - top;
        int bar = 0;
        while (bar < overlap / 4) {
            const auto [informative, mismatched] = compareRow(top + bar, shift, mask, nullptr);
            if (informative == 0 || 2 * mismatched < informative)
                break;
            ++bar;
        }
        Tally t;
        for (int i = overlap - 1; i >= bar; --i) {
            const auto [informative, mismatched] = compareRow(top + i, shift, mask, perSegment);
            t.informative += byRow ? informative > 0 : informative;
            t.mismatched += byRow ? mismatched > 0 : mismatched;
            if (mayStopEarly && t.informative >= kEarlyExitAfter && 2 * t.mismatched > t.informative)
                break;
        }
        return t;
    }

    // Whether the current frame's first `length` content rows from `top` show again, rows agreeing
    // as a rival's do, at another place of the previous frame than `shift` or lower in the current
    // one: then the content repeats, and the page may as well have moved past the frame.
    bool blockRepeats(int top, int end, int shift, const std::vector<uint8_t>& mask, double limit) const
    {
        const int length = end - top - shift;
        const auto agrees = [&](const RowSignatures& other, int offset) {
            Tally t;
            for (int i = length - 1; i >= 0; --i) {
                const auto row = compareRows(m_current, top + i, other, top + offset + i, &mask, nullptr);
                t.informative += row.first > 0;
                t.mismatched += row.second > 0;
                if (t.informative >= kEarlyExitAfter / 4 && t.rate() > 2 * limit)
                    return false;
            }
            const double allowed = std::abs(offset - shift) <= 2 && &other == &m_previous ? kAgreeingMismatch : limit;
            return t.informative >= 8 && t.rate() <= allowed;
        };
        for (int offset = 0; offset + length <= end - top; ++offset)
            if (offset != shift && agrees(m_previous, offset))
                return true;
        for (int offset = 3; offset + length <= end - top; ++offset)
            if (agrees(m_current, offset))
                return true;
        return false;
    }

    // Whether `frame` agrees with itself moved by `period` rows over the whole content.
    bool selfAgrees(const RowSignatures& frame, int top, int end, int period, const std::vector<uint8_t>& mask,
                    double limit) const
    {
        Tally t;
        for (int row = end - period - 1; row >= top; --row) {
            const auto r = compareRows(frame, row, frame, row + period, &mask, nullptr);
            t.informative += r.first > 0;
            t.mismatched += r.second > 0;
            if (t.informative >= kEarlyExitAfter / 4 && t.rate() > 2 * limit)
                return false;
        }
        return t.informative >= 8 && t.rate() <= limit;
    }

    // The smallest period, at least three rows, at which `frame` agrees with itself.
    std::optional<int> period(const RowSignatures& frame, int top, int end, const std::vector<uint8_t>& mask,
                              double limit) const
    {
        for (int p = 3; p <= end - top - kMinimumComparedOverlap; ++p)
            if (selfAgrees(frame, top, end, p, mask, limit))
                return p;
        return std::nullopt;
    }

    // Runs of rows in which segment k disagrees at `shift` (a gap of three rows ends a run).
    int disagreeingRuns(int top, int end, int shift, int k) const
    {
        std::vector<uint8_t> only(static_cast<size_t>(m_segments), 0);
        only[size_t(k)] = 1;
        int runs = 0;
        int sinceLast = 1 << 20;
        for (int row = top; row < end - shift; ++row) {
            if (compareRow(row, shift, &only, nullptr).second > 0) {
                runs += sinceLast > 3;
                sinceLast = 0;
            } else {
                ++sinceLast;
            }
        }
        return runs;
    }

private:
    const RowSignatures& m_previous;
    const RowSignatures& m_current;
    int m_segments;
};

}  // namespace

RowSignatures rowSignatures(const RasterImage& image, int columnStart, int columnEnd)
{
    RowSignatures s;
    columnStart = std::clamp(columnStart, 0, image.width);
    columnEnd = std::clamp(columnEnd, columnStart, image.width);
    const int width = columnEnd - columnStart;
    if (width < 8 || image.height < 1)
        return s;
    // Segments of about 24 columns: up to 32 over the matching columns, and the bands cut alike.
    const int contentSegments = std::clamp(width / 24, 4, 32);
    const auto bandSegments = [](int columns) { return columns > 0 ? (columns + 23) / 24 : 0; };
    const int leading = bandSegments(columnStart);
    const int trailing = bandSegments(image.width - columnEnd);
    const int segments = leading + contentSegments + trailing;
    s.height = image.height;
    s.columnStart = columnStart;
    s.columnEnd = columnEnd;
    s.segmentCount = segments;
    std::vector<int> bounds(size_t(segments) + 1);
    s.inBand.assign(size_t(segments), 0);
    for (int k = 0; k < leading; ++k) {
        bounds[size_t(k)] = int(qint64(columnStart) * k / leading);
        s.inBand[size_t(k)] = 1;
    }
    for (int k = 0; k < contentSegments; ++k)
        bounds[size_t(leading + k)] = columnStart + int(qint64(width) * k / contentSegments);
    for (int k = 0; k < trailing; ++k) {
        bounds[size_t(leading + contentSegments + k)] = columnEnd + int(qint64(image.width - columnEnd) * k / trailing);
        s.inBand[size_t(leading + contentSegments + k)] = 1;
    }
    bounds[size_t(segments)] = image.width;
    s.sumTolerance.resize(size_t(segments));
    s.momentTolerance.resize(size_t(segments));
    for (int k = 0; k < segments; ++k) {
        const double n = bounds[size_t(k) + 1] - bounds[size_t(k)];
        // About three standard deviations of a frame's noise of ±3 levels, summed over the segment.
        s.sumTolerance[size_t(k)] = int(std::ceil(8 * std::sqrt(n)));
        s.momentTolerance[size_t(k)] = int(std::ceil(8 * std::sqrt((n - 1) * n * (2 * n - 1) / 6)));
    }
    const size_t cells = size_t(image.height) * size_t(segments);
    s.sums.resize(cells);
    s.moments.resize(cells);
    s.flat.resize(cells);
    for (int y = 0; y < image.height; ++y) {
        const uchar* row = image.pixels() + qsizetype(y) * image.bytesPerRow;
        for (int k = 0; k < segments; ++k) {
            int32_t sum = 0;
            int32_t moment = 0;
            int low = 255;
            int high = 0;
            const int first = bounds[size_t(k)];
            for (int x = first; x < bounds[size_t(k) + 1]; ++x) {
                const uchar* p = row + qsizetype(x) * 4;
                const int luma = (77 * p[0] + 150 * p[1] + 29 * p[2]) >> 8;
                sum += luma;
                moment += luma * (x - first);
                low = std::min(low, luma);
                high = std::max(high, luma);
            }
            const size_t cell = size_t(y) * size_t(segments) + size_t(k);
            s.sums[cell] = sum;
            s.moments[cell] = moment;
            s.flat[cell] = high - low <= kFlatSpread;
        }
    }
    return s;
}

int informativeSegments(const RowSignatures& signatures, bool inBands)
{
    const size_t segments = size_t(signatures.segmentCount);
    int count = 0;
    for (size_t cell = 0; cell < signatures.flat.size(); ++cell)
        count += !signatures.flat[cell] && bool(signatures.inBand[cell % segments]) == inBands;
    return count;
}

ShiftCheck checkShift(const ShiftCheckInput& input)
{
    ShiftCheck check;
    const RowSignatures& previous = input.previous;
    const RowSignatures& current = input.current;
    if (!previous.fits(current) || current.segmentCount == 0)
        return check;
    const int top = std::max(input.top, 0);
    const int end = std::min(input.end, current.height);
    const int contentHeight = end - top;
    const int largestShift = contentHeight - kMinimumComparedOverlap;
    if (largestShift < 1)
        return check;
    const Comparison comparison(previous, current);
    const int K = current.segmentCount;
    std::vector<uint8_t> content(static_cast<size_t>(K));
    for (int k = 0; k < K; ++k)
        content[size_t(k)] = !current.inBand[size_t(k)];

    // 1. Every shift by segments; those plainly wrong stop early.
    std::vector<double> segmentRate(size_t(largestShift) + 1, 1.0);
    for (int shift = 0; shift <= largestShift; ++shift) {
        const bool asked = input.proposedShift && *input.proposedShift == shift;
        const Tally t = comparison.tally(top, end, shift, false, &content, !asked);
        if (t.informative >= 12)
            segmentRate[size_t(shift)] = t.rate();
    }
    const int appendLimit = contentHeight - minimumAppendOverlap(contentHeight);
    int best = -1;
    for (int shift = 1; shift <= std::min(appendLimit, largestShift); ++shift) {
        const double rate = segmentRate[size_t(shift)];
        if (best < 0 || rate < segmentRate[size_t(best)]
            || (rate == segmentRate[size_t(best)] && input.proposedShift == shift))
            best = shift;
    }
    if (best < 0)
        return check;
    // Shifts that the matching columns cannot tell apart (lines alike there) are told apart by the
    // whole width: the band the search leaves out may hold what differs (a line's number).
    const double bestRate = segmentRate[size_t(best)];
    std::optional<double> bestWhole;
    for (int shift = 1; shift <= std::min(appendLimit, largestShift); ++shift) {
        if (segmentRate[size_t(shift)] > bestRate + 0.02)
            continue;
        const double whole = comparison.tally(top, end, shift, false, nullptr, true).rate();
        if (!bestWhole || whole < *bestWhole) {
            bestWhole = whole;
            best = shift;
        }
    }
    check.shift = best;
    if (segmentRate[size_t(best)] >= 1.0)
        return check;

    // 2. The segments the rows are compared on: the matching columns, but for a segment at the
    // edge of the frame or of the matching columns whose rows disagree in at most two runs at the
    // best shift (a scroll bar's moving thumb), and the bands' segments that agree there.
    std::vector<Tally> perSegment(static_cast<size_t>(K));
    comparison.tally(top, end, best, false, nullptr, false, perSegment.data());
    std::vector<uint8_t> stable(static_cast<size_t>(K), 1);
    for (int k = 0; k < K; ++k)
        if (current.inBand[size_t(k)] && perSegment[size_t(k)].rate() > kAgreeingMismatch)
            stable[size_t(k)] = 0;
    const int firstContent = int(std::find(content.begin(), content.end(), 1) - content.begin());
    const int lastContent = K - 1 - int(std::find(content.rbegin(), content.rend(), 1) - content.rbegin());
    for (const int k : {0, firstContent, lastContent, K - 1})
        if (perSegment[size_t(k)].rate() > kAgreeingMismatch && comparison.disagreeingRuns(top, end, best, k) <= 2)
            stable[size_t(k)] = 0;

    // 3. Rows: at the best shift a row agrees only when all its stable segments do.
    const Tally bestRows = comparison.tally(top, end, best, true, &stable, false);
    if (bestRows.informative < 12)
        return check;
    check.mismatch = bestRows.rate();
    if (check.mismatch > kAgreeingMismatch) {
        check.result = ShiftCheckResult::mismatched;
        return check;
    }
    const double rivalLimit = std::max(kRivalMismatch, 2 * check.mismatch + 0.03);
    std::vector<int> agreeing{best};
    for (int shift = 0; shift <= largestShift; ++shift) {
        if (shift == best || segmentRate[size_t(shift)] > 0.45)
            continue;
        const Tally t = comparison.tally(top, end, shift, true, &stable, true);
        if (t.informative < 8)
            continue;
        // A neighbour of the best is its rival only when it agrees as well: a smooth picture
        // matches itself a row off nearly as well as at the right shift.
        const double limit = std::abs(shift - best) <= 2 ? check.mismatch + 0.02 : rivalLimit;
        // A shift that agrees over at most half the best's overlap, further down, is a block that
        // repeats inside what the best explains (the closing lines of two functions): the longer
        // agreement stands, unless the previous frame repeats as a whole at their distance (a
        // page with a period) or the best's own rows repeat (checked below).
        const bool inside = shift > best && 2 * (contentHeight - shift) <= contentHeight - best
            && !comparison.selfAgrees(previous, top, end, shift - best, stable, rivalLimit);
        if (!inside && t.rate() <= limit)
            agreeing.push_back(shift);
    }
    // A frame that agrees with itself moved by a period shows a page that repeats: the content
    // may as well have moved a period further, past what the frames can show.
    for (const RowSignatures* frame : {&previous, &current})
        if (const auto period = comparison.period(*frame, top, end, stable, rivalLimit)) {
            agreeing.push_back(best + *period);
            break;
        }
    const auto settle = [&](int shift) {
        check.shift = shift;
        check.result = input.proposedShift == shift ? ShiftCheckResult::confirmed : ShiftCheckResult::found;
        return check;
    };
    if (agreeing.size() == 1) {
        if (comparison.blockRepeats(top, end, best, stable, rivalLimit)) {
            check.result = ShiftCheckResult::ambiguous;
            return check;
        }
        return settle(best);
    }

    // Several shifts agree: only an expected step that lies close to one of them, and much closer
    // to it than to any other, decides; the chosen one must itself agree as a right shift does.
    check.result = ShiftCheckResult::ambiguous;
    if (input.expectedShift && *input.expectedShift > 0) {
        const int e = *input.expectedShift;
        std::sort(agreeing.begin(), agreeing.end(), [e](int a, int b) { return std::abs(a - e) < std::abs(b - e); });
        const int nearest = agreeing[0];
        const int distance = std::abs(nearest - e);
        if (nearest >= 1 && nearest <= appendLimit && distance <= std::max(4, e / 5)
            && 3 * distance < std::abs(agreeing[1] - e)) {
            const Tally t = comparison.tally(top, end, nearest, true, &stable, false);
            if (t.informative >= 12 && t.rate() <= kAgreeingMismatch) {
                check.mismatch = t.rate();
                return settle(nearest);
            }
        }
    }
    check.rivalShift = agreeing[0] == best ? agreeing[1] : agreeing[0];
    return check;
}

int fixedBandRows(const RowSignatures& previous, const RowSignatures& current, int band, int shift, bool fromTop)
{
    if (!previous.fits(current) || current.segmentCount == 0 || band <= 0)
        return std::max(band, 0);
    // The outermost band segments are left out: a scroll bar's thumb moves there.
    const int K = current.segmentCount;
    std::vector<uint8_t> mask(size_t(K), 1);
    if (current.inBand[0])
        mask[0] = 0;
    if (current.inBand[size_t(K - 1)])
        mask[size_t(K - 1)] = 0;
    const Comparison comparison(previous, current);
    const int H = current.height;
    const auto agree = [&](const RowSignatures& a, int row, const RowSignatures& b, int otherRow) {
        if (otherRow < 0 || otherRow >= H)
            return false;
        const auto [informative, mismatched] = comparison.compareRows(a, row, b, otherRow, &mask, nullptr);
        return informative > 0 && mismatched == 0;
    };
    for (int i = 0; i < std::min(band, H); ++i) {
        const int row = fromTop ? i : H - 1 - i;
        const bool moved = fromTop ? agree(current, row, previous, row + shift) : agree(previous, row, current, row - shift);
        if (moved && !agree(current, row, previous, row))
            return i;
    }
    return band;
}

double rowsDisagreeingInPlace(const RowSignatures& previous, const RowSignatures& current, int top, int end)
{
    if (!previous.fits(current) || current.segmentCount == 0)
        return 0;
    const int first = std::max(top, 0);
    const int last = std::min(end, current.height);
    if (last - first < 1)
        return 0;
    const Tally t = Comparison(previous, current).tally(first, last, 0, true, nullptr, false);
    return t.informative > 0 ? t.rate() : 0;
}

}  // namespace ScrollingStitch
