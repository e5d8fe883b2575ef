#include "Services/Migration/LegacyBrandingMigration.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureOutputKind.h"
#include "Shared/Settings/GeneralSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <expected>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kLegacyRecordingPrefix{"Pelcam_Recording_"};
constexpr QLatin1StringView kCurrentRecordingPrefix{"DidoRazozavoru_Recording_"};
constexpr QLatin1StringView kLegacyCapturePrefix{"Pelcam_"};
constexpr QLatin1StringView kCurrentCapturePrefix{"DidoRazozavoru_"};

using Error = LegacyBrandingMigration::Error;
template <class T = void>
using Outcome = std::expected<T, Error>;

QString standardized(const QString& path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

QString quoted(const QString& path) { return u"\u201c"_s + QFileInfo(path).fileName() + u"\u201d"_s; }

Error systemError(int code, const QString& what)
{
    return Error{u"%1: %2"_s.arg(what, QString::fromLocal8Bit(std::strerror(code))), code};
}

// What lies at a path, links not followed.
struct Item {
    bool exists = false;
    bool isDirectory = false;
};

Item itemAt(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, S_ISDIR(info.st_mode)};
}

// Moves `from` to `to` in one step and fails with EEXIST when something is there already.
int moveWithoutReplacing(const QString& fromPath, const QString& toPath)
{
    const QByteArray from = QFile::encodeName(fromPath);
    const QByteArray to = QFile::encodeName(toPath);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS && error != ENOTSUP)
        return error;
    // A file system without the no-replace rename: a hard link never replaces either; a folder
    // is renamed after the check.
    if (!itemAt(fromPath).isDirectory) {
        if (::link(from.constData(), to.constData()) != 0)
            return errno;
        ::unlink(from.constData());
        return 0;
    }
    if (itemAt(toPath).exists)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Moves `from` to `wanted`, or to the first free migration name when `wanted` is taken.
Outcome<> moveToFreeName(const QString& from, const QString& wanted)
{
    QString target = itemAt(wanted).exists ? LegacyBrandingMigration::availableMigrationURL(wanted) : wanted;
    for (;;) {
        const int error = moveWithoutReplacing(from, target);
        if (error == 0)
            return {};
        if (error != EEXIST)
            return std::unexpected(systemError(error, u"%1 could not be moved to %2"_s.arg(quoted(from), quoted(target))));
        // Taken since it was looked at.
        target = LegacyBrandingMigration::availableMigrationURL(wanted);
    }
}

// The direct contents of a folder, hidden items included; the listing's error otherwise.
Outcome<QStringList> contentsOf(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return std::unexpected(systemError(ENOENT, u"The folder %1 could not be read"_s.arg(quoted(folder))));
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    QStringList paths;
    for (const QString& name : names)
        paths.append(dir.filePath(name));
    return paths;
}

Outcome<> relocateDirectory(const QString& source, const QString& destination)
{
    if (!itemAt(source).exists)
        return {};
    if (!itemAt(destination).exists) {
        const int error = moveWithoutReplacing(source, destination);
        if (error == 0)
            return {};
        if (error != EEXIST)
            return std::unexpected(
                systemError(error, u"The folder %1 could not be moved to %2"_s.arg(quoted(source), quoted(destination))));
        // The destination appeared meanwhile: merge into it.
    }
    const Outcome<QStringList> items = contentsOf(source);
    if (!items)
        return std::unexpected(items.error());
    for (const QString& item : *items) {
        const QString target = destination + u'/' + QFileInfo(item).fileName();
        const Item from = itemAt(item);
        const Item to = itemAt(target);
        Outcome<> moved;
        if (from.exists && to.exists && from.isDirectory && to.isDirectory)
            moved = relocateDirectory(item, target);
        else
            moved = moveToFreeName(item, target);
        if (!moved)
            return moved;
    }
    const Outcome<QStringList> left = contentsOf(source);
    if (!left)
        return std::unexpected(left.error());
    if (!left->isEmpty())
        return {};
    if (::rmdir(QFile::encodeName(source).constData()) != 0)
        return std::unexpected(systemError(errno, u"The folder %1 could not be removed"_s.arg(quoted(source))));
    return {};
}

std::optional<QString> currentName(const QString& name)
{
    if (name.startsWith(kLegacyRecordingPrefix))
        return kCurrentRecordingPrefix + name.mid(kLegacyRecordingPrefix.size());
    if (name.startsWith(kLegacyCapturePrefix))
        return kCurrentCapturePrefix + name.mid(kLegacyCapturePrefix.size());
    return std::nullopt;
}

Outcome<bool> migrateLegacyCaptureNames(const QString& folder)
{
    if (!itemAt(folder).exists)
        return false;
    const Outcome<QStringList> items = contentsOf(folder);
    if (!items)
        return std::unexpected(items.error());
    bool renamed = false;
    for (const QString& item : *items) {
        const Item info = itemAt(item);
        if (!info.exists)
            return std::unexpected(systemError(ENOENT, u"%1 could not be read"_s.arg(quoted(item))));
        if (info.isDirectory) {
            const Outcome<bool> inner = migrateLegacyCaptureNames(item);
            if (!inner)
                return inner;
            renamed = renamed || *inner;
            continue;
        }
        const std::optional<QString> name = currentName(QFileInfo(item).fileName());
        if (!name)
            continue;
        if (const Outcome<> moved = moveToFreeName(item, folder + u'/' + *name); !moved)
            return std::unexpected(moved.error());
        renamed = true;
    }
    return renamed;
}

QString systemDesktop()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return desktop.isEmpty() ? QDir::homePath() : desktop;
}

} // namespace

QString LegacyBrandingMigration::availableMigrationURL(const QString& wanted)
{
    const QFileInfo info(wanted);
    const QString parent = info.path();
    const QString name = info.fileName();
    // The extension follows the last dot; a leading dot (".hidden") starts no extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot > 0 ? name.mid(dot + 1) : QString();
    const QString base = dot > 0 ? name.left(dot) : name;
    for (qint64 n = 1;; ++n) {
        QString candidate = parent + u'/' + base + u" (Migrated "_s + QString::number(n) + u')';
        if (!extension.isEmpty())
            candidate += u'.' + extension;
        if (!itemAt(candidate).exists)
            return candidate;
    }
}

bool LegacyBrandingMigration::pathsReferToSameLocation(const QString& a, const QString& b)
{
    const QString left = standardized(a);
    const QString right = standardized(b);
    if (left == right)
        return true;
    if (left.compare(right, Qt::CaseInsensitive) != 0)
        return false;
    struct stat first {}, second {};
    return ::stat(QFile::encodeName(left).constData(), &first) == 0
        && ::stat(QFile::encodeName(right).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

LegacyBrandingMigration::Result LegacyBrandingMigration::run(UserDefaults& defaults,
                                                             const std::optional<QString>& desktopDirectory)
{
    Result result;
    const QString desktop = standardized(desktopDirectory.value_or(systemDesktop()));
    const QString legacyFolder = desktop + u'/' + legacyFolderName;
    const QString currentFolder = desktop + u'/' + currentFolderName;

    // The templates are independent of the folder: they stay rewritten even when a move below fails.
    const struct {
        CaptureOutputKind kind;
        QLatin1StringView legacy;
    } templates[] = {{CaptureOutputKind::dadevoviza, legacyScreenshotTemplate},
                     {CaptureOutputKind::recording, legacyRecordingTemplate}};
    for (const auto& t : templates) {
        const QString key = templatePreferenceKey(t.kind).toString();
        if (defaults.string(key) == QString(t.legacy) && defaults.set(key, defaultTemplate(t.kind).toString()))
            result.didMigrate = true;
    }

    const std::optional<QString> stored = defaults.stored(GeneralSettingKeys::exportLocation);
    if (!stored || stored->isEmpty())
        return result;
    const QString location = standardized(*stored);
    if (pathsReferToSameLocation(location, legacyFolder)) {
        if (const Outcome<> moved = relocateDirectory(legacyFolder, currentFolder); !moved) {
            result.error = moved.error();
            return result;
        }
        defaults.set(GeneralSettingKeys::exportLocation, currentFolder);
        defaults.remove(GeneralSettingKeys::exportLocationBookmark);
        result.didMigrate = true;
    } else if (!pathsReferToSameLocation(location, currentFolder)) {
        // A folder the user chose is never touched.
        return result;
    }
    const Outcome<bool> renamed = migrateLegacyCaptureNames(currentFolder);
    if (!renamed) {
        result.error = renamed.error();
        return result;
    }
    result.didMigrate = result.didMigrate || *renamed;
    return result;
}
