#include "Platform/Core/RunJournal.h"

#include "Platform/Core/DescriptorIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The entry's bytes; empty for one over the cap.
QByteArray journalRead(int fd)
{
    const QByteArray bytes = DescriptorIo::readFromStart(fd, RunJournal::maxPayloadBytes + 1);
    return bytes.size() > RunJournal::maxPayloadBytes ? QByteArray() : bytes;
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
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !DescriptorIo::writeFromStart(fd, payload))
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
