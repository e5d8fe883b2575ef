#pragma once

#include <QMargins>
#include <QRect>

#include <array>

class QWidget;

// Placement of the close, minimise and zoom buttons in a custom title bar, in points. A
// default-constructed value is the standard placement every window uses.
struct TrafficLightConfiguration {
    qreal toolbarGap = 4;
    qreal toolbarTopPadding = 0;
    qreal toolbarItemHeight = 28;
    qreal horizontalOffset = 12;
    qreal buttonSpacing = 8;
};

// Spacing shared by the editor windows, in points. A default-constructed value is the standard.
struct WindowSpacingConfiguration {
    qreal toolbarHeight = 44;
    qreal toolbarHPadding = 16;
    qreal toolbarVPadding = 8;
    qreal toolbarItemSpacing = 8;
    qreal contentHPadding = 16;
    qreal contentTopPadding = 12;
    qreal contentBottomPadding = 12;
    qreal bottomBarHeight = 44;
    qreal bottomBarHPadding = 16;
    qreal bottomBarVPadding = 10;
    qreal bottomBarItemSpacing = 12;
    qreal trafficLightsGap = 12;
    qreal cornerRadius = 24;
};

// Rounds the window's corners: stores `radius` in the window's "cornerRadius" property and
// clips the window to a rounded rectangle of that radius, kept in step with its size. A radius
// of zero or less removes the rounding.
void applyCornerRadius(QWidget* window, qreal radius);

// Object names that custom title bars give their window buttons.
inline constexpr char kWindowCloseButtonName[] = "windowCloseButton";
inline constexpr char kWindowMinimizeButtonName[] = "windowMinimizeButton";
inline constexpr char kWindowZoomButtonName[] = "windowZoomButton";

// Frames of the close, minimise and zoom buttons (in their parent's coordinates) for buttons of
// the given frames: one row, vertically centred in the toolbar band, the first at the offset.
std::array<QRect, 3> trafficLightFrames(const std::array<QRect, 3>& current, const TrafficLightConfiguration& config);

// Moves the window's close, minimise and zoom buttons (found by the names above) to their
// frames. Does nothing unless all three exist.
void layoutTrafficLights(QWidget* window, const TrafficLightConfiguration& config = {});

// Paddings of the window areas, to apply as a layout's contents margins.
QMargins windowToolbarPadding(const WindowSpacingConfiguration& spacing = {});
QMargins windowContentHPadding(const WindowSpacingConfiguration& spacing = {});
QMargins windowBottomBarPadding(const WindowSpacingConfiguration& spacing = {});
// Leading room that keeps toolbar content clear of the window buttons (82 with the defaults).
QMargins windowTrafficLightsInset(const WindowSpacingConfiguration& spacing = {});
