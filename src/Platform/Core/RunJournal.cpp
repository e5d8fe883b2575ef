#include "Platform/Core/RunJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool journalWriteAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

// The entry's bytes; empty for one over the cap.
QByteArray journalRead(int fd)
{
    QByteArray bytes(RunJournal::maxPayloadBytes + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t count = ::pread(fd, bytes.data() + total, size_t(bytes.size() - total), total);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        total += count;
    }
    bytes.truncate(total);
    return total > RunJournal::maxPayloadBytes ? QByteArray() : bytes;
}

} // namespace

RunJournal::Entry::~Entry()
{
    if (!m_left)
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_descriptor);
}

RunJournal::RunJournal(QString folder) : m_folder(std::move(folder)) {}

std::unique_ptr<RunJournal::Entry> RunJournal::begin(const QByteArray& payload) const
{
    if (m_folder.isEmpty() || payload.size() > maxPayloadBytes || !QDir().mkpath(m_folder))
        return nullptr;
    const QString path = QDir(m_folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".json"_s);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return nullptr;
    auto entry = std::make_unique<Entry>(path, fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !journalWriteAll(fd, payload))
        return nullptr;
    return entry;
}

QList<QByteArray> RunJournal::takeEnded() const
{
    QList<QByteArray> payloads;
    if (m_folder.isEmpty())
        return payloads;
    const QDir folder(m_folder);
    QFileInfoList entries = folder.entryInfoList({u"*.json"_s}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    std::ranges::sort(entries, [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo& info : entries) {
        const QByteArray native = QFile::encodeName(info.absoluteFilePath());
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {  // a running run's
            ::close(fd);
            continue;
        }
        const QByteArray payload = journalRead(fd);
        ::unlink(native.constData());
        ::close(fd);
        if (!payload.isEmpty())
            payloads.append(payload);
    }
    return payloads;
}
