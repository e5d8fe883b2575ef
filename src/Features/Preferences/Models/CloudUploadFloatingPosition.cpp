#include "Features/Preferences/Models/CloudUploadFloatingPosition.h"

#include "Platform/ScreenTopology.h"
#include "Platform/Core/UserDefaults.h"
#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/CloudSettings.h"

QStringView toRaw(CloudUploadFloatingPosition position)
{
    return kCloudUploadFloatingPositions[static_cast<size_t>(position)].raw;
}

std::optional<CloudUploadFloatingPosition> cloudUploadFloatingPositionFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kCloudUploadFloatingPositions, &CloudUploadFloatingPositionInfo::position, raw);
}

QString displayName(CloudUploadFloatingPosition position)
{
    switch (position) {
    case CloudUploadFloatingPosition::top: return L10n::CloudSettings::uploadsWindowPositionTop();
    case CloudUploadFloatingPosition::center: return L10n::CloudSettings::uploadsWindowPositionCenter();
    case CloudUploadFloatingPosition::bottom: return L10n::CloudSettings::uploadsWindowPositionBottom();
    }
    return {};
}

namespace CloudUploadFloatingPositions {

CloudUploadFloatingPosition stored(const UserDefaults& defaults)
{
    return cloudUploadFloatingPositionFromRaw(defaults.get(CloudSettingKeys::uploadsFloatingPosition))
        .value_or(CloudUploadFloatingPosition::center);
}

QPointF calculateOrigin(CloudUploadFloatingPosition position, QSizeF size, const DisplayInfo& display, double padding)
{
    const QRectF& frame = display.visibleFrame;  // y up: y() is the bottom edge
    const double minY = frame.y();
    const double maxY = frame.y() + frame.height();
    const double x = frame.x() + frame.width() / 2 - size.width() / 2;
    switch (position) {
    case CloudUploadFloatingPosition::top: return {x, maxY - size.height() - padding};
    case CloudUploadFloatingPosition::center: return {x, minY + frame.height() / 2 - size.height() / 2};
    case CloudUploadFloatingPosition::bottom: return {x, minY + padding};
    }
    return {x, minY};
}

} // namespace CloudUploadFloatingPositions
