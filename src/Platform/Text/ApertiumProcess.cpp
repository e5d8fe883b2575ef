#include "Platform/Text/ApertiumProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString ApertiumProcessError::description() const
{
    switch (code) {
    case Code::notStarted: return u"The translator could not be started: %1"_s.arg(detail);
    case Code::timedOut: return u"The translator took too long and was stopped."_s;
    case Code::crashed: return u"The translator stopped unexpectedly."_s;
    case Code::failed: break;
    }
    return detail.isEmpty() ? u"The translator failed."_s : u"The translator failed: %1"_s.arg(detail);
}

const ApertiumProcess& ApertiumProcess::shared()
{
    static const ApertiumProcess instance;
    return instance;
}

bool ApertiumProcess::isInstalled() const
{
    return !QStandardPaths::findExecutable(m_setup.program).isEmpty();
}

QStringList ApertiumProcess::installedModes() const
{
    QStringList modes;
    const QFileInfoList files = QDir(m_setup.modesDirectory).entryInfoList({u"*.mode"_s}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files)
        modes.append(file.completeBaseName());
    return modes;
}

std::expected<QString, ApertiumProcessError> ApertiumProcess::translate(const QString& mode, const QString& text) const
{
    // Only a listed mode reaches the argument list, and never an option-like word.
    if (mode.startsWith(u'-') || !installedModes().contains(mode))
        return std::unexpected(ApertiumProcessError{ApertiumProcessError::Code::notStarted, u"unknown mode %1"_s.arg(mode)});

    QProcess process;
    process.setProgram(m_setup.program);
    process.setArguments({u"-u"_s, u"-f"_s, u"txt"_s, mode});
    // Its own process group, so that a time-out stops the whole pipeline apertium starts.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(int(m_setup.timeLimit.count())))
        return std::unexpected(ApertiumProcessError{ApertiumProcessError::Code::notStarted,
                                                    m_setup.program + u": "_s + process.errorString()});
    process.write(text.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(int(m_setup.timeLimit.count()))) {
        const qint64 pid = process.processId();
        if (pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        process.kill();
        process.waitForFinished(-1);
        return std::unexpected(ApertiumProcessError{ApertiumProcessError::Code::timedOut, {}});
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return std::unexpected(ApertiumProcessError{ApertiumProcessError::Code::crashed, {}});
    if (process.exitCode() != 0) {
        const QString errorOutput = QString::fromUtf8(process.readAllStandardError()).trimmed().left(200);
        return std::unexpected(ApertiumProcessError{ApertiumProcessError::Code::failed,
                                                    u"exit status %1 %2"_s.arg(process.exitCode()).arg(errorOutput).trimmed()});
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
