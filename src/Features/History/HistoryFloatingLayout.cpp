#include "Features/History/HistoryFloatingLayout.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Settings/HistorySettings.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace HistoryFloatingLayout {

double storedScale(const UserDefaults& defaults)
{
    return clampedScale(defaults.get(HistorySettingKeys::floatingScale));
}

double clampedScale(double scale)
{
    if (!std::isfinite(scale))
        return 1.0;
    return std::min(std::max(scale, minUserScale), maxUserScale);
}

QSizeF basePanelSize(HistoryFloatingPresentationMode mode)
{
    return mode == HistoryFloatingPresentationMode::compact ? QSizeF(920, 316) : QSizeF(1040, 680);
}

double baseCornerRadius(HistoryFloatingPresentationMode mode)
{
    return mode == HistoryFloatingPresentationMode::compact ? 30 : 32;
}

double screenMargin(HistoryFloatingPresentationMode mode)
{
    return mode == HistoryFloatingPresentationMode::compact ? 24 : 42;
}

double effectiveScale(double scale, HistoryFloatingPresentationMode mode, const QRectF& visibleFrame)
{
    const QSizeF base = basePanelSize(mode);
    const double margin = screenMargin(mode);
    const QRectF available = visibleFrame.adjusted(margin, margin, -margin, -margin);
    const double fit = std::min(available.height() / base.height(), available.width() / base.width());
    return std::max(std::min(fit, clampedScale(scale)), minEffectiveScale);
}

QSizeF panelSize(double scale, HistoryFloatingPresentationMode mode, const QRectF& visibleFrame)
{
    return basePanelSize(mode) * effectiveScale(scale, mode, visibleFrame);
}

double cornerRadius(double scale, HistoryFloatingPresentationMode mode, const QRectF& visibleFrame)
{
    return baseCornerRadius(mode) * effectiveScale(scale, mode, visibleFrame);
}

double effectiveScale(double scale, HistoryFloatingPresentationMode mode, const QScreen* screen)
{
    return screen ? effectiveScale(scale, mode, QRectF(screen->availableGeometry())) : clampedScale(scale);
}

QSizeF panelSize(double scale, HistoryFloatingPresentationMode mode, const QScreen* screen)
{
    return basePanelSize(mode) * effectiveScale(scale, mode, screen);
}

double cornerRadius(double scale, HistoryFloatingPresentationMode mode, const QScreen* screen)
{
    return baseCornerRadius(mode) * effectiveScale(scale, mode, screen);
}

}  // namespace HistoryFloatingLayout
