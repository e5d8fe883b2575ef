#include "Features/VideoEditor/VideoEditorFile.h"

#include "Common/VideoEditor/ExportSizeEstimate.h"

#include "Platform/Desktop/FileManagerReveal.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <numeric>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kUnknown = u"\u2014"_s;

std::error_code lastErrno()
{
    return {errno, std::generic_category()};
}

bool itemExists(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

// rename(2) inside one folder that fails with EEXIST rather than replace an item of the new name:
// RENAME_NOREPLACE, else (a file system without the flag) a hard link and the old name's removal,
// else (no hard links either) a rename after checking that the name is free.
std::error_code renameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return lastErrno();
    if (::link(source.constData(), target.constData()) == 0) {
        if (::unlink(source.constData()) == 0)
            return {};
        const std::error_code error = lastErrno();
        ::unlink(target.constData());
        return error;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK)
        return lastErrno();
    if (itemExists(target))
        return std::make_error_code(std::errc::file_exists);
    if (::rename(source.constData(), target.constData()) != 0)
        return lastErrno();
    return {};
}

// The path extension: the text after the last "." of the file name, none for a name that
// starts with its only dot or ends with a dot.
QString extensionOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1);
}

std::optional<struct statx> statxOf(const QString& path, unsigned mask)
{
    struct statx info {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_NO_AUTOMOUNT, mask, &info) != 0)
        return std::nullopt;
    return info;
}

QDateTime dateOf(const struct statx_timestamp& time)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(time.tv_sec) * 1000 + time.tv_nsec / 1'000'000);
}

} // namespace

QString VideoEditorFileError::domain() const
{
    if (m_kind == Kind::moveFailed)
        return QString::fromLatin1(std::generic_category().name());
    return errorDomain;
}

QString VideoEditorFileError::description() const
{
    switch (m_kind) {
    case Kind::emptyName:
        return L10n::VideoEditor::fileNameEmpty();
    case Kind::nameTaken:
        return L10n::VideoEditor::fileNameTaken();
    case Kind::invalidName:
        return L10n::VideoEditor::fileNameInvalid();
    case Kind::moveFailed:
        return L10n::VideoEditor::fileRenameFailed(m_from, m_to, QString::fromStdString(std::generic_category().message(m_code)));
    }
    return {};
}

VideoEditorFile::VideoEditorFile(Dependencies dependencies, QString sourceURL, QString originalURL, QObject* parent)
    : QObject(parent),
      m_dependencies(std::move(dependencies)),
      m_sourceURL(std::move(sourceURL)),
      m_originalURL(std::move(originalURL))
{
}

void VideoEditorFile::setSourceURL(const QString& value)
{
    m_sourceURL = value;
    emit sourceURLChanged(value);
}

void VideoEditorFile::setOriginalURL(const QString& value)
{
    m_originalURL = value;
    emit originalURLChanged(value);
}

void VideoEditorFile::setIsRenamingFile(bool value)
{
    m_isRenamingFile = value;
    emit isRenamingFileChanged(value);
}

std::expected<void, VideoEditorFileError> VideoEditorFile::renameFile(const QString& name)
{
    const QString oldURL = m_sourceURL;
    const QFileInfo oldInfo(oldURL);
    m_dependencies.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"Renaming file"_s,
                              {{u"from"_s, oldInfo.fileName()}, {u"to"_s, name}});

    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return std::unexpected(VideoEditorFileError::emptyName());
    // Joined to the folder, a "/" would move the file elsewhere and a NUL would cut the path.
    if (trimmed.contains(u'/') || trimmed.contains(QChar(u'\0')))
        return std::unexpected(VideoEditorFileError::invalidName());

    const QString extension = extensionOf(oldURL);
    const QString newName = extension.isEmpty() ? trimmed : trimmed + u'.' + extension;
    const QString newURL = QDir::cleanPath(oldInfo.absolutePath() + u'/' + newName);
    if (newURL == QDir::cleanPath(oldURL))
        return {};
    if (itemExists(QFile::encodeName(newURL)))
        return std::unexpected(VideoEditorFileError::nameTaken());
    if (const std::error_code error = renameWithoutReplacing(oldURL, newURL)) {
        if (error == std::errc::file_exists)
            return std::unexpected(VideoEditorFileError::nameTaken());
        return std::unexpected(VideoEditorFileError::moveFailed(error, oldInfo.fileName(), newName));
    }

    if (m_dependencies.moveMetadataAssociation) {
        const auto moved = m_dependencies.moveMetadataAssociation(oldURL, newURL);
        if (!moved) {
            m_dependencies.logger.logError(DiagnosticLogCategory::editor, moved.error(),
                                           u"Metadata association move failed during rename"_s);
            const QString line = u"[RecordingMetadata] Failed to move metadata association during rename: "_s
                                 + moved.error().description() + u'\n';
            std::fputs(qUtf8Printable(line), stdout);
            std::fflush(stdout);
        }
    }
    if (m_dependencies.filePathMoved)
        m_dependencies.filePathMoved(oldURL, newURL);

    const bool originalFollows = QDir::cleanPath(m_originalURL) == QDir::cleanPath(oldURL);
    setSourceURL(newURL);
    if (originalFollows)
        setOriginalURL(newURL);
    return {};
}

void VideoEditorFile::openInFinder()
{
    m_dependencies.reveal.reveal(m_sourceURL);
}

QString VideoEditorFile::resolutionString(QSizeF naturalSize)
{
    if (!(naturalSize.width() > 0 && naturalSize.height() > 0))
        return kUnknown;
    return u"%1 \u00d7 %2"_s.arg(qint64(naturalSize.width())).arg(qint64(naturalSize.height()));
}

QString VideoEditorFile::aspectRatioString(QSizeF naturalSize)
{
    if (!(naturalSize.width() > 0 && naturalSize.height() > 0))
        return kUnknown;
    const qint64 width = qint64(naturalSize.width());
    const qint64 height = qint64(naturalSize.height());
    const qint64 divisor = std::gcd(width, height);
    if (divisor == 0)
        return kUnknown;  // both sides below one pixel
    return u"%1:%2"_s.arg(width / divisor).arg(height / divisor);
}

std::optional<QDateTime> VideoEditorFile::fileCreationDate() const
{
    const std::optional<struct statx> info = statxOf(m_sourceURL, STATX_BTIME);
    if (!info || !(info->stx_mask & STATX_BTIME))
        return std::nullopt;
    return dateOf(info->stx_btime);
}

std::optional<QDateTime> VideoEditorFile::fileModificationDate() const
{
    const std::optional<struct statx> info = statxOf(m_sourceURL, STATX_MTIME);
    if (!info || !(info->stx_mask & STATX_MTIME))
        return std::nullopt;
    return dateOf(info->stx_mtime);
}

std::optional<qint64> VideoEditorFile::fileSizeBytes() const
{
    return ExportSizeEstimate::sourceFileByteSize(m_sourceURL);
}

QString VideoEditorFile::fileSizeString() const
{
    return ExportSizeEstimate::fileSizeString(fileSizeBytes());
}

QString VideoEditorFile::fileExtension() const
{
    return extensionOf(m_sourceURL);
}

bool VideoEditorFile::isGIF() const
{
    return fileExtension().toLower() == u"gif"_s;
}
