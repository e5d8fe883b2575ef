#include "support/MountedFolder.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <ranges>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QString kFilling = QStringLiteral("filler");

}  // namespace

MountedFolder::MountedFolder(const QString& tmpfsSize)
{
    mount("tmpfs", m_dir.path(), "tmpfs", 0, "size=" + tmpfsSize.toLatin1() + ",mode=0755", QStringLiteral("mount -t tmpfs"));
}

MountedFolder::~MountedFolder()
{
    unmount();
}

void MountedFolder::unmount()
{
    for (const QByteArray& point : std::views::reverse(m_mountPoints))
        ::umount2(point.constData(), MNT_DETACH);
    m_mountPoints.clear();
}

bool MountedFolder::makeReadOnly(const QString& folder)
{
    const QString target = folder.isEmpty() ? m_dir.path() : folder;
    const QByteArray source = QFile::encodeName(target);
    return mount(source.constData(), target, nullptr, MS_BIND, {}, QStringLiteral("mount --bind"))
           && mount(nullptr, target, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, {}, QStringLiteral("mount -o remount,bind,ro"));
}

bool MountedFolder::mount(const char* source, const QString& target, const char* type, unsigned long flags,
                          const QByteArray& options, const QString& what)
{
    const QByteArray point = QFile::encodeName(target);
    m_mounted = ::mount(source, point.constData(), type, flags, options.isEmpty() ? nullptr : options.constData()) == 0;
    if (!m_mounted) {
        m_errno = errno;
        m_error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(m_errno));
    } else if (!(flags & MS_REMOUNT)) {
        m_mountPoints.push_back(point);
    }
    return m_mounted;
}

QString MountedFolder::path(const QString& name) const
{
    return name.isEmpty() ? m_dir.path() : m_dir.filePath(name);
}

bool MountedFolder::fill()
{
    const int fd = ::open(QFile::encodeName(path(kFilling)).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    static const char chunk[64 * 1024] = {};
    int error = 0;
    for (;;) {
        if (::write(fd, chunk, sizeof chunk) < 0) {
            error = errno;
            if (error != EINTR)
                break;
        }
    }
    ::close(fd);
    return error == ENOSPC;
}

void MountedFolder::makeRoom()
{
    QFile::remove(path(kFilling));
}

QStringList MountedFolder::entries() const
{
    QStringList names = QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(kFilling);
    return names;
}
