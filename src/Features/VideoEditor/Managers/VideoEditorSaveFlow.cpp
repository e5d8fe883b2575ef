#include "Features/VideoEditor/Managers/VideoEditorSaveFlow.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/VideoEditor/Managers/VideoEditorSaveValues.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Media/MovieWriter.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Diagnostics/DiagnosticError.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/FileAccess/ScopedAccess.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Recording.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include "Platform/Core/AtomicFileWriter.h"
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The GIF progress at which the status turns from "Resizing frames..." to "Finalizing...".
constexpr double kSaveFlowGIFFinalizingShare = 0.95;

// Whether two paths name the same file (also through links, when both exist).
bool saveFlowSamePath(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    const QString canonical = first.canonicalFilePath();
    return !canonical.isEmpty() && canonical == second.canonicalFilePath();
}

// Copies the regular file `source` (under the GIF cap) to `output` through a hidden temporary
// beside it, renamed over `output` once complete. Any thread.
std::expected<void, GIFResizeError> saveFlowCopyFile(const QString& source, const QString& output)
{
    const QFileInfo info(source);
    if (!info.isFile() || info.size() > GIFResizer::maximumFileBytes)
        return std::unexpected(GIFResizeError {GIFResizeError::Code::cannotReadSource});
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return std::unexpected(GIFResizeError {GIFResizeError::Code::cannotReadSource, in.errorString()});
    AtomicFileWriter out(output);
    if (!out.open(QIODevice::WriteOnly))
        return std::unexpected(GIFResizeError {GIFResizeError::Code::fileFailed, out.errorString()});
    QByteArray chunk;
    qint64 copied = 0;
    while (!(chunk = in.read(qint64(1) << 20)).isEmpty() && copied <= GIFResizer::maximumFileBytes) {
        copied += chunk.size();
        if (out.write(chunk) != chunk.size())
            return std::unexpected(GIFResizeError {GIFResizeError::Code::fileFailed, out.errorString()});
    }
    if (in.error() != QFileDevice::NoError || copied > GIFResizer::maximumFileBytes)
        return std::unexpected(GIFResizeError {GIFResizeError::Code::cannotReadSource, in.errorString()});
    if (!out.commit())
        return std::unexpected(GIFResizeError {GIFResizeError::Code::fileFailed, out.errorString()});
    return {};
}

AnnotateAlertRequest saveFlowAlert(AnnotateAlertRequest::Style style, const QString& message, const QString& informative,
                                   QStringList buttons)
{
    AnnotateAlertRequest request;
    request.style = style;
    request.message = message;
    request.informativeText = informative;
    request.escapeButton = int(buttons.size()) - 1;
    request.buttons = std::move(buttons);
    return request;
}

} // namespace

VideoEditorSaveFlow::VideoEditorSaveFlow(Dependencies dependencies, VideoEditorState& state,
                                         std::optional<QUuid> quickAccessItemID, std::function<QWidget*()> window,
                                         std::function<void()> forceClose, QObject* parent)
    : QObject(parent),
      m_deps(std::move(dependencies)),
      m_state(state),
      m_quickAccessItemID(std::move(quickAccessItemID)),
      m_window(std::move(window)),
      m_forceClose(std::move(forceClose))
{
    if (!m_deps.resizeGIF)
        m_deps.resizeGIF = &GIFResizer::resize;
}

VideoEditorSaveFlow::~VideoEditorSaveFlow()
{
    // Its progress is posted to this object: it must have finished before the object goes.
    m_worker.waitForFinished();
}

QString VideoEditorSaveFlow::progressMessage(float progress)
{
    if (progress >= 0 && progress < 0.1f)
        return L10n::VideoEditor::preparingExport();
    if (progress >= 0.1f && progress < 0.3f)
        return L10n::VideoEditor::processingVideo();
    if (progress >= 0.3f && progress < 0.7f)
        return L10n::VideoEditor::applyingEffects();
    if (progress >= 0.7f && progress < 0.9f)
        return L10n::VideoEditor::encodingFrames();
    if (progress >= 0.9f && progress < 1.0f)
        return L10n::VideoEditor::finalizing();
    return L10n::VideoEditor::completing();
}

void VideoEditorSaveFlow::showExportError(const DiagnosticErrorInfo& error)
{
    logExportFailure(error, u"Export error shown to user"_s);
    QWidget* const parent = window();
    if (!parent)
        return;
    m_deps.dialogs.runAlert(parent, saveFlowAlert(AnnotateAlertRequest::Style::critical, L10n::VideoEditor::exportFailedTitle(),
                                                  error.description, {L10n::Common::ok()}));
}

// --- the entry

bool VideoEditorSaveFlow::isTempCaptureSource() const
{
    return m_deps.isTempFile && m_deps.isTempFile(m_state.sourceURL());
}

void VideoEditorSaveFlow::showSaveConfirmation()
{
    QWidget* const parent = window();
    if (!parent || m_busy)
        return;
    if (isTempCaptureSource()) {
        saveTempCaptureToDestination();
        return;
    }
    if (m_state.isGIF()) {
        showGIFSaveConfirmation();
        return;
    }
    const QPointer self(this);
    const AnnotateAlertAnswer answer = m_deps.dialogs.runAlert(
        parent, saveFlowAlert(AnnotateAlertRequest::Style::informational, L10n::VideoEditor::saveEditedVideoTitle(),
                              L10n::VideoEditor::saveEditedVideoMessage(QFileInfo(m_state.sourceURL()).fileName()),
                              {L10n::VideoEditor::replaceOriginal(), L10n::VideoEditor::saveAsCopy(), L10n::Common::cancel()}));
    if (!self)
        return;
    if (answer.button == 0)
        performReplaceOriginal();
    else if (answer.button == 1)
        performSaveAsCopy();
}

// --- temporary capture

void VideoEditorSaveFlow::saveTempCaptureToDestination()
{
    if (!m_deps.ensureExportDirectory)
        return;
    const QPointer self(this);
    const std::optional<QString> folder = m_deps.ensureExportDirectory(L10n::Recording::chooseSaveLocationMessage());
    if (!self || !folder || folder->isEmpty())
        return;
    ScopedAccess access = m_deps.fileAccess.beginAccessingURL(*folder);
    const QString destination = QDir(*folder).filePath(QFileInfo(m_state.sourceURL()).fileName());
    if (QFileInfo::exists(destination))
        showTempSaveCollisionAlert(destination);
    else
        exportTempCapture(destination);
    access.stop();
}

void VideoEditorSaveFlow::showTempSaveCollisionAlert(const QString& destination)
{
    QWidget* const parent = window();
    if (!parent)
        return;
    const QPointer self(this);
    const AnnotateAlertAnswer answer = m_deps.dialogs.runAlert(
        parent, saveFlowAlert(AnnotateAlertRequest::Style::warning, L10n::VideoEditor::fileAlreadyExistsTitle(),
                              L10n::VideoEditor::fileAlreadyExistsMessage(QFileInfo(destination).fileName()),
                              {L10n::Common::overwrite(), L10n::Common::saveAs(), L10n::Common::cancel()}));
    if (!self)
        return;
    if (answer.button == 0)
        exportTempCapture(destination);
    else if (answer.button == 1)
        showTempSaveAsPanel(QFileInfo(destination).absolutePath(), defaultSaveAsFilename(destination));
}

QString VideoEditorSaveFlow::saveFolderFor(const QString& path) const
{
    return m_deps.saveFolder ? m_deps.saveFolder(path) : QFileInfo(path).absolutePath();
}

QString VideoEditorSaveFlow::defaultSaveAsFilename(const QString& destination) const
{
    if (m_state.isGIF())
        return videoEditorGIFCopyName(destination, u"_copy");
    return videoEditorTrimmedCopyName(destination);
}

void VideoEditorSaveFlow::showTempSaveAsPanel(const QString& directory, const QString& suggestedName)
{
    QWidget* const parent = window();
    if (!parent)
        return;
    const bool gif = m_state.isGIF();
    AnnotateSavePanelRequest request;
    request.title = gif ? L10n::VideoEditor::saveGIFTitle() : L10n::VideoEditor::saveVideoTitle();
    request.message = L10n::VideoEditor::chooseWhereToSaveFile();
    request.nameFieldLabel = L10n::VideoEditor::fileNameLabel();
    request.directory = directory;
    request.proposedName = suggestedName;
    request.fileExtensions = gif ? QStringList {u"gif"_s} : videoEditorVideoSaveExtensions(m_state.file().fileExtension());
    const QPointer self(this);
    const std::optional<QString> chosen = m_deps.dialogs.runSavePanel(parent, request);
    if (!self || !chosen || chosen->isEmpty())
        return;
    // The panel has confirmed replacing a file of that name.
    exportTempCapture(*chosen);
}

void VideoEditorSaveFlow::exportTempCapture(const QString& destination)
{
    if (m_busy)
        return;
    const QString source = m_state.sourceURL();
    const bool gif = m_state.isGIF();
    beginRun(gif ? L10n::VideoEditor::preparingSave() : L10n::VideoEditor::preparingExport());

    if (!gif) {
        VideoEditorExporter::exportTrimmed(m_deps.exporter, m_state, destination, exportProgressHandler())
            .then(this, [this, destination, source](const VideoEditorExporter::Outcome& outcome) {
                if (outcome)
                    finalizeTempSave(destination, source);
                else
                    failRun(diagnosticErrorInfo(outcome.error()), u"Temp capture save failed"_s);
            });
        return;
    }

    const VideoEditorGIFResize resize = videoEditorGIFResize(m_state.naturalSize(), m_state.exportSettings());
    auto folderAccess = std::make_shared<ScopedAccess>(m_deps.fileAccess.beginAccessingURL(QFileInfo(destination).absolutePath()));
    const QString output = QDir(folderAccess->url()).filePath(QFileInfo(destination).fileName());
    auto sourceAccess = std::make_shared<ScopedAccess>();
    std::function<FileOutcome(const GIFResizer::Progress&)> work;
    if (resize.changesSize()) {
        work = [this, source, target = resize.target, output](const GIFResizer::Progress& progress) {
            return resizeOnWorker(source, target, output, progress);
        };
    } else {
        m_state.setExportProgress(float(kSaveFlowGIFFinalizingShare));
        m_state.setExportStatusMessage(L10n::VideoEditor::finalizing());
        *sourceAccess = m_deps.fileAccess.beginAccessingURL(source);
        const bool sameFile = saveFlowSamePath(source, output);
        work = [source, output, sameFile](const GIFResizer::Progress&) -> FileOutcome {
            if (sameFile)
                return std::nullopt;
            if (auto copied = saveFlowCopyFile(source, output); !copied)
                return diagnosticErrorInfo(copied.error());
            return std::nullopt;
        };
    }
    runOnWorker(std::move(work), [this, destination, source, folderAccess, sourceAccess](FileOutcome failure) {
        sourceAccess->stop();
        folderAccess->stop();
        if (failure)
            failRun(*failure, u"Temp capture save failed"_s);
        else
            finalizeTempSave(destination, source);
    });
}

void VideoEditorSaveFlow::finalizeTempSave(const QString& destination, const QString& source)
{
    m_state.setExporting(false);
    m_state.setCloudURL(std::nullopt);
    m_state.setCloudKey(std::nullopt);
    m_state.markAsSaved();
    if (m_deps.updateHistoryFilePath) {
        // A trim changes the length; a GIF save only resizes.
        std::optional<double> duration;
        if (!m_state.isGIF())
            if (const std::optional<MovieFileFacts> facts = m_deps.exporter.probe.probe(destination))
                duration = facts->durationSeconds;
        m_deps.updateHistoryFilePath(source, destination, duration);
    }
    if (m_deps.copyEditedCaptureIfEnabled)
        m_deps.copyEditedCaptureIfEnabled(destination);
    // Saved onto the temporary file itself: that file is the saved one now.
    if (!saveFlowSamePath(destination, source))
        cleanupTempSourceFile(source);
    if (m_quickAccessItemID && m_deps.dismissCard)
        m_deps.dismissCard(*m_quickAccessItemID);
    m_deps.reveal.reveal(destination);
    offerPostExportUpload(destination, [self = QPointer(this)] {
        if (self && self->m_forceClose)
            self->m_forceClose();
        if (self)
            self->endRun();
    });
}

void VideoEditorSaveFlow::cleanupTempSourceFile(const QString& path)
{
    if (!m_deps.isTempFile || !m_deps.isTempFile(path))
        return;
    ScopedAccess access = m_deps.fileAccess.beginAccessingURL(QFileInfo(path).absolutePath());
    QFile::remove(path);
    if (m_deps.deleteRecordingMetadata)
        m_deps.deleteRecordingMetadata(path);
    access.stop();
}

// --- replace original, save a copy

void VideoEditorSaveFlow::performReplaceOriginal()
{
    if (m_busy)
        return;
    beginRun(L10n::VideoEditor::preparingExport());
    VideoEditorExporter::replaceOriginal(m_deps.exporter, m_state, exportProgressHandler())
        .then(this, [this](const VideoEditorExporter::Outcome& outcome) {
            if (!outcome) {
                const VideoEditorExportFailure& failure = outcome.error();
                logExportFailure(diagnosticErrorInfo(failure), u"Video replace original failed"_s);
                m_state.setExporting(false);
                if (isPermissionDenied(failure)) {
                    showReplaceOriginalPermissionFallback(failure);
                    return;
                }
                showExportError(diagnosticErrorInfo(failure));
                endRun();
                return;
            }
            m_state.setExporting(false);
            m_state.setCloudURL(std::nullopt);
            m_state.setCloudKey(std::nullopt);
            m_state.markAsSaved();
            auto afterThumbnail = [self = QPointer(this)] {
                if (!self)
                    return;
                const QString original = self->m_state.originalURL();
                if (self->m_deps.copyEditedCaptureIfEnabled)
                    self->m_deps.copyEditedCaptureIfEnabled(original);
                self->offerPostExportUpload(original, [self] {
                    if (self && self->m_forceClose)
                        self->m_forceClose();
                    if (self)
                        self->endRun();
                });
            };
            if (m_quickAccessItemID && m_deps.refreshItemThumbnail)
                m_deps.refreshItemThumbnail(*m_quickAccessItemID, std::move(afterThumbnail));
            else
                afterThumbnail();
        });
}

void VideoEditorSaveFlow::showReplaceOriginalPermissionFallback(const VideoEditorExportFailure& failure)
{
    QWidget* const parent = window();
    if (!parent) {
        endRun();
        return;
    }
    const QPointer self(this);
    const AnnotateAlertAnswer answer = m_deps.dialogs.runAlert(
        parent, saveFlowAlert(AnnotateAlertRequest::Style::warning, L10n::VideoEditor::cannotReplaceOriginalTitle(),
                              L10n::VideoEditor::cannotReplaceOriginalMessage(failure.description()),
                              {L10n::VideoEditor::saveAsCopy(), L10n::Common::cancel()}));
    if (!self)
        return;
    // The replacement has ended; the copy is a run of its own.
    m_busy = false;
    if (answer.button == 0)
        performSaveAsCopy();
    if (self && !m_busy)
        emit idle();
}

void VideoEditorSaveFlow::performSaveAsCopy()
{
    QWidget* const parent = window();
    if (!parent || m_busy)
        return;
    AnnotateSavePanelRequest request;
    request.title = L10n::VideoEditor::saveVideoCopyTitle();
    request.message = L10n::VideoEditor::chooseWhereToSaveEditedVideo();
    request.nameFieldLabel = L10n::VideoEditor::fileNameLabel();
    // The dialog's own start is the process's working folder; the original's folder is nearer
    // (the source of a dropped file is its working copy, in a folder the editor removes).
    request.directory = saveFolderFor(m_state.originalURL());
    request.proposedName = videoEditorTrimmedCopyName(m_state.sourceURL());
    request.fileExtensions = videoEditorVideoSaveExtensions(m_state.file().fileExtension());
    const QPointer self(this);
    const std::optional<QString> chosen = m_deps.dialogs.runSavePanel(parent, request);
    if (!self || !chosen || chosen->isEmpty())
        return;
    exportToCopy(*chosen);
}

void VideoEditorSaveFlow::exportToCopy(const QString& destination)
{
    if (m_busy)
        return;
    beginRun(L10n::VideoEditor::preparingExport());
    // Written over the file the editor reads, the copy would leave the editor on a file that no
    // longer holds what it shows; overwriting it is what Replace Original is for.
    if (saveFlowSamePath(destination, m_state.sourceURL()) || saveFlowSamePath(destination, m_state.assetURL())) {
        failRun({u"VideoEditorSaveFlow"_s, 0, L10n::VideoEditor::copyOverEditedVideo(), std::nullopt},
                u"Video save as copy refused; the destination is the edited video"_s);
        return;
    }
    VideoEditorExporter::exportTrimmed(m_deps.exporter, m_state, destination, exportProgressHandler())
        .then(this, [this, destination](const VideoEditorExporter::Outcome& outcome) {
            if (!outcome) {
                failRun(diagnosticErrorInfo(outcome.error()), u"Video save as copy failed"_s);
                return;
            }
            m_state.setExporting(false);
            m_state.setCloudURL(std::nullopt);
            m_state.setCloudKey(std::nullopt);
            m_state.markAsSaved();
            m_deps.reveal.reveal(destination);
            offerPostExportUpload(destination, [self = QPointer(this)] {
                if (self)
                    self->endRun();
            });
        });
}

// --- GIF

void VideoEditorSaveFlow::showGIFSaveConfirmation()
{
    QWidget* const parent = window();
    if (!parent)
        return;
    const VideoEditorGIFResize resize = videoEditorGIFResize(m_state.naturalSize(), m_state.exportSettings());
    if (!resize.changesSize()) {
        AnnotateAlertRequest request = saveFlowAlert(AnnotateAlertRequest::Style::informational, L10n::VideoEditor::noChangesTitle(),
                                                     L10n::VideoEditor::gifDimensionsNotChanged(), {L10n::Common::ok()});
        m_deps.dialogs.runAlert(parent, request);
        return;
    }
    const QPointer self(this);
    const AnnotateAlertAnswer answer = m_deps.dialogs.runAlert(
        parent, saveFlowAlert(AnnotateAlertRequest::Style::informational, L10n::VideoEditor::saveResizedGIFTitle(),
                              L10n::VideoEditor::resizeGifMessage(QFileInfo(m_state.sourceURL()).fileName(),
                                                                  resize.shownSource.width(), resize.shownSource.height(),
                                                                  resize.shownTarget.width(), resize.shownTarget.height()),
                              {L10n::VideoEditor::replaceOriginal(), L10n::VideoEditor::saveAsCopy(), L10n::Common::cancel()}));
    if (!self)
        return;
    if (answer.button == 0)
        performGIFReplaceOriginal();
    else if (answer.button == 1)
        performGIFSaveAsCopy();
}

void VideoEditorSaveFlow::performGIFReplaceOriginal()
{
    if (m_busy)
        return;
    const VideoEditorGIFResize resize = videoEditorGIFResize(m_state.naturalSize(), m_state.exportSettings());
    beginRun(L10n::VideoEditor::resizingGIF());
    const QString source = m_state.sourceURL();
    auto access = std::make_shared<ScopedAccess>(m_deps.fileAccess.beginAccessingURL(m_state.originalURL()));
    const QString original = access->url();
    // The resizer reads all of the source, then renames its finished file over the original: the
    // original is replaced in one step or stays as it was.
    runOnWorker(
        [this, source, original, target = resize.target](const GIFResizer::Progress& progress) -> FileOutcome {
            const QFileDevice::Permissions mode = QFileInfo(original).permissions();
            if (FileOutcome failure = resizeOnWorker(source, target, original, progress))
                return failure;
            if (mode)
                QFile::setPermissions(original, mode);
            return std::nullopt;
        },
        [this, access, original](FileOutcome failure) {
            access->stop();
            if (failure) {
                failRun(*failure, u"GIF replace original failed"_s);
                return;
            }
            m_state.setExporting(false);
            m_state.markAsSaved();
            auto afterThumbnail = [self = QPointer(this), original] {
                if (!self)
                    return;
                if (self->m_deps.copyEditedCaptureIfEnabled)
                    self->m_deps.copyEditedCaptureIfEnabled(original);
                // No upload is offered after a GIF save.
                if (self->m_forceClose)
                    self->m_forceClose();
                if (self)
                    self->endRun();
            };
            if (m_quickAccessItemID && m_deps.refreshItemThumbnail)
                m_deps.refreshItemThumbnail(*m_quickAccessItemID, std::move(afterThumbnail));
            else
                afterThumbnail();
        });
}

void VideoEditorSaveFlow::performGIFSaveAsCopy()
{
    QWidget* const parent = window();
    if (!parent || m_busy)
        return;
    AnnotateSavePanelRequest request;
    request.title = L10n::VideoEditor::saveResizedGIFTitle();
    request.message = L10n::VideoEditor::chooseWhereToSaveFile();
    request.nameFieldLabel = L10n::VideoEditor::fileNameLabel();
    request.directory = saveFolderFor(m_state.originalURL());
    request.proposedName = videoEditorGIFCopyName(m_state.sourceURL(), u"_resized");
    request.fileExtensions = {u"gif"_s};
    const QPointer self(this);
    const std::optional<QString> chosen = m_deps.dialogs.runSavePanel(parent, request);
    if (!self || !chosen || chosen->isEmpty())
        return;
    exportGIFToCopy(*chosen);
}

void VideoEditorSaveFlow::exportGIFToCopy(const QString& destination)
{
    if (m_busy)
        return;
    const VideoEditorGIFResize resize = videoEditorGIFResize(m_state.naturalSize(), m_state.exportSettings());
    beginRun(L10n::VideoEditor::resizingGIF());
    auto access = std::make_shared<ScopedAccess>(m_deps.fileAccess.beginAccessingURL(QFileInfo(destination).absolutePath()));
    const QString output = QDir(access->url()).filePath(QFileInfo(destination).fileName());
    runOnWorker(
        [this, source = m_state.sourceURL(), output, target = resize.target](const GIFResizer::Progress& progress) {
            return resizeOnWorker(source, target, output, progress);
        },
        [this, access, destination](FileOutcome failure) {
            access->stop();
            if (failure) {
                failRun(*failure, u"GIF save as copy failed"_s);
                return;
            }
            m_state.setExporting(false);
            m_state.markAsSaved();
            m_deps.reveal.reveal(destination);
            endRun();
        });
}

// --- upload offer

void VideoEditorSaveFlow::offerPostExportUpload(const QString& path, Completion completion)
{
    QWidget* const parent = window();
    if (!m_deps.cloud.isConfigured() || !m_deps.isUploadActionEnabled || !m_deps.isUploadActionEnabled() || !parent) {
        completion();
        return;
    }
    const QPointer self(this);
    const AnnotateAlertAnswer answer = m_deps.dialogs.runAlert(
        parent, saveFlowAlert(AnnotateAlertRequest::Style::informational, L10n::AnnotateUI::uploadToCloud(),
                              L10n::VideoEditor::uploadExportedVideoMessage(),
                              {L10n::AnnotateUI::uploadToCloud(), L10n::Common::cancel()}));
    if (self && answer.button == 0)
        performPostExportUpload(path, std::move(completion));
    else
        completion();
}

void VideoEditorSaveFlow::performPostExportUpload(const QString& path, Completion completion)
{
    m_state.setExporting(true);
    m_state.setExportProgress(0.8f);
    m_state.setExportStatusMessage(L10n::VideoEditor::uploadingToCloud());
    auto access = std::make_shared<ScopedAccess>(m_deps.fileAccess.beginAccessingURL(path));
    m_deps.cloud.upload(
        path, std::nullopt, std::nullopt,
        [self = QPointer(this), access, completion = std::move(completion)](std::expected<CloudUploadResult, CloudError> result) {
            if (!self) {
                access->stop();
                completion();
                return;
            }
            if (!result) {
                access->stop();
                self->m_state.setExporting(false);
                // The alert is modal: the completion (which may close the window) follows its answer.
                self->showExportError(diagnosticErrorInfo(result.error()));
                completion();
                return;
            }
            if (self->m_deps.copyText)
                self->m_deps.copyText(result->publicURL.toString(QUrl::FullyEncoded));
            if (self->m_deps.playSound)
                self->m_deps.playSound(u"Pop");
            if (self->m_quickAccessItemID && self->m_deps.setCloudURL)
                self->m_deps.setCloudURL(*self->m_quickAccessItemID, result->publicURL, result->key);
            self->m_state.setExporting(false);
            completion();
            access->stop();
        });
}

// --- runs

void VideoEditorSaveFlow::beginRun(const QString& statusMessage)
{
    m_busy = true;
    m_state.setExporting(true);
    m_state.setExportProgress(0);
    m_state.setExportStatusMessage(statusMessage);
}

void VideoEditorSaveFlow::endRun()
{
    if (!m_busy)
        return;
    m_busy = false;
    emit idle();
}

VideoEditorExporter::Progress VideoEditorSaveFlow::exportProgressHandler()
{
    return [self = QPointer(this)](float progress) {
        if (self)
            self->applyExportProgress(progress);
    };
}

void VideoEditorSaveFlow::applyExportProgress(float progress)
{
    m_state.setExportProgress(progress);
    m_state.setExportStatusMessage(progressMessage(progress));
}

void VideoEditorSaveFlow::runOnWorker(std::function<FileOutcome(const GIFResizer::Progress&)> work,
                                      std::function<void(FileOutcome)> done)
{
    QFuture<FileOutcome> worker = QtConcurrent::run([this, work = std::move(work)]() -> FileOutcome {
        // Queued to this object in the order the worker reports; the destructor waits for the worker.
        return work([this](double progress) {
            QMetaObject::invokeMethod(this, [this, progress] { applyGIFProgress(progress); }, Qt::QueuedConnection);
        });
    });
    m_worker = worker;
    worker.then(this, [done = std::move(done)](FileOutcome outcome) { done(std::move(outcome)); });
}

void VideoEditorSaveFlow::applyGIFProgress(double progress)
{
    m_state.setExportProgress(float(progress));
    m_state.setExportStatusMessage(progress < kSaveFlowGIFFinalizingShare ? L10n::VideoEditor::resizingFrames()
                                                                          : L10n::VideoEditor::finalizing());
}

VideoEditorSaveFlow::FileOutcome VideoEditorSaveFlow::resizeOnWorker(const QString& source, QSizeF target, const QString& output,
                                                                     const GIFResizer::Progress& progress) const
{
    if (auto resized = m_deps.resizeGIF(source, target, output, progress); !resized)
        return diagnosticErrorInfo(resized.error());
    return std::nullopt;
}

void VideoEditorSaveFlow::logExportFailure(const DiagnosticErrorInfo& error, const QString& message)
{
    m_deps.logger.logError(DiagnosticLogCategory::export_, error, message);
}

void VideoEditorSaveFlow::failRun(const DiagnosticErrorInfo& error, const QString& logMessage)
{
    logExportFailure(error, logMessage);
    m_state.setExporting(false);
    const QPointer self(this);
    showExportError(error);
    if (self)
        endRun();
}
