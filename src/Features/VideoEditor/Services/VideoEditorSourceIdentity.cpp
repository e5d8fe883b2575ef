#include "Features/VideoEditor/Services/VideoEditorSourceIdentity.h"

#include <QFile>

#include <sys/stat.h>

std::optional<VideoEditorSourceIdentity> VideoEditorSourceIdentity::of(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return VideoEditorSourceIdentity {
        .device = std::uint64_t(info.st_dev),
        .inode = std::uint64_t(info.st_ino),
        .size = std::int64_t(info.st_size),
        .modifiedNanoseconds = std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
    };
}
