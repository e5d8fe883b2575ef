#include "support/TerminalWindow.h"

#include "support/XTestInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// The picture of `area` once it differs from `before` (within `changeMs`) and then holds still
// for 100 ms; `before` when it did not change.
QImage changedImage(const XTestInput& input, const QRect& area, const QImage& before, int changeMs)
{
    QImage last = input.rootImage(area);
    QDeadlineTimer change(changeMs);
    while (last == before && !change.hasExpired()) {
        QThread::msleep(10);
        last = input.rootImage(area);
    }
    if (last == before)
        return last;
    QDeadlineTimer deadline(5000);
    for (int same = 0; same < 5 && !deadline.hasExpired();) {
        QThread::msleep(20);
        QImage now = input.rootImage(area);
        same = now == last ? same + 1 : 0;
        last = std::move(now);
    }
    return last;
}

}  // namespace

TerminalWindow::TerminalWindow(const QString& display, int lines)
    : m_title(u"dz-terminal-%1"_s.arg(QCoreApplication::applicationPid())), m_display(display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display);
    m_process.setProcessEnvironment(environment);
    m_process.setProgram(u"xterm"_s);
    // Bitmap font and colours of its own: black on white whatever the resources say.
    m_process.setArguments({u"-geometry"_s, u"80x24+60+60"_s, u"-fn"_s, u"fixed"_s, u"-fg"_s, u"black"_s, u"-bg"_s, u"white"_s,
                            u"-sl"_s, u"1000"_s, u"+sb"_s, u"-T"_s, m_title, u"-e"_s, u"sh"_s, u"-c"_s,
                            u"i=1; while [ $i -le %1 ]; do echo \"line $i\"; i=$((i+1)); done; printf 'end of lines'; exec sleep 3600"_s.arg(lines)});
    m_process.start();
}

TerminalWindow::~TerminalWindow()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool TerminalWindow::isInstalled()
{
    return !QStandardPaths::findExecutable(u"xterm"_s).isEmpty() && !QStandardPaths::findExecutable(u"xwininfo"_s).isEmpty();
}

bool TerminalWindow::waitUntilShown(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    static const QRegularExpression field(u"(Absolute upper-left X|Absolute upper-left Y|Width|Height|Map State):\\s+(\\S+)"_s);
    while (!deadline.hasExpired()) {
        if (m_process.state() == QProcess::NotRunning) {
            m_failure = u"xterm did not start: %1"_s.arg(m_process.errorString());
            return false;
        }
        QProcess info;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, m_display);
        info.setProcessEnvironment(environment);
        info.start(u"xwininfo"_s, {u"-name"_s, m_title});
        if (info.waitForFinished(5000) && info.exitCode() == 0) {
            const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
            int x = 0, y = 0, width = 0, height = 0;
            bool viewable = false;
            for (auto it = field.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString key = m.captured(1);
                if (key == u"Map State")
                    viewable = m.captured(2) == u"IsViewable";
                else if (key.endsWith(u'X'))
                    x = m.captured(2).toInt();
                else if (key.endsWith(u'Y'))
                    y = m.captured(2).toInt();
                else if (key == u"Width")
                    width = m.captured(2).toInt();
                else
                    height = m.captured(2).toInt();
            }
            if (viewable && width > 4 && height > 4) {
                m_viewport = QRect(x + 2, y + 2, width - 4, height - 4);
                // Printed and painted: the picture holds still.
                QThread::msleep(300);
                return true;
            }
        }
        QThread::msleep(50);
    }
    m_failure = u"the xterm window did not show"_s;
    return false;
}

QList<QImage> TerminalWindow::scrollToTheEnd(XTestInput& input, uint8_t button, const QRect& area)
{
    input.move(m_viewport.center());
    QList<QImage> pictures{input.rootImage(area)};
    for (int click = 0; click < 1000; ++click) {
        input.button(button, true);
        input.button(button, false);
        // A click at the end moves nothing: a second and a half without a change tells it.
        QImage now = changedImage(input, area, pictures.last(), 1500);
        if (now == pictures.last())
            break;
        pictures.push_back(std::move(now));
    }
    return pictures;
}
