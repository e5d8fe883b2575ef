#include "Features/Annotate/CombineImagesLayout.h"

#include <algorithm>
#include <cmath>

namespace CombineImagesLayout {

namespace {

constexpr double targetAspectRatio = 1.35;

bool hasPositiveSize(const QSizeF& size)
{
    return size.width() > 0 && size.height() > 0;
}

double aspectScore(double ratio)
{
    return std::abs(std::log(std::max(ratio, 0.0001) / targetAspectRatio));
}

} // namespace

double sanitizedGap(double gap)
{
    return std::isnan(gap) || gap < 0 ? 0.0 : gap;
}

CombineImagesDirection resolveDirection(CombineImagesDirection requested, const QList<CombineImagesLayoutItem>& items,
                                        double gap)
{
    if (requested != CombineImagesDirection::smart)
        return requested;
    if (items.isEmpty() || !hasPositiveSize(items.first().size))
        return CombineImagesDirection::horizontal;

    const double w0 = items.first().size.width();
    const double h0 = items.first().size.height();
    const double totalGap = gap * double(items.size() - 1);
    double rowWidth = totalGap;
    double columnHeight = totalGap;
    for (const CombineImagesLayoutItem& item : items) {
        if (item.size.height() > 0)
            rowWidth += item.size.width() * h0 / item.size.height();
        if (item.size.width() > 0)
            columnHeight += item.size.height() * w0 / item.size.width();
    }
    const double rowScore = aspectScore(rowWidth / h0);
    const double columnScore = aspectScore(w0 / columnHeight);
    return rowScore <= columnScore ? CombineImagesDirection::horizontal : CombineImagesDirection::vertical;
}

CombineImagesLayoutResult layout(const QList<CombineImagesLayoutItem>& items, CombineImagesDirection direction,
                                 double gap)
{
    CombineImagesLayoutResult result;
    if (items.isEmpty() || !hasPositiveSize(items.first().size)) {
        result.direction = direction == CombineImagesDirection::vertical ? CombineImagesDirection::vertical
                                                                         : CombineImagesDirection::horizontal;
        return result;
    }

    result.direction = resolveDirection(direction, items, gap);
    const double spacing = sanitizedGap(gap);
    const double w0 = items.first().size.width();
    const double h0 = items.first().size.height();
    double offset = 0;
    bool hasBounds = false;
    for (const CombineImagesLayoutItem& item : items) {
        if (!hasPositiveSize(item.size))
            continue;
        QRectF rect;
        if (result.direction == CombineImagesDirection::horizontal) {
            rect = QRectF(offset, 0, item.size.width() * h0 / item.size.height(), h0);
            offset += rect.width() + spacing;
        } else {
            rect = QRectF(0, offset, w0, item.size.height() * w0 / item.size.width());
            offset += rect.height() + spacing;
        }
        result.boundsByID[item.id] = rect;
        result.contentBounds = hasBounds ? result.contentBounds.united(rect) : rect;
        hasBounds = true;
    }
    return result;
}

} // namespace CombineImagesLayout
