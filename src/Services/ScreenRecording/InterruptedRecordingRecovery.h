#pragma once

#include <QString>
#include <QStringList>

class DiagnosticLogger;
class MovieFileProbe;
class TempCaptureManager;

// The recordings an earlier run left in their processing folders because it ended without a stop
// (a kill, a crash, a lost display, a power cut). Each file is cut back to its last whole
// fragment, rewritten as a plain file where its volume has room, and moved into the save folder
// under the name it was recorded with, as a stop moves it; the folder goes once nothing of the
// recording is left in it. A folder that a recording of a running copy holds is left alone, and
// so is one without a recording. A file that holds no picture at all (the run ended before the
// first fragment) is removed. Entries have the category recording.
//
// recover() blocks on the files (a rewrite copies the whole file): call it off the GUI thread.
// Any thread; the manager, the logger and the probe must outlive the call.
class InterruptedRecordingRecovery {
public:
    InterruptedRecordingRecovery(const TempCaptureManager& tempCaptures, DiagnosticLogger& logger, const MovieFileProbe& probe)
        : m_tempCaptures(tempCaptures), m_logger(logger), m_probe(probe)
    {
    }

    // Whether a processing folder holds a recording to finish; reads the folders' listings only.
    bool hasInterruptedRecordings() const;
    // The files finished, where they are now: in `saveDirectory`, or in the temporary captures
    // folder where the save folder could not take one.
    QStringList recover(const QString& saveDirectory) const;

private:
    const TempCaptureManager& m_tempCaptures;
    DiagnosticLogger& m_logger;
    const MovieFileProbe& m_probe;
};
