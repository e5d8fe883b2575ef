#pragma once

#include "Shared/Extensions/RawValueTable.h"

#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// What a recording session records: a dragged region or a picked application window.
enum class RecordingCaptureMode { area, application };

inline constexpr std::array kRecordingCaptureModes{
    std::pair{RecordingCaptureMode::area, QStringView(u"area")},
    std::pair{RecordingCaptureMode::application, QStringView(u"application")},
};

inline QStringView toRaw(RecordingCaptureMode value)
{
    return RawValueTable::rawOf(kRecordingCaptureModes, value);
}
// Exact, case-sensitive.
inline std::optional<RecordingCaptureMode> recordingCaptureModeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kRecordingCaptureModes, raw);
}
