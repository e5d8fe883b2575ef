#pragma once

#include <QFile>
#include <QString>

// Writes an executable at `program` that stands in for xdg-open: it writes its argument to
// "<program>.argument" and exits with `status` (xdg-open's 3 or 4: nothing opened the URL).
inline bool writeStandInOpener(const QString& program, int status)
{
    QFile script(program);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.argument\"\nexit %1\n").arg(status).toUtf8());
    script.close();
    return script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
