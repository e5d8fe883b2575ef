#pragma once

#include "Shared/Extensions/RawValueTable.h"

#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// The container of a recording (RecordingSettingKeys::format).
enum class VideoFormat { mov, mp4 };

inline constexpr std::array kVideoFormats{
    std::pair{VideoFormat::mov, QStringView(u"mov")},
    std::pair{VideoFormat::mp4, QStringView(u"mp4")},
};

inline QStringView toRaw(VideoFormat value)
{
    return RawValueTable::rawOf(kVideoFormats, value);
}
// The file-name extension of a recording in this container.
inline QStringView fileExtension(VideoFormat value)
{
    return toRaw(value);
}
// Exact, case-sensitive.
inline std::optional<VideoFormat> videoFormatFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kVideoFormats, raw);
}
// Every raw value, in declaration order.
inline QStringList allVideoFormatRaws()
{
    QStringList raws;
    for (const auto& row : kVideoFormats)
        raws.append(row.second.toString());
    return raws;
}
