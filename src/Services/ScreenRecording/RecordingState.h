#pragma once

#include <QStringView>

#include <array>
#include <optional>

// The recording engine's state.
enum class RecordingState { idle, preparing, recording, paused, stopping };

struct RecordingStateInfo {
    RecordingState state;
    QStringView raw;  // the case name, as logged
};

inline constexpr std::array kRecordingStates{
    RecordingStateInfo{RecordingState::idle, u"idle"},
    RecordingStateInfo{RecordingState::preparing, u"preparing"},
    RecordingStateInfo{RecordingState::recording, u"recording"},
    RecordingStateInfo{RecordingState::paused, u"paused"},
    RecordingStateInfo{RecordingState::stopping, u"stopping"},
};

constexpr QStringView toRaw(RecordingState state)
{
    return kRecordingStates[static_cast<std::size_t>(state)].raw;
}

// Whether pause, resume and stop apply.
constexpr bool isPauseResumeEligible(RecordingState state)
{
    return state == RecordingState::recording || state == RecordingState::paused;
}

// Exact, case-sensitive.
std::optional<RecordingState> recordingStateFromRaw(QStringView raw);
