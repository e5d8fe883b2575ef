#pragma once

#include "Services/Recording/RecordingSystemError.h"

#include <QHashFunctions>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// Why a running recording has to end early, and the rules that turn a lower-level error into it.
class RecordingInterruption {
public:
    enum class Kind {
        insufficientStorage,  // the disk receiving the recording is full or over quota
        deviceFailure,        // a capture device or the capture stream failed
        captureFailed,        // the movie writer failed for another reason than a full disk
        stoppedBySystem,      // the system ended the capture on the user's request
    };

    constexpr RecordingInterruption(Kind kind) : m_kind(kind) {}

    constexpr Kind kind() const { return m_kind; }
    // The case name, as logged.
    QStringView name() const;

    // ENOSPC or EDQUOT as an errno or as FFmpeg's AVERROR, here or in any wrapped cause.
    static bool isOutOfSpace(const RecordingSystemError& error);
    // For the error with which the capture stream stops.
    static RecordingInterruption forStreamError(const RecordingSystemError& error);
    // For a movie-writer failure, with or without an error.
    static RecordingInterruption forWriterError(const std::optional<RecordingSystemError>& error);

    constexpr bool operator==(const RecordingInterruption&) const = default;
    friend size_t qHash(RecordingInterruption value, size_t seed = 0) { return qHash(value.m_kind, seed); }

private:
    Kind m_kind;
};

inline constexpr std::array kRecordingInterruptionKinds{
    std::pair{RecordingInterruption::Kind::insufficientStorage, QStringView(u"insufficientStorage")},
    std::pair{RecordingInterruption::Kind::deviceFailure, QStringView(u"deviceFailure")},
    std::pair{RecordingInterruption::Kind::captureFailed, QStringView(u"captureFailed")},
    std::pair{RecordingInterruption::Kind::stoppedBySystem, QStringView(u"stoppedBySystem")},
};
