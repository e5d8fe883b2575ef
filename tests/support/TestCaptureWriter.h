#pragma once

#include "Platform/Clock.h"
#include "Services/Capture/CaptureCompletionPublisher.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/ImageSaver.h"
#include "support/CountingFileAccess.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

// File access whose export folder is the one the test names.
struct ExportFolderAccess : CountingFileAccess {
    QString folder;
    QString resolvedExportDirectoryURL() override { return folder; }
};

// The screenshot writer as the capture engine runs it (screenshot template names, the
// capture-completed event), over the export folder "export" in a temporary folder (made by the
// first save), with the clock stopped at 2026-01-15 09:30:12 and the announced files recorded.
struct TestCaptureWriter {
    QTemporaryDir dir;
    ManualClock clock{QDateTime(QDate(2026, 1, 15), QTime(9, 30, 12))};
    CaptureCompletionPublisher published;
    QSignalSpy announced{&published, &CaptureCompletionPublisher::captureCompleted};
    ExportFolderAccess access;
    ImageSaver saver;

    TestCaptureWriter(DiagnosticLogger& logger, const UserDefaults& defaults)
        : saver(published, clock, logger, CaptureOutputNaming::imageBaseNameResolver(defaults))
    {
        access.folder = dir.filePath(QStringLiteral("export"));
    }

    QString exported(const QString& name) const { return QDir(access.folder).filePath(name); }
    QStringList announcedFiles() const
    {
        QStringList files;
        for (const QList<QVariant>& arguments : announced)
            files << arguments.first().toString();
        return files;
    }
};
