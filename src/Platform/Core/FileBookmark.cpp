#include "Platform/Core/FileBookmark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <deque>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace FileBookmark {
namespace {

struct Identity {
    quint64 device = 0;
    quint64 inode = 0;
    // Nanoseconds since the epoch; none where the file system keeps no birth time.
    std::optional<qint64> birth;

    // Device and inode must agree; birth times only where both sides know one.
    bool sameFile(const Identity& other) const
    {
        if (device != other.device || inode != other.inode)
            return false;
        return !birth || !other.birth || *birth == *other.birth;
    }
};

Identity identityOf(const struct statx& st)
{
    Identity identity;
    identity.device = quint64(makedev(st.stx_dev_major, st.stx_dev_minor));
    identity.inode = quint64(st.stx_ino);
    if (st.stx_mask & STATX_BTIME)
        identity.birth = qint64(st.stx_btime.tv_sec) * 1'000'000'000 + st.stx_btime.tv_nsec;
    return identity;
}

// The regular file at `path` (links followed), by statx.
std::expected<Identity, std::error_code> statFile(int directory, const char* path)
{
    struct statx st {};
    if (::statx(directory, path, AT_NO_AUTOMOUNT, STATX_TYPE | STATX_INO | STATX_BTIME, &st) != 0)
        return std::unexpected(std::error_code(errno, std::generic_category()));
    if (!S_ISREG(st.stx_mode))
        return std::unexpected(std::make_error_code(std::errc::invalid_argument));
    return identityOf(st);
}

std::expected<Identity, std::error_code> statFile(const QString& path)
{
    return statFile(AT_FDCWD, QFile::encodeName(path).constData());
}

struct Bookmark {
    Identity identity;
    QString path;
};

std::optional<Bookmark> parse(const QByteArray& data)
{
    const QJsonObject object = QJsonDocument::fromJson(data).object();
    bool deviceOk = false, inodeOk = false;
    Bookmark bookmark;
    bookmark.identity.device = object.value(u"device"_s).toString().toULongLong(&deviceOk);
    bookmark.identity.inode = object.value(u"inode"_s).toString().toULongLong(&inodeOk);
    bookmark.path = object.value(u"path"_s).toString();
    if (!deviceOk || !inodeOk || !bookmark.path.startsWith(u'/'))
        return std::nullopt;
    bool birthOk = false;
    const qint64 birth = object.value(u"birth"_s).toString().toLongLong(&birthOk);
    if (birthOk)
        bookmark.identity.birth = birth;
    return bookmark;
}

// Breadth-first search for a file named `name` with `wanted`'s identity below `root`.
std::optional<QString> search(const QString& root, const QString& name, const Identity& wanted, int maxDepth,
                              int& directoriesLeft, std::set<std::pair<quint64, quint64>>& visited)
{
    const QByteArray wantedName = QFile::encodeName(name);
    std::deque<std::pair<QString, int>> queue{{root, 0}};
    while (!queue.empty() && directoriesLeft > 0) {
        const auto [folder, depth] = queue.front();
        queue.pop_front();
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat self {};
        if (::fstat(fd, &self) != 0 || quint64(self.st_dev) != wanted.device
            || !visited.insert({quint64(self.st_dev), quint64(self.st_ino)}).second) {
            ::close(fd);
            continue;
        }
        --directoriesLeft;
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            continue;
        }
        while (const dirent* entry = ::readdir(dir)) {
            const char* entryName = entry->d_name;
            if (entryName[0] == '.')
                continue;  // ".", ".." and hidden items (the trash among them)
            if (wantedName == entryName && quint64(entry->d_ino) == wanted.inode) {
                const auto found = statFile(::dirfd(dir), entryName);
                if (found && found->sameFile(wanted)) {
                    // The entry lives in the stream's buffer: take its name before closing.
                    QString path = QDir(folder).filePath(QFile::decodeName(entryName));
                    ::closedir(dir);
                    return path;
                }
            }
            if (depth >= maxDepth)
                continue;
            bool isFolder = entry->d_type == DT_DIR;
            if (entry->d_type == DT_UNKNOWN) {
                struct stat st {};
                isFolder = ::fstatat(::dirfd(dir), entryName, &st, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) == 0
                    && S_ISDIR(st.st_mode);
            }
            if (isFolder)
                queue.emplace_back(QDir(folder).filePath(QFile::decodeName(entryName)), depth + 1);
        }
        ::closedir(dir);
    }
    return std::nullopt;
}

}  // namespace

std::expected<QByteArray, std::error_code> create(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto identity = statFile(absolute);
    if (!identity)
        return std::unexpected(identity.error());
    QJsonObject object{
        {u"device"_s, QString::number(identity->device)},
        {u"inode"_s, QString::number(identity->inode)},
        {u"path"_s, QDir::cleanPath(absolute)},
    };
    if (identity->birth)
        object.insert(u"birth"_s, QString::number(*identity->birth));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool refersTo(const QByteArray& bookmark, const QString& path)
{
    const std::optional<Bookmark> parsed = parse(bookmark);
    if (!parsed)
        return false;
    const auto identity = statFile(path);
    return identity && identity->sameFile(parsed->identity);
}

std::optional<QString> resolve(const QByteArray& bookmark, const SearchScope& scope)
{
    const std::optional<Bookmark> parsed = parse(bookmark);
    if (!parsed)
        return std::nullopt;
    if (const auto identity = statFile(parsed->path); identity && identity->sameFile(parsed->identity))
        return parsed->path;
    const QString name = QFileInfo(parsed->path).fileName();
    int directoriesLeft = scope.maxDirectories;
    std::set<std::pair<quint64, quint64>> visited;
    for (const QString& root : scope.roots) {
        const QString folder = QFileInfo(root).canonicalFilePath();
        if (folder.isEmpty())
            continue;
        if (auto found = search(folder, name, parsed->identity, scope.maxDepth, directoriesLeft, visited))
            return found;
    }
    return std::nullopt;
}

}  // namespace FileBookmark
