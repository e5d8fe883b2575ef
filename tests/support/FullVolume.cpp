#include "support/FullVolume.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

const QString kFilling = QStringLiteral(".filling");

}  // namespace

FullVolume::FullVolume(const QString& size)
{
    const QByteArray options = "size=" + size.toLatin1() + ",mode=0755";
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    if (!m_mounted)
        m_mountError = errno;
}

FullVolume::~FullVolume()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString FullVolume::mountError() const
{
    return QStringLiteral("mount -t tmpfs: ") + QString::fromLocal8Bit(std::strerror(m_mountError));
}

QString FullVolume::path(const QString& name) const
{
    return name.isEmpty() ? m_dir.path() : m_dir.filePath(name);
}

bool FullVolume::fill()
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

void FullVolume::makeRoom()
{
    QFile::remove(path(kFilling));
}

QStringList FullVolume::entries() const
{
    QStringList names = QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(kFilling);
    return names;
}
