#include "Shared/Extensions/WindowExtensions.h"

#include <QEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

#include <cmath>

namespace {

constexpr char kCornerRadiusProperty[] = "cornerRadius";
constexpr char kCornerMaskName[] = "dz-corner-mask";

QRegion roundedRegion(QSize size, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    return QRegion(path.toFillPolygon().toPolygon());
}

// Keeps the window's mask a rounded rectangle of its current size.
class CornerMask final : public QObject {
public:
    explicit CornerMask(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1StringView(kCornerMaskName));
        window->installEventFilter(this);
    }
    void setRadius(qreal radius)
    {
        m_radius = radius;
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Resize)
            apply();
        return false;
    }

private:
    void apply() { m_window->setMask(roundedRegion(m_window->size(), m_radius)); }

    QWidget* m_window;
    qreal m_radius = 0;
};

int rounded(qreal v)
{
    return static_cast<int>(std::lround(v));
}

}  // namespace

void applyCornerRadius(QWidget* window, qreal radius)
{
    if (!window)
        return;
    window->setProperty(kCornerRadiusProperty, radius);
    auto* mask = static_cast<CornerMask*>(window->findChild<QObject*>(QLatin1StringView(kCornerMaskName), Qt::FindDirectChildrenOnly));
    if (radius <= 0) {
        delete mask;
        window->clearMask();
        return;
    }
    if (!mask)
        mask = new CornerMask(window);
    mask->setRadius(radius);
}

std::array<QRect, 3> trafficLightFrames(const std::array<QRect, 3>& current, const TrafficLightConfiguration& config)
{
    const auto& [close, minimize, zoom] = current;
    const int y = rounded(config.toolbarTopPadding - config.toolbarGap + (config.toolbarItemHeight - close.height()) / 2);
    QRect c(rounded(config.horizontalOffset), y, close.width(), close.height());
    QRect m(c.x() + c.width() + rounded(config.buttonSpacing), y, minimize.width(), minimize.height());
    QRect z(m.x() + m.width() + rounded(config.buttonSpacing), y, zoom.width(), zoom.height());
    return {c, m, z};
}

void layoutTrafficLights(QWidget* window, const TrafficLightConfiguration& config)
{
    if (!window)
        return;
    QWidget* close = window->findChild<QWidget*>(QLatin1StringView(kWindowCloseButtonName));
    QWidget* minimize = window->findChild<QWidget*>(QLatin1StringView(kWindowMinimizeButtonName));
    QWidget* zoom = window->findChild<QWidget*>(QLatin1StringView(kWindowZoomButtonName));
    if (!close || !minimize || !zoom)
        return;
    const auto frames = trafficLightFrames({close->geometry(), minimize->geometry(), zoom->geometry()}, config);
    close->setGeometry(frames[0]);
    minimize->setGeometry(frames[1]);
    zoom->setGeometry(frames[2]);
}

QMargins windowToolbarPadding(const WindowSpacingConfiguration& s)
{
    const int h = rounded(s.toolbarHPadding), v = rounded(s.toolbarVPadding);
    return {h, v, h, v};
}

QMargins windowContentHPadding(const WindowSpacingConfiguration& s)
{
    const int h = rounded(s.contentHPadding);
    return {h, 0, h, 0};
}

QMargins windowBottomBarPadding(const WindowSpacingConfiguration& s)
{
    const int h = rounded(s.bottomBarHPadding), v = rounded(s.bottomBarVPadding);
    return {h, v, h, v};
}

QMargins windowTrafficLightsInset(const WindowSpacingConfiguration& s)
{
    // The three buttons are 14 points wide each: 42 with two spacings between them.
    const TrafficLightConfiguration lights;
    return {rounded(s.trafficLightsGap + lights.horizontalOffset + 42 + 2 * lights.buttonSpacing), 0, 0, 0};
}
