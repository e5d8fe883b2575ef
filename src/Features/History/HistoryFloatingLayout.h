#pragma once

#include <QRectF>
#include <QSizeF>

class QScreen;
class UserDefaults;

// The two presentations of the floating history panel: the strip of recent captures and the
// browser with filters, search and grid.
enum class HistoryFloatingPresentationMode { compact, expanded };

// The panel's size and corner radius from the size setting, for a mode and a screen: the user's
// scale, lowered so the panel fits the screen's work area with a margin, never below 0.58.
namespace HistoryFloatingLayout {

inline constexpr double minUserScale = 0.8, maxUserScale = 1.4, minEffectiveScale = 0.58;

// HistorySettingKeys::floatingScale when it holds a number, else 1.0; clamped.
double storedScale(const UserDefaults& defaults);
// 0.8 … 1.4; a value that is not a number gives 1.0.
double clampedScale(double scale);
QSizeF basePanelSize(HistoryFloatingPresentationMode mode);
double baseCornerRadius(HistoryFloatingPresentationMode mode);
double screenMargin(HistoryFloatingPresentationMode mode);

// On a screen whose work area (without panels and docks) is `visibleFrame`, in points.
double effectiveScale(double scale, HistoryFloatingPresentationMode mode, const QRectF& visibleFrame);
QSizeF panelSize(double scale, HistoryFloatingPresentationMode mode, const QRectF& visibleFrame);
double cornerRadius(double scale, HistoryFloatingPresentationMode mode, const QRectF& visibleFrame);
// The same on a screen (its available geometry); the base scale without one.
double effectiveScale(double scale, HistoryFloatingPresentationMode mode, const QScreen* screen);
QSizeF panelSize(double scale, HistoryFloatingPresentationMode mode, const QScreen* screen);
double cornerRadius(double scale, HistoryFloatingPresentationMode mode, const QScreen* screen);

}  // namespace HistoryFloatingLayout
