// The output half of AnnotateExporter: encoding, saving and sharing.

#include "Features/Annotate/Services/AnnotateExporter.h"

#include "Features/Annotate/Services/AnnotateExportDocument.h"
#include "Platform/Core/AtomicFileWriter.h"
#include "Platform/Core/FileNameLimit.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "Shared/Localization/Texts/AfterCapture.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QMimeData>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>
#include <QUuid>

#include <cerrno>
#include <cmath>

using namespace Qt::StringLiterals;

void markProcessHistoryFileChanged(const QString& path)
{
    CaptureHistoryStore::shared().markFileChanged(path);
}

namespace {

constexpr double kJpegQuality = 0.9;

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

void report(const AnnotateExportEnvironment& env, const AnnotateExportError& error)
{
    if (env.showError)
        env.showError(L10n::AnnotateUI::saveFailedTitle(), error.description());
}

}  // namespace

QString AnnotateExportError::description() const
{
    switch (kind) {
    case Kind::encodingFailed:
        return reason;
    case Kind::writeFailed:
        return L10n::AnnotateUI::saveFailedMessage();
    case Kind::privateFolderUnavailable:
        return L10n::Common::privateFolderUnavailable(folder);
    case Kind::openFailed:
        return L10n::Common::openFailed(file);
    case Kind::revealFailed:
        return L10n::Common::revealFailed(file);
    }
    return reason;
}

std::optional<QString> AnnotateExportError::underlying() const
{
    if (kind != Kind::encodingFailed && !reason.isEmpty())
        return reason;
    return std::nullopt;
}

ImageFormat AnnotateExporter::imageFormat(QStringView fileExtension)
{
    const QString ext = fileExtension.toString().toLower();
    if (ext == "webp"_L1)
        return ImageFormat::webp();
    if (ext == "jpg"_L1 || ext == "jpeg"_L1)
        return ImageFormat::jpeg(kJpegQuality);
    return ImageFormat::png();
}

ImageWriterProperties AnnotateExporter::imageDestinationProperties(QStringView fileExtension, double scaleFactor)
{
    const QString ext = fileExtension.toString().toLower();
    ImageWriterProperties properties = ImageSaver::imageDestinationProperties(imageFormat(ext), scaleFactor);
    // Only "png" names the pixels-per-metre dictionary; other extensions write PNG with the dpi alone.
    if (ext != "png"_L1)
        properties.pngPixelsPerMeter.reset();
    return properties;
}

std::expected<QByteArray, AnnotateExportError> AnnotateExporter::imageData(const QImage& image, QStringView fileExtension,
                                                                           DiagnosticLogger& logger)
{
    if (image.isNull())
        return std::unexpected(AnnotateExportError{AnnotateExportError::Kind::encodingFailed,
                                                   L10n::ScreenCapture::saveFailed(L10n::ScreenCapture::couldNotCreateImageDestination())});
    const ImageFormat format = imageFormat(fileExtension);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (const std::optional<CaptureError> error = ImageSaver::encode(
            image, format, imageDestinationProperties(fileExtension, sourceImageScale(image)), buffer, logger))
        return std::unexpected(AnnotateExportError{AnnotateExportError::Kind::encodingFailed, error->description()});
    return data;
}

std::expected<void, AnnotateExportError> AnnotateExporter::writeFile(const QByteArray& data, const QString& path,
                                                                     std::optional<QFileDevice::Permissions> permissions)
{
    if (auto written = writeFileAtomically(path, data, permissions); !written)
        return std::unexpected(AnnotateExportError{AnnotateExportError::Kind::writeFailed, written.error().description()});
    return {};
}

std::expected<QString, AnnotateExportError> AnnotateExporter::writePrivateCopy(const QImage& image, const QString& sourcePath,
                                                                               const QString& folder, DiagnosticLogger& logger)
{
    if (folder.isEmpty())
        return std::unexpected(AnnotateExportError{AnnotateExportError::Kind::writeFailed, u"no private folder"_s});
    const QString own = QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!QDir().mkdir(own))
        return std::unexpected(AnnotateExportError{AnnotateExportError::Kind::writeFailed, u"the folder could not be made"_s});
    const QFileInfo source(sourcePath);
    const QString path = QDir(own).filePath(source.fileName());
    const auto data = imageData(image, source.suffix(), logger);
    const auto written =
        data ? writeFile(*data, path, QFileDevice::ReadOwner | QFileDevice::WriteOwner) : std::unexpected(data.error());
    if (!written) {
        QDir(own).removeRecursively();
        return std::unexpected(written.error());
    }
    return path;
}

bool AnnotateExporter::save(const AnnotateExportDocument& state, const QString& path, const AnnotateExportEnvironment& env)
{
    env.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, u"Save started"_s,
                   {{u"file"_s, fileName(path)}, {u"format"_s, QFileInfo(path).suffix()}, {u"annotations"_s, state.annotationCount()}});
    const std::optional<QImage> image = renderFinalImage(state, env.logger);
    if (!image) {
        env.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::annotate, u"Save failed: render returned nil"_s);
        return false;
    }
    const auto data = imageData(*image, QFileInfo(path).suffix(), env.logger);
    const auto written = data ? writeFile(*data, path) : std::unexpected(data.error());
    if (!written) {
        if (env.playSound)
            env.playSound(u"Basso");
        env.logger.logError(DiagnosticLogCategory::annotate, written.error(), u"Save failed"_s, {{u"file"_s, fileName(path)}});
        report(env, written.error());
        return false;
    }
    if (env.markFileChanged)
        env.markFileChanged(path);
    if (env.playSound)
        env.playSound(u"Pop");
    return true;
}

QString AnnotateExporter::generateFileName(const std::optional<QString>& sourcePath, bool isCombine, const QDateTime& now)
{
    if (isCombine)
        return u"combined-"_s + now.toString(u"yyyyMMdd-HHmmss"_s) + u".png"_s;
    if (!sourcePath || sourcePath->isEmpty())
        return L10n::AnnotateUI::defaultAnnotatedFileName();
    return QFileInfo(*sourcePath).completeBaseName() + u"_annotated"_s;
}

AnnotateExporter::SaveProposal AnnotateExporter::saveProposal(const std::optional<QString>& sourcePath, bool isCombine,
                                                              const QDateTime& now,
                                                              const std::function<QString(const QString& sourcePath)>& saveFolder)
{
    const QString name = generateFileName(sourcePath, isCombine, now);
    if (!sourcePath || sourcePath->isEmpty())
        return {.directory = {}, .fileName = name};
    const QFileInfo source(*sourcePath);
    const QString directory = saveFolder ? saveFolder(source.absoluteFilePath()) : source.absolutePath();
    if (isCombine)
        return {.directory = directory, .fileName = name};
    const QString extension = source.suffix();
    const bool isWritten = QStringList{u"png"_s, u"jpg"_s, u"jpeg"_s, u"webp"_s}.contains(extension, Qt::CaseInsensitive);
    // The source's name may take its folder's whole name limit: it gives way to the tag and the extension.
    const QString tail = name.mid(source.completeBaseName().size()) + u'.' + (isWritten ? extension : u"png"_s);
    return {.directory = directory,
            .fileName = FileNameLimit::fitted({}, source.completeBaseName(), tail, FileNameLimit::bytesIn(directory))};
}

QStringList AnnotateExporter::savePanelExtensions()
{
    return {u"png"_s, u"jpg"_s, u"webp"_s};
}

bool AnnotateExporter::confirmTransparencyLossIfNeeded(const AnnotateExportDocument& state, const QString& targetPath,
                                                       const AnnotateExportEnvironment& env)
{
    if (!state.isCutoutApplied())
        return true;
    const QString ext = QFileInfo(targetPath).suffix().toLower();
    if (ext != "jpg"_L1 && ext != "jpeg"_L1)
        return true;
    return env.confirmWarning
           && env.confirmWarning(L10n::AnnotateUI::jpegRemovesTransparencyTitle(), L10n::AnnotateUI::jpegRemovesTransparencyMessage(),
                                 L10n::AnnotateUI::saveAsJPEG(), L10n::Common::cancel());
}

void AnnotateExporter::saveAs(const AnnotateExportDocument& state, bool closeWindow, const AnnotateExportEnvironment& env)
{
    env.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, u"Save As dialog opened"_s);
    if (!state.hasImage() || !env.chooseSavePath)
        return;
    const SaveProposal proposal = saveProposal(state.sourcePath(), state.isCombineMode(), env.now(), env.saveFolder);
    const std::optional<QString> path = env.chooseSavePath(proposal.directory, proposal.fileName, savePanelExtensions());
    if (!path || path->isEmpty())
        return;
    if (!confirmTransparencyLossIfNeeded(state, *path, env))
        return;
    if (save(state, *path, env) && closeWindow && env.closeKeyWindow)
        env.closeKeyWindow();
}

bool AnnotateExporter::saveToFile(const std::optional<QImage>& image, const AnnotateExportDocument& state,
                                  const AnnotateExportEnvironment& env)
{
    const std::optional<QString> path = state.sourcePath();
    if (!image || !path || path->isEmpty())
        return false;
    env.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, u"Background save"_s, {{u"file"_s, fileName(*path)}});
    const auto data = imageData(*image, QFileInfo(*path).suffix(), env.logger);
    if (!data)
        return false;
    if (const auto written = writeFile(*data, *path); !written) {
        env.logger.logError(DiagnosticLogCategory::annotate, written.error(), u"Background save failed"_s);
        return false;
    }
    if (env.markFileChanged)
        env.markFileChanged(*path);
    return true;
}

void AnnotateExporter::saveToFileOffMain(QImage image, QString sourcePath, const AnnotateExportEnvironment& env, QObject* context,
                                         std::function<void(bool)> done)
{
    DiagnosticLogger& logger = env.logger;
    QThreadPool::globalInstance()->start([image = std::move(image), path = std::move(sourcePath), &logger,
                                          markFileChanged = env.markFileChanged, receiver = QPointer<QObject>(context),
                                          done = std::move(done)]() mutable {
        logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, u"Background save"_s, {{u"file"_s, fileName(path)}});
        auto data = imageData(image, QFileInfo(path).suffix(), logger);
        if (!receiver)
            return;
        QMetaObject::invokeMethod(
            receiver.data(),
            [data = std::move(data), path, &logger, markFileChanged, done = std::move(done)]() {
                bool saved = false;
                if (data) {
                    if (const auto written = writeFile(*data, path); written) {
                        if (markFileChanged)
                            markFileChanged(path);
                        saved = true;
                    } else {
                        logger.logError(DiagnosticLogCategory::annotate, written.error(), u"Background save failed"_s);
                    }
                }
                if (done)
                    done(saved);
            },
            Qt::QueuedConnection);
    });
}

QList<AnnotateShareMenuEntry> AnnotateExporter::shareMenuEntries(const QImage& image, const QString& baseName,
                                                                 const AnnotateExportEnvironment& env)
{
    // The file entries write the image, as PNG, into the user's own folder, readable by the user
    // alone: the shared temporary folder would let another account read it or plant a link.
    const QString stem = baseName.isEmpty() ? L10n::AnnotateUI::defaultAnnotatedFileName() : baseName;
    DiagnosticLogger& logger = env.logger;
    const auto showError = env.showError;
    const auto folder = env.privateFolder;
    const auto writeShared = [image, stem, folder, &logger, showError]() -> std::optional<QString> {
        const std::expected<QString, FileWriteError> own = folder ? folder() : std::unexpected(FileWriteError{ENOENT, QString()});
        std::expected<QString, AnnotateExportError> written =
            own ? std::expected<QString, AnnotateExportError>(*own)
                : std::unexpected(AnnotateExportError{AnnotateExportError::Kind::privateFolderUnavailable,
                                                      own.error().description(), own.error().path});
        if (written) {
            const QString path = FileNameLimit::fittedPath(*written, {}, stem, u".png");
            const auto data = imageData(image, u"png", logger);
            const auto file = data ? writeFile(*data, path, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                                   : std::unexpected(data.error());
            written = file ? std::expected<QString, AnnotateExportError>(path) : std::unexpected(file.error());
        }
        if (!written) {
            logger.logError(DiagnosticLogCategory::annotate, written.error(), u"Share failed"_s);
            if (showError)
                showError(L10n::AnnotateUI::saveFailedTitle(), written.error().description());
            return std::nullopt;
        }
        return *written;
    };
    FileManagerReveal* reveal = env.fileManagerReveal;

    QList<AnnotateShareMenuEntry> entries;
    entries.append({u"copyImage"_s, L10n::AnnotateUI::copyToClipboard(), [image] {
                        auto* mime = new QMimeData;
                        mime->setImageData(image);
                        ClipboardChangeCount::write(mime);
                    }});
    entries.append({u"copyFile"_s, L10n::AfterCapture::copyFileAction(), [writeShared] {
                        const std::optional<QString> path = writeShared();
                        if (!path)
                            return;
                        auto* mime = new QMimeData;
                        mime->setUrls({QUrl::fromLocalFile(*path)});
                        ClipboardChangeCount::write(mime);
                    }});
    // A desktop with nothing that shows or opens the file says so only through these answers.
    const auto refused = [&logger, showError](const QString& title, AnnotateExportError::Kind kind, const QString& path) {
        const AnnotateExportError error{.kind = kind, .reason = {}, .file = QFileInfo(path).fileName()};
        logger.logError(DiagnosticLogCategory::annotate, error, u"Share failed"_s);
        if (showError)
            showError(title, error.description());
    };
    if (reveal) {
        entries.append({u"reveal"_s, L10n::Common::openInFinder(), [writeShared, reveal, refused] {
                            if (const std::optional<QString> path = writeShared())
                                reveal->reveal(*path, [refused, path = *path](bool shown) {
                                    if (!shown)
                                        refused(L10n::Common::openInFinder(), AnnotateExportError::Kind::revealFailed, path);
                                });
                        }});
    }
    UrlOpener* opener = env.urlOpener ? env.urlOpener : &UrlOpener::shared();
    entries.append({u"open"_s, L10n::Common::open(), [writeShared, opener, refused] {
                        if (const std::optional<QString> path = writeShared())
                            opener->openAnswering(QUrl::fromLocalFile(*path), [refused, path = *path](bool opened) {
                                if (!opened)
                                    refused(L10n::Common::open(), AnnotateExportError::Kind::openFailed, path);
                            });
                    }});
    return entries;
}

void AnnotateExporter::share(const AnnotateExportDocument& state, const AnnotateExportEnvironment& env)
{
    env.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, u"Share started"_s);
    const std::optional<QImage> image = renderFinalImage(state, env.logger);
    if (!image) {
        env.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::annotate, u"Share failed: render returned nil"_s);
        return;
    }
    if (env.presentShareMenu) {
        const QString baseName = generateFileName(state.sourcePath(), false, env.now());
        env.presentShareMenu(shareMenuEntries(*image, baseName, env));
    }
}
