#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"

#include <algorithm>
#include <array>
#include <cmath>

QuickAccessPinWindowState::QuickAccessPinWindowState(QUuid id, QString url, QImage image, QImage thumbnail,
                                                     QSizeF baseSize, QSizeF maxSize, QObject* parent)
    : QObject(parent)
    , m_id(id)
    , m_url(std::move(url))
    , m_image(std::move(image))
    , m_thumbnail(std::move(thumbnail))
    , m_baseSize(baseSize)
    , m_maxSize(maxSize)
{
}

bool QuickAccessPinWindowState::hasPositiveBase() const
{
    return m_baseSize.width() > 0 && m_baseSize.height() > 0;
}

QSizeF QuickAccessPinWindowState::displaySize() const
{
    return { m_baseSize.width() * m_zoomFactor, m_baseSize.height() * m_zoomFactor };
}

int QuickAccessPinWindowState::zoomPercent() const
{
    return static_cast<int>(std::round(m_zoomFactor * 100));
}

bool QuickAccessPinWindowState::isAtFittedSize() const
{
    return std::round(m_zoomFactor * 100) == 100;
}

double QuickAccessPinWindowState::maximumZoomFactor() const
{
    if (!hasPositiveBase())
        return 1.0;
    const double factor = std::min({ 2.0, m_maxSize.width() / m_baseSize.width(), m_maxSize.height() / m_baseSize.height() });
    return std::max(factor, 1.0);
}

double QuickAccessPinWindowState::minimumZoomFactor() const
{
    if (!hasPositiveBase())
        return 1.0;
    const double factor = std::max({ 240 / m_baseSize.width(), 180 / m_baseSize.height(), absoluteMinimumZoomFactor });
    return std::min(factor, maximumZoomFactor());
}

std::vector<int> QuickAccessPinWindowState::zoomMenuPercents() const
{
    static constexpr std::array kCandidates { 50, 75, 100, 125, 150, 200 };
    const double minimum = minimumZoomFactor();
    const double maximum = maximumZoomFactor();
    std::vector<int> percents;
    for (int percent : kCandidates) {
        const double factor = percent / 100.0;
        if (factor >= minimum - 0.001 && factor <= maximum + 0.001)
            percents.push_back(percent);
    }
    const int current = zoomPercent();
    if (std::ranges::find(percents, current) == percents.end()) {
        percents.push_back(current);
        std::ranges::sort(percents);
    }
    return percents;
}

void QuickAccessPinWindowState::setLocked(bool locked)
{
    m_isLocked = locked;
    emit changed();
}

void QuickAccessPinWindowState::setMouseInside(bool inside)
{
    m_isMouseInside = inside;
    emit changed();
}

double QuickAccessPinWindowState::clampedZoomFactor(double factor) const
{
    return std::min(std::max(factor, minimumZoomFactor()), maximumZoomFactor());
}

QSizeF QuickAccessPinWindowState::setZoomFactor(double factor)
{
    m_zoomFactor = clampedZoomFactor(factor);
    emit changed();
    return displaySize();
}

QSizeF QuickAccessPinWindowState::setZoomPercent(int percent)
{
    return setZoomFactor(percent / 100.0);
}

QSizeF QuickAccessPinWindowState::resetZoom()
{
    return setZoomFactor(1.0);
}

QSizeF QuickAccessPinWindowState::update(QString url, QImage image, QImage thumbnail, QSizeF baseSize, QSizeF maxSize)
{
    m_url = std::move(url);
    emit changed();
    m_image = std::move(image);
    emit changed();
    m_thumbnail = std::move(thumbnail);
    emit changed();
    return updateSizing(baseSize, maxSize);
}

QSizeF QuickAccessPinWindowState::updateSizing(QSizeF baseSize, QSizeF maxSize)
{
    m_baseSize = baseSize;
    m_maxSize = maxSize;
    return setZoomFactor(m_zoomFactor);
}

void QuickAccessPinWindowState::updateZoomFactor(double factor)
{
    setZoomFactor(factor);
}
