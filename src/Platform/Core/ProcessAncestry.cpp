#include "Platform/Core/ProcessAncestry.h"

#include <QFile>
#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace ProcessAncestry {

namespace {

constexpr int kAncestorLevels = 4;
constexpr std::array kTestRunnerMarkers{u"dz_tests_", u"ctest"};

QByteArray readProcFile(pid_t pid, const char* name)
{
    QFile file(u"/proc/%1/%2"_s.arg(pid).arg(QLatin1StringView(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool hasTestRunnerName(const QString& commandName)
{
    const QString lower = commandName.toLower();
    for (const auto marker : kTestRunnerMarkers)
        if (lower.contains(QStringView(marker)))
            return true;
    return false;
}

} // namespace

std::optional<ProcessRecord> record(pid_t pid)
{
    if (pid <= 0)
        return std::nullopt;
    // "PID (COMM) STATE PPID …": the name may hold spaces and parentheses, so it ends at the last ")".
    const QByteArray stat = readProcFile(pid, "stat");
    const qsizetype open = stat.indexOf('(');
    const qsizetype close = stat.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    if (fields.size() < 2)
        return std::nullopt;
    bool ok = false;
    ProcessRecord result;
    result.parent = static_cast<pid_t>(fields[1].toLongLong(&ok));
    if (!ok)
        return std::nullopt;
    result.commandName = QString::fromUtf8(stat.mid(open + 1, close - open - 1));
    for (const QByteArray& line : readProcFile(pid, "status").split('\n'))
        if (line.startsWith("TracerPid:"))
            result.tracer = static_cast<pid_t>(line.mid(10).trimmed().toLongLong());
    return result;
}

bool isBeingTraced(pid_t pid)
{
    const auto found = record(pid);
    return found && found->tracer > 0;
}

bool isStartedByTestPrograms(pid_t pid)
{
    std::optional<ProcessRecord> current = record(pid);
    if (!current)
        return false;
    if (hasTestRunnerName(current->commandName))
        return true;
    pid_t currentPid = pid;
    for (int level = 0; level < kAncestorLevels; ++level) {
        const pid_t parent = current->parent;
        if (parent <= 1 || parent == currentPid)
            return false;
        current = record(parent);
        if (!current)
            return false;
        if (hasTestRunnerName(current->commandName))
            return true;
        currentPid = parent;
    }
    return false;
}

} // namespace ProcessAncestry
