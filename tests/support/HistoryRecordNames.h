#pragma once

#include "Services/History/CaptureHistoryStore.h"

#include <QDir>
#include <QStringList>

// The file names of the records the history's table holds, sorted.
inline QStringList sortedRecordNames(CaptureHistoryStore& store)
{
    QStringList names;
    for (const CaptureHistoryRecord& r : store.readRecords().value_or(QList<CaptureHistoryRecord>{}))
        names << r.fileName;
    names.sort();
    return names;
}

// The files in the desktop Trash below `dataHome` (XDG_DATA_HOME), by name.
inline QStringList trashedFileNames(const QString& dataHome)
{
    return QDir(dataHome + QStringLiteral("/Trash/files")).entryList(QDir::Files, QDir::Name);
}
