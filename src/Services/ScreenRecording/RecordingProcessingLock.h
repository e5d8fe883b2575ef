#pragma once

#include <QString>

#include <optional>

// A lock on a recording's processing folder (flock(2) on the folder itself). A recording holds it
// shared from its preparation to its clean-up; the start-up recovery takes it exclusively and
// leaves a folder it cannot take alone: a recording of another running copy still writes there.
// The kernel lets go of it when the process ends, however it ends. Not inherited by children.
class RecordingProcessingLock {
public:
    enum class Mode { shared, exclusive };

    // None when the folder cannot be opened or another holder keeps the lock from being taken.
    static std::optional<RecordingProcessingLock> take(const QString& folder, Mode mode);

    RecordingProcessingLock(RecordingProcessingLock&& other) noexcept;
    RecordingProcessingLock& operator=(RecordingProcessingLock&& other) noexcept;
    RecordingProcessingLock(const RecordingProcessingLock&) = delete;
    RecordingProcessingLock& operator=(const RecordingProcessingLock&) = delete;
    ~RecordingProcessingLock();

private:
    explicit RecordingProcessingLock(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor = -1;
};
