#include "support/TestLogger.h"

#include "Platform/Core/Clock.h"

#include <QDir>
#include <QFile>

TestLogger::TestLogger() : m_logger(m_dir.filePath(QStringLiteral("logs")), m_defaults, Clock::system(), m_sentinel) {}

QStringList TestLogger::lines()
{
    m_logger.flush();
    QStringList lines;
    // One file a day: a test running over midnight still sees all of its lines.
    const QDir folder(m_logger.logDirectory());
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile f(folder.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    return lines;
}
