#pragma once

#include <QString>
#include <QStringList>

// The lines of cloud entries of `level` ("INF", "WRN", "ERR") whose text begins with `text`.
inline QStringList entriesOf(const QStringList& lines, const QString& level, const QString& text)
{
    QStringList found;
    for (const QString& line : lines)
        if (line.contains(u'[' + level + QStringLiteral("][CLOUD]")) && line.contains(QStringLiteral("] ") + text))
            found << line;
    return found;
}
