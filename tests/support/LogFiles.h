#pragma once

#include "Platform/Core/AppPaths.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The text of every log file ("vuro_*.txt") in `folder`, oldest day first.
inline QString logFilesText(const QString& folder)
{
    QString text;
    for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("vuro_*.txt")}, QDir::Files, QDir::Name)) {
        QFile f(file.absoluteFilePath());
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll());
    }
    return text;
}

// How often `message` stands in this process's log files, what the logger queued written first.
inline int processLogCount(const QString& message)
{
    DiagnosticLogger::shared().flush();
    return int(logFilesText(AppPaths::shared().logs()).count(message));
}
