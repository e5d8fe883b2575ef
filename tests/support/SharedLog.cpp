#include "support/SharedLog.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QDate>
#include <QDir>
#include <QFile>

QStringList sharedLogLines()
{
    DiagnosticLogger& logger = DiagnosticLogger::shared();
    logger.flush();
    QFile f(QDir(logger.logDirectory()).filePath(DiagnosticLogger::logFileName(QDate::currentDate())));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
