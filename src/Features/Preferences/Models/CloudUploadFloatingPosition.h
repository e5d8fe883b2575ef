#pragma once

#include "Services/Cloud/CloudSettings.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

struct DisplayInfo;
class UserDefaults;

// Where the floating cloud uploads window opens on the active display, centred horizontally.
// Stored as its raw value under CloudSettingKeys::uploadsFloatingPosition.
enum class CloudUploadFloatingPosition { top, center, bottom };

struct CloudUploadFloatingPositionInfo {
    CloudUploadFloatingPosition position;
    QStringView raw;
};
// In declaration order, the order of the settings picker.
inline constexpr std::array kCloudUploadFloatingPositions{
    CloudUploadFloatingPositionInfo{CloudUploadFloatingPosition::top, u"top"},
    CloudUploadFloatingPositionInfo{CloudUploadFloatingPosition::center, u"center"},
    CloudUploadFloatingPositionInfo{CloudUploadFloatingPosition::bottom, u"bottom"},
};

inline constexpr QStringView kCloudUploadFloatingPositionKey = CloudSettingKeys::uploadsFloatingPosition.key;

QStringView toRaw(CloudUploadFloatingPosition position);
// Exact, case-sensitive.
std::optional<CloudUploadFloatingPosition> cloudUploadFloatingPositionFromRaw(QStringView raw);
// The localized name shown in the settings.
QString displayName(CloudUploadFloatingPosition position);

namespace CloudUploadFloatingPositions {

// The stored position; center when absent, not a text, or not a raw value.
CloudUploadFloatingPosition stored(const UserDefaults& defaults);

// The bottom-left origin, in bottom-left global points, of a window of `size` placed at
// `position` in the display's visible frame: centred horizontally; `padding` below the top edge,
// centred vertically (no padding), or `padding` above the bottom edge. Not clamped to the frame.
QPointF calculateOrigin(CloudUploadFloatingPosition position, QSizeF size, const DisplayInfo& display, double padding);

} // namespace CloudUploadFloatingPositions
