#include "Platform/Desktop/UrlOpener.h"

#include <QDesktopServices>
#include <QMetaObject>
#include <QProcess>
#include <QStandardPaths>

UrlOpener& UrlOpener::shared()
{
    // Never destroyed: an opener still waiting on the application it ran is left to run on.
    static auto* opener = new DesktopUrlOpener();
    return *opener;
}

void UrlOpener::openAnswering(const QUrl& url, Completion done)
{
    const bool opened = open(url);
    if (done)
        done(opened);
}

DesktopUrlOpener::DesktopUrlOpener(QString program) : m_program(std::move(program)) {}

bool DesktopUrlOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void DesktopUrlOpener::openAnswering(const QUrl& url, Completion done)
{
    const QString program = QStandardPaths::findExecutable(m_program);
    if (program.isEmpty()) {
        const bool opened = open(url);
        if (done)
            QMetaObject::invokeMethod(&m_context, [done, opened] { done(opened); }, Qt::QueuedConnection);
        return;
    }
    auto* process = new QProcess(&m_context);
    process->setProgram(program);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, &m_context, [process, done](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (done)
            done(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, &m_context, [process, done](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;  // the end comes through finished()
        process->deleteLater();
        if (done)
            done(false);
    });
    process->start();
}
