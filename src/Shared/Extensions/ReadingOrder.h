#pragma once

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

// Reading order of boxes in lower-left-origin coordinates (y up): higher rows first, left to
// right within a row. The relation is not transitive (rows are judged pairwise, by 0.6 of the
// taller box), so it is sorted with the one natural merge sort below, never with std::sort.
namespace ReadingOrder {

// Whether `a` is read before `b`.
inline bool readsBefore(const QRectF& a, const QRectF& b)
{
    const double midA = a.y() + a.height() / 2, midB = b.y() + b.height() / 2;
    if (std::abs(midA - midB) > 0.6 * std::max(a.height(), b.height()))
        return a.y() + a.height() > b.y() + b.height();
    return a.x() < b.x();
}

namespace detail {

// Inserts [sortedEnd, end) into the sorted range [begin, sortedEnd), never past `begin`.
template <typename T, typename Before>
void insertionSort(std::vector<T>& v, size_t begin, size_t sortedEnd, size_t end, Before before)
{
    for (size_t i = sortedEnd; i < end; ++i)
        for (size_t j = i; j > begin && before(v[j], v[j - 1]); --j)
            std::swap(v[j], v[j - 1]);
}

inline size_t minimumRunLength(size_t n)
{
    if (n < 64)
        return n;
    bool shiftedOutBit = false;
    while (n >= 64) {
        shiftedOutBit |= (n & 1) != 0;
        n >>= 1;
    }
    return n + (shiftedOutBit ? 1 : 0);
}

// Merges the adjacent sorted ranges [low, mid) and [mid, high), stably.
template <typename T, typename Before>
void mergeRuns(std::vector<T>& v, size_t low, size_t mid, size_t high, Before before)
{
    if (mid - low < high - mid) {
        const std::vector<T> left(v.begin() + std::ptrdiff_t(low), v.begin() + std::ptrdiff_t(mid));
        size_t l = 0, r = mid, out = low;
        while (l < left.size() && r < high)
            v[out++] = before(v[r], left[l]) ? v[r++] : left[l++];
        while (l < left.size())
            v[out++] = left[l++];
    } else {
        const std::vector<T> right(v.begin() + std::ptrdiff_t(mid), v.begin() + std::ptrdiff_t(high));
        size_t l = mid, r = right.size(), out = high;
        while (l > low && r > 0) {
            --out;
            if (before(right[r - 1], v[l - 1]))
                v[out] = v[--l];
            else
                v[out] = right[--r];
        }
        while (r > 0)
            v[--out] = right[--r];
    }
}

struct Run {
    size_t start;
    size_t length;
};

template <typename T, typename Before>
void mergeAt(std::vector<T>& v, std::vector<Run>& runs, size_t index, Before before)
{
    Run& lower = runs[index];
    const Run& upper = runs[index + 1];
    mergeRuns(v, lower.start, lower.start + lower.length, upper.start + upper.length, before);
    lower.length += upper.length;
    runs.erase(runs.begin() + std::ptrdiff_t(index) + 1);
}

template <typename T, typename Before>
void mergeTopRuns(std::vector<T>& v, std::vector<Run>& runs, Before before)
{
    while (runs.size() > 1) {
        size_t last = runs.size() - 1;
        const auto len = [&](size_t i) { return runs[i].length; };
        if ((last >= 3 && len(last - 3) <= len(last - 2) + len(last - 1))
            || (last >= 2 && len(last - 2) <= len(last - 1) + len(last))) {
            if (len(last - 2) < len(last))
                --last;
        } else if (len(last - 1) > len(last)) {
            break;
        }
        mergeAt(v, runs, last - 1, before);
    }
}

} // namespace detail

// Stable natural merge sort: descending runs reversed, short runs extended by insertion to the
// minimum run length, runs merged as their lengths require. Defined for any relation, so a
// non-transitive one gives a well-defined order.
template <typename T, typename Before>
void naturalMergeSort(std::vector<T>& v, Before before)
{
    using namespace detail;
    const size_t n = v.size();
    const size_t minRun = minimumRunLength(n);
    if (n <= minRun) {
        insertionSort(v, 0, 1, n, before);
        return;
    }
    std::vector<Run> runs;
    size_t start = 0;
    while (start < n) {
        size_t end = start + 1;
        if (end < n) {
            if (before(v[end], v[start])) {
                ++end;
                while (end < n && before(v[end], v[end - 1]))
                    ++end;
                std::reverse(v.begin() + std::ptrdiff_t(start), v.begin() + std::ptrdiff_t(end));
            } else {
                ++end;
                while (end < n && !before(v[end], v[end - 1]))
                    ++end;
            }
        }
        if (end < n && end - start < minRun) {
            const size_t newEnd = std::min(start + minRun, n);
            insertionSort(v, start, end, newEnd, before);
            end = newEnd;
        }
        runs.push_back({start, end - start});
        mergeTopRuns(v, runs, before);
        start = end;
    }
    while (runs.size() > 1)
        mergeAt(v, runs, runs.size() - 2, before);
}

// Sorts items into reading order by the box `boxOf` gives each.
template <typename T, typename BoxOf>
void sort(std::vector<T>& v, BoxOf boxOf)
{
    naturalMergeSort(v, [&](const T& a, const T& b) { return readsBefore(boxOf(a), boxOf(b)); });
}

} // namespace ReadingOrder
