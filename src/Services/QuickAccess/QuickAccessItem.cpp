#include "Services/QuickAccess/QuickAccessItem.h"

#include <cmath>

using namespace Qt::StringLiterals;

QuickAccessItem QuickAccessItem::dadevoviza(QString url, QImage thumbnail, QDateTime capturedAt)
{
    QuickAccessItem item;
    item.id = QUuid::createUuid();
    item.url = std::move(url);
    item.thumbnail = std::move(thumbnail);
    item.capturedAt = std::move(capturedAt);
    item.thumbnailVersion = QUuid::createUuid();
    return item;
}

QuickAccessItem QuickAccessItem::video(QString url, QImage thumbnail, double duration, QDateTime capturedAt)
{
    QuickAccessItem item = dadevoviza(std::move(url), std::move(thumbnail), std::move(capturedAt));
    item.itemType = QuickAccessItemType::video;
    item.duration = duration;
    return item;
}

std::optional<QString> QuickAccessItem::formattedDuration() const
{
    if (!duration || !std::isfinite(*duration) || *duration < 0)
        return std::nullopt;
    const auto s = static_cast<long long>(std::trunc(*duration));
    const long long minutes = s % 3600 / 60, seconds = s % 60;
    if (s < 3600)
        return u"%1:%2s"_s.arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
    return u"%1:%2:%3s"_s.arg(s / 3600).arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
}

bool QuickAccessItem::operator==(const QuickAccessItem& other) const
{
    return id == other.id && processingState == other.processingState && thumbnailVersion == other.thumbnailVersion
           && cloudURL == other.cloudURL && isCloudStale == other.isCloudStale && isPinned == other.isPinned
           && isWindowOpen == other.isWindowOpen;
}
