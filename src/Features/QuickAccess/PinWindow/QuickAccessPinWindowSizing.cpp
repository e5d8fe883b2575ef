#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowSizing.h"

#include <algorithm>

namespace QuickAccessPinWindowSizing {

namespace {
constexpr double kMinimumWidth = 240;
constexpr double kMinimumHeight = 180;
constexpr double kVisibleShare = 0.78;
constexpr double kMaximumWidth = 1440;
constexpr double kMaximumHeight = 920;
constexpr double kScreenInset = 24;
} // namespace

Sizes sizes(const QSizeF& imageSize, const QSizeF& visibleSize)
{
    const double maxWidth = std::min(visibleSize.width() * kVisibleShare, kMaximumWidth);
    const double maxHeight = std::min(visibleSize.height() * kVisibleShare, kMaximumHeight);
    const double w = std::max(imageSize.width(), 1.0);
    const double h = std::max(imageSize.height(), 1.0);
    const double minScale = std::max(kMinimumWidth / w, kMinimumHeight / h);
    const double fit = std::min(maxWidth / w, maxHeight / h);
    const double scale = minScale >= 1 ? std::min(fit, minScale) : std::min(fit, 1.0);
    const QSizeF base(std::min(maxWidth, std::max(kMinimumWidth, w * scale)),
                      std::min(maxHeight, std::max(kMinimumHeight, h * scale)));
    return { base, QSizeF(maxWidth, maxHeight) };
}

Sizes sizes(const QSizeF& imageSize, const DisplayInfo& screen)
{
    return sizes(imageSize, screen.visibleFrame.size());
}

QRectF centeredFrame(const QSizeF& size, const QRectF& visibleFrame)
{
    const QPointF centre = visibleFrame.center();
    return { centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height() };
}

QRectF centeredFrame(const QSizeF& size, const DisplayInfo& screen)
{
    return centeredFrame(size, screen.visibleFrame);
}

QRectF constrainedFrame(const QRectF& frame, const QRectF& visibleFrame)
{
    const QRectF inset = visibleFrame.adjusted(kScreenInset, kScreenInset, -kScreenInset, -kScreenInset);
    const double width = std::min(frame.width(), std::max(inset.width(), 1.0));
    const double height = std::min(frame.height(), std::max(inset.height(), 1.0));
    double x = std::max(frame.x(), inset.x());
    x = std::min(x, inset.x() + inset.width() - width);
    double y = std::max(frame.y(), inset.y());
    y = std::min(y, inset.y() + inset.height() - height);
    return { x, y, width, height };
}

QRectF constrainedFrame(const QRectF& frame, const DisplayInfo& screen)
{
    return constrainedFrame(frame, screen.visibleFrame);
}

} // namespace QuickAccessPinWindowSizing
