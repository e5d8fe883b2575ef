#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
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

// A small area of text over the desktop screenshot (641 × 460 pixels): the terminal's listing,
// light on dark, the GPL window's title bar and text beside it, the wallpaper between them.
inline QRect benchDesktopTextArea()
{
    return QRect(320, 310, 641, 460);
}

// Runs a command-line tool to its end; whether it exited normally with status 0.
inline bool runBenchTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// What `ffprobe` prints for `entries` of `file` ("format=duration", "stream=codec_type" …), one
// value a line, trimmed; `extra` goes before the file (e.g. "-count_frames"). Empty on failure.
inline QString benchProbe(const QString& file, const QString& entries, const QStringList& extra = {})
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + extra
                                                 + QStringList{QStringLiteral("-show_entries"), entries, QStringLiteral("-of"),
                                                               QStringLiteral("default=noprint_wrappers=1:nokey=1"), file});
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The frames ffprobe decodes from the first video stream of `file`.
inline int benchProbedFrameCount(const QString& file)
{
    return benchProbe(file, QStringLiteral("stream=nb_read_frames"),
                      {QStringLiteral("-count_frames"), QStringLiteral("-select_streams"), QStringLiteral("v:0")})
        .toInt();
}
