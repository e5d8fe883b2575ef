#include "Platform/Desktop/InstanceHomeLock.h"

#include "Platform/Core/DescriptorIo.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A pid line and an address line are far shorter; a longer file is not one a holder wrote.
constexpr off_t kMostBytes = 4096;

// What the file holds, when it is a regular file of this user's within the cap.
std::optional<QByteArray> contents(int descriptor)
{
    struct stat status{};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
        || status.st_size > kMostBytes)
        return std::nullopt;
    return DescriptorIo::readFromStart(descriptor, qsizetype(status.st_size));
}

bool writeAll(int descriptor, const QByteArray& bytes)
{
    if (::ftruncate(descriptor, 0) != 0)
        return false;
    return DescriptorIo::writeFromStart(descriptor, bytes);
}

} // namespace

InstanceHomeLock::InstanceHomeLock(QString path) : m_path(std::move(path)) {}

InstanceHomeLock::~InstanceHomeLock()
{
    release();
}

InstanceHomeLock::Result InstanceHomeLock::acquire(const QString& busAddress)
{
    if (m_descriptor < 0) {
        if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
            return {Outcome::unavailable, {}};
        const int descriptor =
            ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
        if (descriptor < 0)
            return {Outcome::unavailable, {}};
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const bool taken = errno == EWOULDBLOCK;
            Holder holder;
            if (const std::optional<QByteArray> text = contents(descriptor))
                holder = parse(*text).value_or(Holder{});
            ::close(descriptor);
            return taken ? Result{Outcome::heldByAnother, holder} : Result{Outcome::unavailable, {}};
        }
        m_descriptor = descriptor;
    }
    // Written down for a start on another bus; a file that cannot be written still locks.
    writeAll(m_descriptor, QByteArray::number(qint64(::getpid())) + '\n' + busAddress.toUtf8() + '\n');
    return {Outcome::held, {}};
}

void InstanceHomeLock::release()
{
    if (m_descriptor < 0)
        return;
    // Emptied first: a start that meets no lock reads no holder either.
    writeAll(m_descriptor, {});
    ::close(m_descriptor);
    m_descriptor = -1;
}

std::optional<InstanceHomeLock::Holder> InstanceHomeLock::parse(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    // Two lines, each ended.
    if (lines.size() != 3 || !lines[2].isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const qint64 pid = lines[0].toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return std::nullopt;
    for (const char c : lines[1])
        if (c <= ' ' || c >= 0x7f)
            return std::nullopt;
    return Holder{pid, QString::fromLatin1(lines[1])};
}
