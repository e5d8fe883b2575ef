#pragma once

#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// What a recording is written as ("recording.outputMode").
enum class RecordingOutputMode { video, gif };

inline constexpr std::array kRecordingOutputModes{
    std::pair{RecordingOutputMode::video, QStringView(u"video")},
    std::pair{RecordingOutputMode::gif, QStringView(u"gif")},
};

inline QStringView toRaw(RecordingOutputMode value)
{
    for (const auto& [v, raw] : kRecordingOutputModes)
        if (v == value)
            return raw;
    return {};
}
// Exact, case-sensitive.
inline std::optional<RecordingOutputMode> recordingOutputModeFromRaw(QStringView raw)
{
    for (const auto& [v, r] : kRecordingOutputModes)
        if (r == raw)
            return v;
    return std::nullopt;
}
// Every raw value, in declaration order.
inline QStringList allRecordingOutputModeRaws()
{
    QStringList raws;
    for (const auto& row : kRecordingOutputModes)
        raws.append(row.second.toString());
    return raws;
}
