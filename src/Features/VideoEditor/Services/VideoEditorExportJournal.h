#pragma once

#include "Platform/Core/RunJournal.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

// The hidden partial files of the exports running now, so that the start after a killed run can
// remove what it left beside the user's files. One small entry per run (a RunJournal entry) lists
// the run's partial files while the run lasts. Any thread.
class VideoEditorExportJournal {
public:
    // A run's entry: removed when the object goes.
    using Entry = RunJournal::Entry;

    // No folder: nothing is listed.
    explicit VideoEditorExportJournal(QString folder);
    // "Exports in progress" in the application-support folder.
    static VideoEditorExportJournal& shared();

    // Lists `partialFiles` (absolute paths) until the entry goes; null when the entry could not be
    // written (the run goes on; a kill then leaves its files).
    std::unique_ptr<Entry> begin(const QStringList& partialFiles) const;

    // Removes every file the entries of ended runs list that is still a regular file with a
    // partial export's name (isVideoEditorPartialExportName), then those entries; the number of
    // files removed. Call at start. Blocks on the disk.
    int sweep() const;

private:
    RunJournal m_journal;
};

// Whether `name` is that of an export's hidden partial file: "." and a UUID, or "." + a name +
// "-export-" + a UUID, either followed by an extension.
bool isVideoEditorPartialExportName(QStringView name);
