#pragma once

#include "Shared/Styles/ColorScheme.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QString>

class QPainter;
class QPalette;
class QRectF;

// The branded look of the floating on-screen chrome (annotation bars, size badges, output
// panels, scrolling-capture and recording panels): fixed sRGB colours, colours of the light and
// dark scheme, the size badge and the floating-panel chrome. Sizes in device-independent pixels.
namespace OvetDadevovizaTheme {

QColor brandBlue();
// The same blue, for painting with QPainter directly (there is no second colour type here).
QColor brandBlueNS();
QColor brandBlueSoft();
QColor recordAccentNS();
QColor danger();
QColor tooltipBackground();
// The system UI font at 12 px with digits of one width (the monospace font where the UI
// font cannot be asked for fixed-width digits).
const QFont& badgeFont();

QColor panelBackground(ColorScheme scheme);
QColor panelBorder(ColorScheme scheme);
QColor icon(ColorScheme scheme);
QColor iconDisabled(ColorScheme scheme);
QColor hoverBackground(ColorScheme scheme);
QColor selectedBackground(ColorScheme scheme);
QColor selectedIcon(ColorScheme scheme);
QColor divider(ColorScheme scheme);
QColor secondaryText(ColorScheme scheme);
// The scheme a widget with this palette is drawn in: dark when its window colour is dark.
ColorScheme colorScheme(const QPalette& palette);

// "W * H", each rounded half away from zero ("1920 * 1080" for 1919.5 by 1080.4). A value that is
// not a number counts as 0; one beyond the 64-bit range is clamped to it.
QString badgeText(double width, double height);

// An Alpha8 mask blurred like a Gaussian of sigma = blurRadius / 2 (three box passes), blurRadius in
// the mask's own pixels: the soft shadows drawn under chrome and cursors. A radius of 0 or less, or not
// a number, leaves the mask as it is.
QImage blurredMask(QImage alphaMask, double blurRadius);

// The chrome of a floating panel. Panels with a shadow need a translucent window with
// shadowMargins() around the panel; without a compositing manager windows cannot be
// translucent, so the panel is drawn without its shadow and fills its window.
struct PanelChrome {
    static constexpr double borderWidth = 1;
    static constexpr double shadowOpacity = 0.18;
    static constexpr double shadowBlurRadius = 10;
    static constexpr double shadowOffsetY = 4;

    double cornerRadius = 0;
    ColorScheme colorScheme = ColorScheme::light;
    bool withShadow = true;

    // The room the shadow needs around the panel's rectangle; none without the shadow.
    QMargins shadowMargins() const;
    // Paints shadow, background and border for the panel occupying `panel` (painter coordinates).
    void paint(QPainter& painter, const QRectF& panel) const;
};

// The chrome with `cornerRadius` in `colorScheme`; the shadow only while windows can be translucent.
PanelChrome ovetPanelChrome(double cornerRadius, ColorScheme colorScheme, bool compositing = true);

} // namespace OvetDadevovizaTheme
