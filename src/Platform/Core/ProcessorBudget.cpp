#include "Platform/Core/ProcessorBudget.h"

#include "Platform/Core/RegularFileReader.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <sched.h>

#include <algorithm>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// /proc/self/cgroup and cpu.max are a line each; anything larger is not what we read.
constexpr qint64 kCgroupFileCap = 64 * 1024;

int affinityProcessorCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

// The tightest quota of the process's cgroup v2 and those above it.
std::optional<int> cgroupQuotaProcessorCount()
{
    const auto membership = readRegularFile(u"/proc/self/cgroup"_s, kCgroupFileCap);
    if (!membership)
        return std::nullopt;
    QByteArray path;
    for (const QByteArray& line : membership->split('\n'))
        if (line.startsWith("0::/"))
            path = line.mid(3);
    if (path.isEmpty() || path.contains("/../"))
        return std::nullopt;
    std::optional<int> tightest;
    for (;;) {
        const QByteArray folder = path == "/" ? QByteArray() : path;
        if (const auto text = readRegularFile(QString::fromUtf8("/sys/fs/cgroup" + folder + "/cpu.max"), kCgroupFileCap))
            if (const auto quota = cgroupQuotaProcessors(*text); quota && (!tightest || *quota < *tightest))
                tightest = quota;
        if (folder.isEmpty())
            break;
        path.truncate(std::max<qsizetype>(1, path.lastIndexOf('/')));
    }
    return tightest;
}

}  // namespace

std::optional<int> cgroupQuotaProcessors(QByteArrayView cpuMax)
{
    const QList<QByteArray> fields = cpuMax.toByteArray().trimmed().split(' ');
    if (fields.size() != 2 || fields[0] == "max")
        return std::nullopt;
    bool quotaRead = false;
    bool periodRead = false;
    const qint64 quota = fields[0].toLongLong(&quotaRead);
    const qint64 period = fields[1].toLongLong(&periodRead);
    if (!quotaRead || !periodRead || quota <= 0 || period <= 0)
        return std::nullopt;
    return int(std::clamp<qint64>((quota + period - 1) / period, 1, 1 << 16));
}

int usableProcessorCount()
{
    const int affinity = affinityProcessorCount();
    const auto quota = cgroupQuotaProcessorCount();
    return quota ? std::min(affinity, *quota) : affinity;
}
