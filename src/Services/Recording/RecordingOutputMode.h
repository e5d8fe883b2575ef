#pragma once

#include "Shared/Extensions/RawValueTable.h"

#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// What a recording is written as (RecordingSettingKeys::outputMode).
enum class RecordingOutputMode { video, gif };

inline constexpr std::array kRecordingOutputModes{
    std::pair{RecordingOutputMode::video, QStringView(u"video")},
    std::pair{RecordingOutputMode::gif, QStringView(u"gif")},
};

inline QStringView toRaw(RecordingOutputMode value)
{
    return RawValueTable::rawOf(kRecordingOutputModes, value);
}
// Exact, case-sensitive.
inline std::optional<RecordingOutputMode> recordingOutputModeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kRecordingOutputModes, raw);
}
// Every raw value, in declaration order.
inline QStringList allRecordingOutputModeRaws()
{
    QStringList raws;
    for (const auto& row : kRecordingOutputModes)
        raws.append(row.second.toString());
    return raws;
}
