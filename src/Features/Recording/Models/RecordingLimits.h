#pragma once

#include "Services/Recording/RecordingOutputMode.h"

#include <QString>

#include <cstdint>

// The longest recording per output mode and the clock texts of the recording bar and the result
// preview. Stateless; any thread.
namespace RecordingLimits {
// 3600 for a video, 300 for a GIF.
int maxSeconds(RecordingOutputMode mode);
// "%02d:%02d" of whole minutes and the seconds left; minutes do not roll into hours (3600 is 60:00).
QString clock(std::int64_t seconds);
// The elapsed seconds clamped to 0 … the mode's limit, " / ", the limit: "00:42 / 60:00".
QString barTimeText(std::int64_t elapsedSeconds, RecordingOutputMode mode);
// "%02d:%02d:%02d" of the seconds rounded down; a negative or non-finite value is 0.
QString previewClock(double seconds);
}
