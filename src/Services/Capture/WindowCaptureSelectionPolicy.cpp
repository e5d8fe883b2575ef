#include "Services/Capture/WindowCaptureSelectionPolicy.h"

#include "Platform/WindowList.h"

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

} // namespace WindowCaptureSelectionPolicy
