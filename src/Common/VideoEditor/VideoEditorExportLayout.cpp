#include "Common/VideoEditor/VideoEditorExportLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Largest length handled exactly; longer (and non-finite) lengths are held at it so that the
// integer arithmetic below stays defined.
constexpr double kMaxLength = 9007199254740992.0; // 2^53

double evenDimension(double length)
{
    if (!std::isfinite(length))
        return 2;
    const double rounded = std::min(std::round(length), kMaxLength);
    if (rounded < 3)
        return 2;
    return double(std::int64_t(rounded) & ~std::int64_t(1));
}

std::int64_t gcd(std::int64_t a, std::int64_t b)
{
    a = std::llabs(a);
    b = std::llabs(b);
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return std::max<std::int64_t>(a, 1);
}

} // namespace

namespace VideoEditorExportLayout {

QSizeF evenSize(QSizeF size)
{
    return {evenDimension(size.width()), evenDimension(size.height())};
}

std::optional<QString> aspectRatioString(QSizeF size)
{
    const double w = std::round(size.width());
    const double h = std::round(size.height());
    if (!(w > 0) || !(h > 0) || w > kMaxLength || h > kMaxLength)
        return std::nullopt;
    const auto width = std::int64_t(w);
    const auto height = std::int64_t(h);
    const std::int64_t divisor = gcd(width, height);
    return QStringLiteral("%1:%2").arg(width / divisor).arg(height / divisor);
}

QSizeF paddedCanvasSize(QSizeF pictureSize, bool hasBackground, double padding)
{
    if (!hasBackground || !(padding > 0))
        return pictureSize;
    return pictureSize.grownBy({padding, padding, padding, padding});
}

QSizeF encodedSize(QSizeF renderedSize)
{
    const auto side = [](double length) {
        if (!std::isfinite(length) || !(length > 0) || length > kMaxLength)
            return length;
        const auto whole = std::int64_t(std::llround(length));
        return double(whole + (whole & 1));
    };
    return {side(renderedSize.width()), side(renderedSize.height())};
}

QSizeF aspectRatioCanvasSize(QSizeF sourceSize, QSizeF aspectRatio)
{
    if (!(sourceSize.width() > 0) || !(sourceSize.height() > 0) || !(aspectRatio.width() > 0) || !(aspectRatio.height() > 0))
        return {0, 0};
    const double unit = std::min(sourceSize.width(), sourceSize.height()) / std::min(aspectRatio.width(), aspectRatio.height());
    return evenSize({aspectRatio.width() * unit, aspectRatio.height() * unit});
}

QRectF aspectFitRect(QSizeF sourceSize, QSizeF containerSize)
{
    if (!(sourceSize.width() > 0) || !(sourceSize.height() > 0) || !(containerSize.width() > 0) || !(containerSize.height() > 0))
        return {QPointF(0, 0), containerSize};
    const double k = std::min(containerSize.height() / sourceSize.height(), containerSize.width() / sourceSize.width());
    const QSizeF fitted(sourceSize.width() * k, sourceSize.height() * k);
    return {QPointF((containerSize.width() - fitted.width()) * 0.5, (containerSize.height() - fitted.height()) * 0.5), fitted};
}

} // namespace VideoEditorExportLayout
