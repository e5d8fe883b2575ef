#pragma once

#include "Services/Capture/RecordingState.h"

#include <QObject>
#include <QString>

#include <cstdint>

// The recording engine. This version records nothing yet, so it stays idle: what it answers is
// the state of an engine with no recording. GUI thread only.
class ScreenRecordingManager : public QObject {
    Q_OBJECT
public:
    explicit ScreenRecordingManager(QObject* parent = nullptr);

    static ScreenRecordingManager& shared();

    RecordingState state() const { return m_state; }
    // Recorded seconds, paused time excluded.
    int elapsedSeconds() const { return m_elapsedSeconds; }
    // `elapsedSeconds` as "mm:ss", minutes not wrapped at 60.
    QString formattedDuration() const;

    // Recording pauses, paused resumes; nothing in other states.
    void togglePause();
    // Hides one of our windows from a running recording; ignored while idle.
    void addRuntimeExcludedWindow(uint32_t windowID);
    void removeRuntimeExcludedWindow(uint32_t windowID);

signals:
    void stateChanged(RecordingState state);

private:
    RecordingState m_state = RecordingState::idle;
    int m_elapsedSeconds = 0;
};
