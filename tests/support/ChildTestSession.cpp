#include "support/ChildTestSession.h"

#include "support/PrivateXServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>

#include <cstdio>

#include <poll.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

ChildTestSession::ChildTestSession(const PrivateXServer& server, const Options& options)
    : ChildTestSession(server.displayName(), options)
{
}

ChildTestSession::ChildTestSession(const QString& displayName, const Options& options)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, displayName);
    env.insert(QString::fromLatin1(options.variable), options.entries.join(u','));
    for (const auto& [name, value] : options.environment)
        env.insert(name, value);
    env.remove(u"DZ_REQUIRE_SESSION"_s);
    // The child runs its one test whichever shard its parent is.
    env.remove(u"GTEST_TOTAL_SHARDS"_s);
    env.remove(u"GTEST_SHARD_INDEX"_s);
    m_process.setProcessEnvironment(env);
    if (options.forwardStandardError)
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter="_s + options.testFilter});
}

ChildTestSession::~ChildTestSession()
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString ChildTestSession::await(const QString& word, int index, int timeoutMs)
{
    const QString prefix = index < 0 ? word + u' ' : u"%1 %2 "_s.arg(word).arg(index);
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            m_lines << line;
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
        if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning) {
            QString said = u"(nothing; child said: %1"_s.arg(m_lines.join(u" | "));
            const QByteArray errors = m_process.readAllStandardError().right(2000);
            if (!errors.isEmpty())
                said += u" / "_s + QString::fromUtf8(errors);
            return said + u')';
        }
        m_process.waitForReadyRead(200);
    }
}

void ChildTestSession::tell(const QString& line)
{
    m_process.write(line.toUtf8() + '\n');
    m_process.waitForBytesWritten(5000);
}

::testing::AssertionResult ChildTestSession::finishedCleanly()
{
    // No deadline of its own: how soon a child's end (the leak check's scan among it) comes on a
    // busy machine is not what is tested, and one that never ends meets the test's time limit.
    const bool ended = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(-1);
    if (ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0)
        return ::testing::AssertionSuccess();
    while (m_process.canReadLine())
        m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
    const QString how = !ended ? u"could not be waited for"_s
                      : m_process.exitStatus() == QProcess::CrashExit ? u"crashed"_s
                                                                       : u"exited with %1"_s.arg(m_process.exitCode());
    return ::testing::AssertionFailure() << "the child " << how.toStdString() << "; it said: "
                                         << m_lines.mid(std::max<qsizetype>(0, m_lines.size() - 12)).join(u" | ").toStdString();
}

QStringList ChildTestSession::entries(const char* variable)
{
    const QString list = qEnvironmentVariable(variable);
    return list.isEmpty() ? QStringList{} : list.split(u',');
}

void ChildTestSession::say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

bool ChildTestSession::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool ChildTestSession::hear(const QString& line, int timeoutMs)
{
    static QByteArray pending;
    const QByteArray wanted = line.toUtf8();
    return waitFor(
        [&] {
            pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
            while (::poll(&input, 1, 0) == 1 && (input.revents & POLLIN)) {
                char buffer[256];
                const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                pending.append(buffer, got);
            }
            for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
                const QByteArray heard = pending.left(end);
                pending.remove(0, end + 1);
                if (heard == wanted)
                    return true;
            }
            return false;
        },
        timeoutMs);
}
