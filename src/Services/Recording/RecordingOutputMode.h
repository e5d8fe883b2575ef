#pragma once

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"

#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// What a recording is written as (RecordingSettingKeys::outputMode). A GIF has no sound.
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

// Every mode, in declaration order.
inline constexpr std::array kAllRecordingOutputModes{RecordingOutputMode::video, RecordingOutputMode::gif};

// False for a GIF: it is recorded without any audio, whatever the audio switches say.
constexpr bool recordsAudio(RecordingOutputMode value)
{
    return value == RecordingOutputMode::video;
}
// "MP4" or "GIF", as the record panel's format row shows it.
inline QString displayName(RecordingOutputMode value)
{
    return value == RecordingOutputMode::video ? L10n::OvetRecord::mp4() : L10n::RecordingToolbar::outputGIF();
}
