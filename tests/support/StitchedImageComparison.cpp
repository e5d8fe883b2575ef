#include "support/StitchedImageComparison.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Runs this long settle where a row that left the sequence belongs; shorter ones near the end.
constexpr int kRunToPlace = 8;
// A run is measured no further than this when looking for where a row belongs.
constexpr int kRunCap = 512;

// Per-channel sums over a row and sums weighted by the column: rows equal within t differ in
// each by at most t times the weights' sum, so most rows are ruled out without a pixel compare.
struct RowSignature {
    std::array<int64_t, 6> sums{};
};

class RowSet {
public:
    RowSet(const QImage& image, int from, int width)
        : m_image(image.convertToFormat(QImage::Format_RGB32)), m_from(from), m_width(width)
    {
        m_signatures.reserve(size_t(m_image.height()));
        for (int y = 0; y < m_image.height(); ++y) {
            RowSignature s;
            const QRgb* row = line(y);
            for (int x = 0; x < width; ++x) {
                const int r = qRed(row[x]), g = qGreen(row[x]), b = qBlue(row[x]);
                s.sums[0] += r, s.sums[1] += g, s.sums[2] += b;
                s.sums[3] += int64_t(x) * r, s.sums[4] += int64_t(x) * g, s.sums[5] += int64_t(x) * b;
            }
            m_signatures.push_back(s);
        }
    }

    int height() const { return m_image.height(); }
    int width() const { return m_width; }
    const QRgb* line(int y) const { return reinterpret_cast<const QRgb*>(m_image.constScanLine(y)) + m_from; }
    const RowSignature& signature(int y) const { return m_signatures[size_t(y)]; }

private:
    QImage m_image;
    int m_from = 0;
    int m_width = 0;
    std::vector<RowSignature> m_signatures;
};

class Comparer {
public:
    Comparer(const RowSet& stitched, const RowSet& truth, int tolerance)
        : m_stitched(stitched), m_truth(truth), m_tolerance(tolerance)
    {
        const int64_t w = stitched.width();
        m_bounds = {tolerance * w, tolerance * w, tolerance * w, 0, 0, 0};
        const int64_t weights = w * (w - 1) / 2;
        for (int i = 3; i < 6; ++i)
            m_bounds[size_t(i)] = tolerance * weights;
    }

    bool equal(int s, int t) const
    {
        if (s >= m_stitched.height() || t < 0 || t >= m_truth.height())
            return false;
        const auto& a = m_stitched.signature(s).sums;
        const auto& b = m_truth.signature(t).sums;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::llabs(a[i] - b[i]) > m_bounds[i])
                return false;
        const QRgb* x = m_stitched.line(s);
        const QRgb* y = m_truth.line(t);
        for (int i = 0; i < m_stitched.width(); ++i) {
            if (x[i] == y[i])
                continue;
            if (std::abs(qRed(x[i]) - qRed(y[i])) > m_tolerance || std::abs(qGreen(x[i]) - qGreen(y[i])) > m_tolerance
                || std::abs(qBlue(x[i]) - qBlue(y[i])) > m_tolerance)
                return false;
        }
        return true;
    }

    // How many stitched rows from s equal truth rows from t, one for one, up to `cap`.
    int run(int s, int t, int cap) const
    {
        int n = 0;
        while (n < cap && equal(s + n, t + n))
            ++n;
        return n;
    }

    struct Placement {
        int truthRow = -1;
        int run = 0;
    };

    // The truth row where stitched row s starts the longest run; of equal runs the one nearest
    // to `near`, the upper one of two as near.
    Placement place(int s, int near, int cap) const
    {
        Placement best;
        for (int t = 0; t < m_truth.height(); ++t) {
            if (!equal(s, t))
                continue;
            const int n = run(s, t, cap);
            const bool nearer = best.truthRow < 0 || std::abs(t - near) < std::abs(best.truthRow - near);
            if (n > best.run || (n == best.run && nearer))
                best = {t, n};
        }
        return best;
    }

private:
    const RowSet& m_stitched;
    const RowSet& m_truth;
    int m_tolerance;
    std::array<int64_t, 6> m_bounds{};
};

} // namespace

QString StitchComparison::describe() const
{
    return u"%1 rows matched, %2 misplaced, %3 missing, %4 extra; first at truth row %5"_s.arg(matchedRows)
        .arg(misplacedRows)
        .arg(missingRows)
        .arg(extraRows)
        .arg(firstOffset);
}

StitchComparison compareStitched(const QImage& stitched, const QImage& truth, int columnsFrom, int tolerance)
{
    StitchComparison result;
    if (stitched.isNull())
        return result;
    if (truth.isNull() || columnsFrom < 0 || columnsFrom + stitched.width() > truth.width()) {
        result.misplacedRows = stitched.height();
        return result;
    }
    const RowSet s(stitched, 0, stitched.width());
    const RowSet t(truth, columnsFrom, stitched.width());
    const Comparer compare(s, t, std::max(tolerance, 0));

    std::vector<bool> seen(size_t(t.height()), false);
    int lastPlaced = -1;   // the truth row of the last matched stitched row
    int expected = -1;     // the truth row the next stitched row should be; -1 before the first
    int firstMatched = -1;
    for (int row = 0; row < s.height();) {
        if (expected >= 0 && compare.equal(row, expected)) {
            ++result.matchedRows;
            seen[size_t(expected)] = true;
            lastPlaced = expected++;
            ++row;
            continue;
        }
        // Out of the sequence: where does a run from here belong?
        const int cap = expected < 0 ? s.height() : kRunCap;
        const auto placement = compare.place(row, expected < 0 ? 0 : expected, cap);
        const int needed = std::min(kRunToPlace, s.height() - row);
        if (placement.truthRow < 0 || placement.run < needed) {
            ++result.misplacedRows;
            if (expected >= 0)
                ++expected;  // it stood in for the expected row
            ++row;
            continue;
        }
        if (placement.truthRow <= lastPlaced) {
            // A band repeated: its rows are extra until it reaches new rows.
            int n = 0;
            while (row + n < s.height() && placement.truthRow + n <= lastPlaced
                   && compare.equal(row + n, placement.truthRow + n))
                ++n;
            result.extraRows += n;
            row += n;
            continue;
        }
        if (firstMatched < 0) {
            firstMatched = placement.truthRow;
            result.firstOffset = placement.truthRow;
        }
        expected = placement.truthRow;  // matched on the next pass
    }
    if (firstMatched >= 0)
        for (int r = firstMatched; r <= lastPlaced; ++r)
            result.missingRows += !seen[size_t(r)];
    return result;
}
