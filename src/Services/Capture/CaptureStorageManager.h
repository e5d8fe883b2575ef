#pragma once

#include <QFuture>
#include <QString>

#include <optional>

class DiagnosticLogger;

// The temporary captures folder as the history settings show it: where it is ("Captures" in the
// application-support folder, without the fallback of the temporary captures), made on demand,
// the sizes of its files added up in the background, and that total as display text. Keeps no
// cache: every call looks at the disk again. GUI thread, except where said.
class CaptureStorageManager {
public:
    // `applicationSupport`: the program's application-support folder ("…/Vuro Dezavovuru");
    // empty stands for a system without one.
    CaptureStorageManager(QString applicationSupport, DiagnosticLogger& logger);

    static CaptureStorageManager& shared();

    static constexpr QLatin1StringView capturesFolderName{"Captures"};

    // The folder, created by nobody; none without an application-support folder.
    std::optional<QString> capturesDirectoryURL() const;
    // The folder, made with its parents when missing; none (logged) when it cannot be.
    std::optional<QString> ensureCapturesDirectory() const;
    // The bytes of the regular files at any depth below the folder, hidden items left out; 0 for
    // a missing folder. The walk runs on the thread pool; attach a continuation with a context
    // object to get the total back on the GUI thread.
    QFuture<qint64> calculateCacheSize() const;
    // "Empty" for 0, else the count in bytes, KB, MB or GB (powers of 1000, GB the largest).
    static QString formattedSize(qint64 bytes);

private:
    QString m_applicationSupport;
    DiagnosticLogger& m_logger;
};
