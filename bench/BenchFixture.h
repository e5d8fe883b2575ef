#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>

// The desktop screenshot the benches draw on: $DZ_FIXTURE, else
// "shared/fixtures/desktop-1080p.png" in the nearest folder above the program that has it (the
// source tree's "../shared"); empty when there is none.
inline QString benchFixturePath()
{
    const QString forced = qEnvironmentVariable("DZ_FIXTURE");
    if (!forced.isEmpty())
        return forced;
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        const QString candidate = dir.absoluteFilePath(QStringLiteral("shared/fixtures/desktop-1080p.png"));
        if (QFileInfo::exists(candidate))
            return candidate;
    } while (dir.cdUp());
    return {};
}

// Runs a command-line tool to its end; whether it exited normally with status 0.
inline bool runBenchTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
