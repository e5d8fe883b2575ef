#include "Services/ScreenRecording/RecordingOutputFinalizer.h"

#include "Platform/Core/FileCopy.h"
#include "Platform/Core/FileNameLimit.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

namespace fs = std::filesystem;

fs::path finalizerPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

bool finalizerItemExists(const QString& path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

std::error_code lastErrno()
{
    return {errno, std::generic_category()};
}

// rename(2) that fails with EEXIST instead of replacing; link and unlink where the file system
// lacks the flag.
std::error_code renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return lastErrno();
    if (::link(source.constData(), target.constData()) != 0)
        return lastErrno();
    ::unlink(source.constData());
    return {};
}

// Copies the open file `source` to the first free name for `to`, through a hidden file beside it
// renamed into place: nothing is replaced and no partial file is left under the name.
std::expected<QString, std::error_code> copyIntoPlace(int source, const QString& to)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString destination = RecordingOutputFinalizer::uniqueDestinationURL(to);
        const QString partial = FileNameLimit::fittedPath(QFileInfo(destination).absolutePath(), u".", QFileInfo(destination).fileName(),
                                                          u"-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces));
        std::error_code ec = FileCopy::copyContents(source, partial);
        if (!ec)
            ec = renameNoReplace(partial, destination);
        if (!ec)
            return destination;
        ::unlink(QFile::encodeName(partial).constData());
        if (ec != std::errc::file_exists)
            return std::unexpected(ec);
    }
    return std::unexpected(std::make_error_code(std::errc::file_exists));
}

bool isOpenRegularFile(int descriptor)
{
    struct stat info{};
    return descriptor >= 0 && ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString folderNameOf(const QString& path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).fileName();
}

} // namespace

QString RecordingOutputFinalizer::uniqueDestinationURL(const QString& url)
{
    if (!finalizerItemExists(url))
        return url;
    const QFileInfo info(url);
    const QDir folder = info.dir();
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const int limit = FileNameLimit::bytesIn(folder.absolutePath());
    QString candidate;
    for (qint64 n = 2;; ++n) {
        candidate = folder.filePath(FileNameLimit::fitted({}, base, u'_' + QString::number(n) + extension, limit));
        if (!finalizerItemExists(candidate))
            return candidate;
    }
}

bool RecordingOutputFinalizer::sameFilePath(const QString& a, const QString& b)
{
    return FilePaths::resolvingSymlinks(a) == FilePaths::resolvingSymlinks(b);
}

bool RecordingOutputFinalizer::isURL(const QString& url, const QString& folder)
{
    return FilePaths::liesInside(FilePaths::resolvingSymlinks(url), FilePaths::resolvingSymlinks(folder));
}

std::expected<QString, std::error_code> RecordingOutputFinalizer::moveRecordingOutput(const QString& from,
                                                                                       const QString& to) const
{
    std::error_code ec;
    fs::create_directories(finalizerPath(QFileInfo(to).absolutePath()), ec);
    if (ec)
        return std::unexpected(ec);
    // A name taken between the choice and the move gets the next number: nothing is replaced.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString destination = uniqueDestinationURL(to);
        ec = renameNoReplace(from, destination);
        if (!ec)
            return destination;
        if (ec == std::errc::file_exists)
            continue;
        if (ec != std::errc::cross_device_link)
            return std::unexpected(ec);
        // Another volume: a copy, then the source removed.
        const int source = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
        if (source < 0)
            return std::unexpected(lastErrno());
        auto copied = copyIntoPlace(source, destination);
        ::close(source);
        if (copied)
            fs::remove(finalizerPath(from), ec);
        return copied;
    }
    return std::unexpected(std::make_error_code(std::errc::file_exists));
}

std::expected<QString, std::error_code> RecordingOutputFinalizer::copyOpenRecordingOutput(int source, const QString& to)
{
    std::error_code ec;
    fs::create_directories(finalizerPath(QFileInfo(to).absolutePath()), ec);
    if (ec)
        return std::unexpected(ec);
    return copyIntoPlace(source, to);
}

void RecordingOutputFinalizer::cleanupRecordingProcessingDirectoryIfNeeded(
    const std::optional<QString>& processingDirectory, bool preserveOutput, const std::optional<QString>& outputURL) const
{
    if (!processingDirectory)
        return;
    if (preserveOutput && outputURL && isURL(*outputURL, *processingDirectory) && QFileInfo::exists(*outputURL)) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                     u"Recording processing directory preserved because final output still lives there"_s,
                     {{u"file"_s, fileNameOf(*outputURL)}});
        return;
    }
    m_tempCaptures.deleteRecordingProcessingDirectory(*processingDirectory);
}

RecordingOutputFinalizer::Outcome RecordingOutputFinalizer::finalizeRecordingOutput(const Request& request) const
{
    if (!request.writerURL)
        return {};
    const QString writer = *request.writerURL;
    const auto cleanedUp = [&](std::optional<QString> url, std::optional<std::error_code> notSaved = std::nullopt) {
        cleanupRecordingProcessingDirectoryIfNeeded(request.processingDirectory, false, writer);
        return Outcome{std::move(url), true, false, notSaved};
    };
    // The writer's file was removed from its folder while it was written: the descriptor held
    // open on it still reads it whole.
    const bool fromOpenFile = !QFileInfo::exists(writer) && isOpenRegularFile(request.writerFileDescriptor);
    if (!QFileInfo::exists(writer) && !fromOpenFile) {
        m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::recording,
                     u"Recording writer output missing before final move"_s, {{u"file"_s, fileNameOf(writer)}});
        return cleanedUp(std::nullopt);
    }
    if (fromOpenFile)
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                     u"Recording writer output removed before final move; restoring it from the open file"_s,
                     {{u"file"_s, fileNameOf(writer)}});
    const auto place = [&](const QString& to) {
        return fromOpenFile ? copyOpenRecordingOutput(request.writerFileDescriptor, to) : moveRecordingOutput(writer, to);
    };
    if (!request.finalOutputURL || sameFilePath(writer, *request.finalOutputURL)) {
        if (!fromOpenFile)
            return cleanedUp(writer);
        // Written straight into the save folder: it goes back to its own name.
        auto restored = place(writer);
        if (restored)
            return cleanedUp(*restored);
        m_logger.logError(DiagnosticLogCategory::recording, restored.error(),
                          u"Recording final move failed; attempting temp recovery"_s, {{u"file"_s, fileNameOf(writer)}});
        return recover(request, restored.error(), place);
    }

    QString destination = *request.finalOutputURL;
    if (request.saveDirectory && !isURL(destination, *request.saveDirectory)) {
        // A name from outside ("../x") never takes the file out of the save folder.
        destination = QDir(*request.saveDirectory).filePath(fileNameOf(destination));
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                     u"Recording destination outside the save folder; kept inside"_s,
                     {{u"file"_s, fileNameOf(destination)}});
    }
    auto moved = place(destination);
    if (moved) {
        auto outcome = cleanedUp(*moved);
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording,
                     u"Recording output moved to final directory"_s,
                     {{u"file"_s, fileNameOf(*moved)},
                      {u"processingDirectory"_s, folderNameOf(writer)},
                      {u"finalDirectory"_s, folderNameOf(*moved)}});
        return outcome;
    }
    m_logger.logError(DiagnosticLogCategory::recording, moved.error(),
                      u"Recording final move failed; attempting temp recovery"_s, {{u"file"_s, fileNameOf(writer)}});
    return recover(request, moved.error(), place);
}

RecordingOutputFinalizer::Outcome RecordingOutputFinalizer::recover(
    const Request& request, std::error_code notSaved,
    const std::function<std::expected<QString, std::error_code>(const QString&)>& place) const
{
    const QString writer = *request.writerURL;
    auto recovered = place(m_tempCaptures.makeRecoveredRecordingURL(writer));
    if (recovered) {
        cleanupRecordingProcessingDirectoryIfNeeded(request.processingDirectory, false, writer);
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording,
                     u"Recording output recovered to temp captures"_s, {{u"file"_s, fileNameOf(*recovered)}});
        return Outcome{*recovered, true, false, notSaved};
    }
    // A file that lives only behind the descriptor cannot be kept once it is closed.
    if (!QFileInfo::exists(writer)) {
        m_logger.logError(DiagnosticLogCategory::recording, recovered.error(),
                          u"Recording temp recovery failed; the removed writer output is lost"_s, {{u"file"_s, fileNameOf(writer)}});
        cleanupRecordingProcessingDirectoryIfNeeded(request.processingDirectory, false, writer);
        return Outcome{std::nullopt, true, false, std::nullopt};
    }
    m_logger.logError(DiagnosticLogCategory::recording, recovered.error(),
                      u"Recording temp recovery failed; preserving writer output"_s, {{u"file"_s, fileNameOf(writer)}});
    return Outcome{writer, false, true, notSaved};
}
