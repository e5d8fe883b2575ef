#include "support/ScrollTargetWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

ScrollTargetWindow::ScrollTargetWindow(const QString& displayName, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, displayName);
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.remove(u"QT_SCALE_FACTOR"_s);
    m_process.setProcessEnvironment(env);
    m_process.start(programPath(), arguments + QStringList{u"--out"_s, m_folder.filePath(u"truth.png"_s)});
}

ScrollTargetWindow::~ScrollTargetWindow()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString ScrollTargetWindow::programPath()
{
    // A bench names its own build of the program.
    if (const QString forced = qEnvironmentVariable("DZ_SCROLL_TARGET"); !forced.isEmpty())
        return forced;
    return QDir(QCoreApplication::applicationDirPath()).filePath(u"dz_scroll_target"_s);
}

bool ScrollTargetWindow::waitUntilShown(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_process.canReadLine()) {
        if (m_process.state() == QProcess::NotRunning || timer.elapsed() > timeoutMs) {
            m_failure = u"%1 showed nothing (%2): %3"_s.arg(programPath(), m_process.errorString(),
                                                           QString::fromUtf8(m_process.readAllStandardError().right(2000)));
            return false;
        }
        m_process.waitForReadyRead(int(std::max<qint64>(1, std::min<qint64>(200, timeoutMs - timer.elapsed()))));
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    const QStringList f = line.split(u' ');
    if (f.size() != 5 || f[0] != u"viewport") {
        m_failure = u"unexpected line from %1: %2"_s.arg(programPath(), line);
        return false;
    }
    m_viewport = QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
    m_truth = QImage(m_folder.filePath(u"truth.png"_s)).convertToFormat(QImage::Format_RGB32);
    if (m_truth.isNull()) {
        m_failure = u"no truth image from %1"_s.arg(programPath());
        return false;
    }
    return true;
}
