#include "Features/Annotate/Services/HexagonalMosaic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Axial coordinates of the hexagon holding a point (y up), by rounding its cube coordinates.
struct HexGrid {
    double radius;  // centre to corner
    int minQ, minR, columns, rows;

    std::size_t cellAt(double x, double y) const
    {
        const double q = (std::sqrt(3.0) / 3.0 * x - y / 3.0) / radius;
        const double r = (2.0 / 3.0 * y) / radius;
        const double s = -q - r;
        double rq = std::round(q), rr = std::round(r);
        const double rs = std::round(s);
        const double dq = std::abs(rq - q), dr = std::abs(rr - r), ds = std::abs(rs - s);
        if (dq > dr && dq > ds)
            rq = -rr - rs;
        else if (dr > ds)
            rr = -rq - rs;
        const int column = std::clamp(static_cast<int>(rq) - minQ, 0, columns - 1);
        const int row = std::clamp(static_cast<int>(rr) - minR, 0, rows - 1);
        return static_cast<std::size_t>(row) * columns + column;
    }
};

HexGrid gridFor(int width, int height, double cellScale)
{
    HexGrid grid{};
    grid.radius = cellScale / std::sqrt(3.0);
    const double maxR = 2.0 / 3.0 * height / grid.radius;
    const double minQ = -height / 3.0 / grid.radius;
    const double maxQ = std::sqrt(3.0) / 3.0 * width / grid.radius;
    grid.minR = -1;
    grid.rows = static_cast<int>(std::ceil(maxR)) + 3;
    grid.minQ = static_cast<int>(std::floor(minQ)) - 1;
    grid.columns = static_cast<int>(std::ceil(maxQ)) - grid.minQ + 2;
    return grid;
}

} // namespace

bool hexagonalMosaic(const PixelView& source, const PixelView& target, double cellScale)
{
    if (source.type != PixelView::Type::u8c4 || target.type != source.type || target.width != source.width
        || target.height != source.height)
        return false;
    const int width = source.width, height = source.height;
    if (width <= 0 || height <= 0)
        return true;
    const HexGrid grid = gridFor(width, height, std::max(cellScale, 1.0));

    struct Sum {
        std::array<std::uint64_t, 4> channels{};
        std::uint64_t count = 0;
    };
    std::vector<Sum> sums(static_cast<std::size_t>(grid.columns) * grid.rows);
    for (int row = 0; row < height; ++row) {
        const double y = height - row - 0.5;
        const uchar* pixel = source.data + row * source.stride;
        for (int column = 0; column < width; ++column, pixel += 4) {
            Sum& sum = sums[grid.cellAt(column + 0.5, y)];
            for (int c = 0; c < 4; ++c)
                sum.channels[c] += pixel[c];
            ++sum.count;
        }
    }
    std::vector<std::array<uchar, 4>> colours(sums.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        if (sums[i].count == 0)
            continue;
        for (int c = 0; c < 4; ++c)
            colours[i][c] = static_cast<uchar>((sums[i].channels[c] + sums[i].count / 2) / sums[i].count);
    }
    for (int row = 0; row < height; ++row) {
        const double y = height - row - 0.5;
        uchar* pixel = target.data + row * target.stride;
        for (int column = 0; column < width; ++column, pixel += 4) {
            const auto& colour = colours[grid.cellAt(column + 0.5, y)];
            std::copy(colour.begin(), colour.end(), pixel);
        }
    }
    return true;
}
