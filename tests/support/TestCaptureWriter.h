#pragma once

#include "Platform/Core/Clock.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/ImageSaver.h"
#include "support/CountingFileAccess.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

// File access whose export folder is the one the test names.
struct ExportFolderAccess : CountingFileAccess {
    QString folder;
    QString resolvedExportDirectoryURL() override { return folder; }
};

// The screenshot writer as the capture engine runs it (screenshot template names), over the export
// folder "export" in a temporary folder (made by the first save), with the clock stopped at
// 2026-01-15 09:30:12, and a stand-in for the after-capture actions that records the files it gets.
struct TestCaptureWriter {
    QTemporaryDir dir;
    ManualClock clock{QDateTime(QDate(2026, 1, 15), QTime(9, 30, 12))};
    QStringList announced;  // the files handed to the after-capture actions, in order
    ExportFolderAccess access;
    ImageSaver saver;

    TestCaptureWriter(DiagnosticLogger& logger, const UserDefaults& defaults)
        : saver(clock, logger, CaptureOutputNaming::imageBaseNameResolver(defaults))
    {
        access.folder = dir.filePath(QStringLiteral("export"));
    }

    QString exported(const QString& name) const { return QDir(access.folder).filePath(name); }
    QStringList announcedFiles() const { return announced; }
    // What a service runs the after-capture actions with.
    std::function<void(const QString&)> afterCapture()
    {
        return [this](const QString& path) { announced << path; };
    }
};
