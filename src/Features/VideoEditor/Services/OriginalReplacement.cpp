#include "Features/VideoEditor/Services/OriginalReplacement.h"

#include "Platform/Core/FileNameLimit.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Shared/Extensions/PermissionError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

OriginalReplacementPaths originalReplacementPaths(const QString& originalPath, QStringView fileExtension)
{
    const QFileInfo original(originalPath);
    const QDir folder(original.absolutePath());
    QString temporaryName = u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!fileExtension.isEmpty())
        temporaryName += u'.' + fileExtension.toString().toLower();
    return {
        .target = folder.filePath(original.fileName()),
        .temporary = folder.filePath(temporaryName),
        .backup = FileNameLimit::fittedPath(folder.absolutePath(), u".", original.fileName(), u".backup"),
    };
}

namespace {

// A progress line of the replacement on standard output, as the export's own.
void printReplacementLine(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

} // namespace

bool PosixReplacementFileSystem::exists(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

std::optional<qint64> PosixReplacementFileSystem::fileSize(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return qint64(status.st_size);
}

std::error_code PosixReplacementFileSystem::rename(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return lastError();
    return {};
}

std::error_code PosixReplacementFileSystem::remove(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        return lastError();
    return {};
}

PosixReplacementFileSystem& PosixReplacementFileSystem::shared()
{
    static PosixReplacementFileSystem fileSystem;
    return fileSystem;
}

std::optional<VideoEditorExporter::ExportError> OriginalReplacementError::exportError() const
{
    if (m_step == Step::exportedFileMissing)
        return VideoEditorExporter::ExportError::exportFailed;
    return std::nullopt;
}

QString OriginalReplacementError::description() const
{
    if (const auto error = exportError())
        return VideoEditorExporter::description(*error);
    return QString::fromStdString(m_error.message());
}

QString OriginalReplacementError::domain() const
{
    if (exportError())
        return u"VideoEditorExporter::ExportError"_s;
    return QString::fromLatin1(m_error.category().name());
}

qint64 OriginalReplacementError::code() const
{
    if (const auto error = exportError())
        return qint64(*error);
    return m_error.value();
}

bool OriginalReplacementError::isPermissionDenied() const
{
    if (exportError())
        return false;
    return ::isPermissionDenied(m_error);
}

OriginalReplacement::OriginalReplacement(Dependencies dependencies, const QString& originalPath, QStringView fileExtension)
    : m_deps(dependencies), m_paths(originalReplacementPaths(originalPath, fileExtension))
{
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::export_, u"Replace original started"_s,
                      {{u"file"_s, QFileInfo(m_paths.target).fileName()}});
    m_access = m_deps.fileAccess.beginAccessingURL(QFileInfo(m_paths.target).absolutePath());
}

OriginalReplacement::~OriginalReplacement()
{
    abandon();
}

void OriginalReplacement::abandon()
{
    if (m_ended)
        return;
    m_ended = true;
    if (!m_temporaryMoved)
        m_deps.fileSystem.remove(m_paths.temporary);
    m_access.stop();
}

std::expected<void, OriginalReplacementError> OriginalReplacement::commit()
{
    using Step = OriginalReplacementError::Step;
    ReplacementFileSystem& files = m_deps.fileSystem;
    DiagnosticLogger& logger = m_deps.logger;

    if (!files.exists(m_paths.temporary)) {
        printReplacementLine(u"❌ [ReplaceOriginal] Temp file not found after export!"_s);
        logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::export_, u"Temp file missing after export"_s);
        abandon();
        return std::unexpected(OriginalReplacementError::exportedFileMissing());
    }
    printReplacementLine(u"📹 [ReplaceOriginal] Temp file size: %1 bytes"_s.arg(files.fileSize(m_paths.temporary).value_or(0)));

    // A backup left by an earlier run: beside the original it is stale; with the original gone it
    // holds the only copy of its content and takes the name back.
    if (files.exists(m_paths.backup)) {
        if (files.exists(m_paths.target)) {
            files.remove(m_paths.backup);
        } else {
            if (const std::error_code error = files.rename(m_paths.backup, m_paths.target))
                return failedSwap(OriginalReplacementError::moveFailed(Step::restoreLeftoverBackup, error));
            logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::export_,
                       u"Leftover backup moved back to the original's name"_s,
                       {{u"file"_s, QFileInfo(m_paths.target).fileName()}});
        }
    }

    if (const std::error_code error = files.rename(m_paths.target, m_paths.backup))
        return failedSwap(OriginalReplacementError::moveFailed(Step::moveOriginalToBackup, error));
    printReplacementLine(u"📹 [ReplaceOriginal] Moved original to backup"_s);
    logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::export_, u"Original video moved to backup before replacement"_s);

    if (const std::error_code error = files.rename(m_paths.temporary, m_paths.target))
        return failedSwap(OriginalReplacementError::moveFailed(Step::moveExportIntoPlace, error));
    m_temporaryMoved = true;
    printReplacementLine(u"📹 [ReplaceOriginal] Moved temp to original location"_s);
    logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::export_, u"Trimmed video moved to original location"_s);

    (void)m_deps.metadataStore.deleteMetadata(m_paths.target);
    files.remove(m_paths.backup);
    printReplacementLine(u"📹 [ReplaceOriginal] Cleanup complete"_s);

    const qint64 size = files.fileSize(m_paths.target).value_or(0);
    printReplacementLine(u"📹 [ReplaceOriginal] Final file size: %1 bytes"_s.arg(size));
    logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::export_, u"Replace original completed"_s,
               {{u"size"_s, QString::number(size) + u" bytes"_s}});
    abandon();
    return {};
}

std::expected<void, OriginalReplacementError> OriginalReplacement::failedSwap(OriginalReplacementError error)
{
    m_deps.logger.logError(DiagnosticLogCategory::export_, error, u"File replacement failed"_s);
    // rename(2) would put the backup over a file of the name, so only a missing original is
    // restored: after a failed move of the original it still has its name.
    if (m_deps.fileSystem.exists(m_paths.backup) && !m_deps.fileSystem.exists(m_paths.target))
        m_deps.fileSystem.rename(m_paths.backup, m_paths.target);
    abandon();
    return std::unexpected(error);
}
