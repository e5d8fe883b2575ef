#include "Services/Capture/WindowCaptureSelectionPolicy.h"

#include "Platform/WindowList.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array kSystemIdentifiers{
    u"com.apple.dock",
    u"com.apple.controlcenter",
    u"com.apple.notificationcenterui",
    // The shells and panels of Linux desktops (WM_CLASS, lower-cased).
    u"plasmashell",
    u"gnome-shell",
    u"xfce4-panel",
    u"xfce4-notifyd",
    u"mate-panel",
    u"lxpanel",
    u"lxqt-panel",
    u"budgie-panel",
    u"cinnamon",
    u"tint2",
    u"polybar",
};

constexpr std::array kSystemOwnerNameParts{u"dock", u"control center", u"notification center"};

constexpr double kMinimumSide = 32;
constexpr double kMenuBarTolerance = 8;

double maxY(const QRectF& r)
{
    return r.y() + r.height();
}

} // namespace

namespace WindowCaptureSelectionPolicy {

bool isSystemOwned(const std::optional<QString>& bundleIdentifier, const QString& ownerName)
{
    const QString identifier = bundleIdentifier.value_or(QString()).toLower();
    for (QStringView system : kSystemIdentifiers)
        if (identifier == system)
            return true;
    const QString name = ownerName.toLower();
    for (QStringView part : kSystemOwnerNameParts)
        if (name.contains(part))
            return true;
    return false;
}

bool isSystemLayer(int windowLayer)
{
    return windowLayer == WindowLayer::dock || windowLayer == WindowLayer::status || windowLayer == WindowLayer::desktop;
}

std::optional<WindowCaptureTargetKind> targetKind(int windowLayer, const QRectF& frame, const std::optional<QRectF>& visibleFrame,
                                                  double alpha, bool isOwnApplication, bool isSystemOwned)
{
    if (!(alpha > 0))
        return std::nullopt;
    if (windowLayer == WindowLayer::normal)
        return WindowCaptureTargetKind::normal;
    if (frame.width() > kMinimumSide && frame.height() > kMinimumSide && visibleFrame && !isSystemOwned && !isOwnApplication
        && std::abs(maxY(frame) - maxY(*visibleFrame)) <= kMenuBarTolerance)
        return WindowCaptureTargetKind::menuBarPopover;
    return std::nullopt;
}

std::optional<QRectF> displaySnapshotCropRect(const QRectF& frame, const QRectF& displayFrame, int imagePixelWidth,
                                              int imagePixelHeight)
{
    const double displayWidth = displayFrame.width(), displayHeight = displayFrame.height();
    if (!(displayWidth > 0 && displayHeight > 0 && imagePixelWidth > 0 && imagePixelHeight > 0))
        return std::nullopt;
    const QRectF local = frame.translated(-displayFrame.topLeft()).intersected(QRectF(0, 0, displayWidth, displayHeight));
    if (local.isEmpty())
        return std::nullopt;
    const double sx = imagePixelWidth / displayWidth, sy = imagePixelHeight / displayHeight;
    // The point space counts up from the bottom, the pixel space down from the top.
    const QRectF pixels(std::floor(sx * local.x()), std::floor(sy * (displayHeight - maxY(local))), std::ceil(sx * local.width()),
                        std::ceil(sy * local.height()));
    const QRectF clipped = pixels.intersected(QRectF(0, 0, imagePixelWidth, imagePixelHeight));
    if (clipped.isEmpty())
        return std::nullopt;
    const double left = std::floor(clipped.x()), top = std::floor(clipped.y());
    const double right = std::ceil(clipped.x() + clipped.width()), bottom = std::ceil(maxY(clipped));
    return QRectF(left, top, right - left, bottom - top);
}

std::optional<QImage> alphaMaskedMenuBarPopoverImage(const QImage& image, double cornerRadiusInPoints, double scaleFactor)
{
    if (image.width() < 1 || image.height() < 1)
        return std::nullopt;
    QImage masked(image.size(), QImage::Format_ARGB32_Premultiplied);
    if (masked.isNull())
        return std::nullopt;
    masked.fill(Qt::transparent);
    double radius = scaleFactor > 1 ? cornerRadiusInPoints * scaleFactor : cornerRadiusInPoints;
    radius = std::clamp(radius, 0.0, std::min(image.width(), image.height()) / 2.0);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addRoundedRect(QRectF(0, 0, image.width(), image.height()), radius, radius);
    QPainter painter(&masked);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(outline);
    painter.drawImage(QRectF(0, 0, image.width(), image.height()), image);
    painter.end();
    return masked;
}

bool shouldShowRetainedMenuBarPopover(bool isWindowStillOnScreen)
{
    return !isWindowStillOnScreen;
}

} // namespace WindowCaptureSelectionPolicy
