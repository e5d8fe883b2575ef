#pragma once

#include "Services/Capture/TempCaptureManager.h"
#include "Services/QuickAccess/QuickAccessItem.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class AnnotateManager;
class CaptureHistoryStore;

// What the running program still shows or holds of the temporary captures: the quick-access
// cards' files, the files of the clipboard entry we wrote last and the images open in annotation
// editors. Empty members hold nothing. GUI thread.
struct TemporaryCaptureUsers {
    std::function<QList<QuickAccessItem>()> cards;
    std::function<bool(const QUrl& file)> clipboardReferences;
    std::function<QStringList()> editorFiles;

    bool uses(const QString& path) const;

    // The process's cards, clipboard and editors.
    static TemporaryCaptureUsers live();
    // The files the editors of `manager` have open.
    static QStringList openEditorFiles(const AnnotateManager& manager);
};

// The launch sweep's sources: the records of `history`, and `users` for the files in use.
TempCaptureSweepSources temporaryCaptureSweepSources(CaptureHistoryStore& history, TemporaryCaptureUsers users);
