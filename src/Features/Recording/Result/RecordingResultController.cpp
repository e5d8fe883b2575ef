#include "Features/Recording/Result/RecordingResultController.h"

#include "Features/Recording/Result/RecordingResultModel.h"
#include "Features/Recording/Result/RecordingResultWindow.h"
#include "Platform/Core/FileCopy.h"
#include "Platform/Core/FileNameLimit.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/GIFConverter.h"
#include "Services/MediaAnalysis/InterruptedGIFConversions.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Shared/Localization/Texts/OvetRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QMimeDatabase>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>

#include <filesystem>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kCategory = DiagnosticLogCategory::recording;

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Into the reserved temporary name, with the file system's own error (a full disk is ENOSPC).
std::error_code copyKeepingTheError(const QString& source, const QString& target)
{
    QFile::remove(target);
    return FileCopy::copyFile(source, target);
}

}  // namespace

RecordingResultController::RecordingResultController(Dependencies dependencies, const QString& videoPath, RecordingOutputMode outputMode,
                                                     const QRectF& anchorRect, std::function<void()> onFinished)
    : d(std::move(dependencies))
    , m_model(std::make_unique<RecordingResultModel>(videoPath, outputMode, d.players))
    , m_anchorRect(anchorRect)
    , m_onFinished(std::move(onFinished))
{
}

RecordingResultController::~RecordingResultController()
{
    // The card refers to the model: it goes first.
    m_window.reset();
    m_conversionTask.reset();
}

void RecordingResultController::show()
{
    if (m_shown || m_isClosed)
        return;
    m_shown = true;
    QPointer<RecordingResultController> self(this);
    auto action = [self](void (RecordingResultController::*run)()) {
        return [self, run] {
            if (self)
                (self.data()->*run)();
        };
    };
    RecordingResultActions actions{
        .onEdit = action(&RecordingResultController::edit),
        .onDownload = action(&RecordingResultController::download),
        .onFinishAndCopy = action(&RecordingResultController::finishAndCopy),
        .onClose = action(&RecordingResultController::close),
    };
    m_window = d.makeWindow ? d.makeWindow(*m_model, m_anchorRect, std::move(actions))
                            : std::make_unique<RecordingResultWindow>(*m_model, m_anchorRect, std::move(actions));
    m_window->orderFrontRegardless();

    if (m_model->outputMode() == RecordingOutputMode::gif) {
        startGIFConversion();
        return;
    }
    m_model->markReady(m_model->videoURL());
    runPostCaptureAutomation(m_model->videoURL());
}

void RecordingResultController::runPostCaptureAutomation(const QString& path)
{
    if (d.handleCapture)
        d.handleCapture(path);
}

void RecordingResultController::startGIFConversion()
{
    m_model->setConversionProgress(0);
    if (d.conversions)
        m_conversionListing = d.conversions->begin(m_model->videoURL());
    QPointer<RecordingResultController> self(this);
    m_conversionTask = d.gifConverter.convert(
        m_model->videoURL(), GIFConverter::Options{},
        [self](double fraction) {
            if (self && !self->m_isClosed)
                self->m_model->setConversionProgress(fraction);
        },
        [self](std::expected<QString, GIFConversionError> converted) {
            if (!self)
                return;
            if (converted) {
                // A GIF finished after the card closed is not used.
                if (self->m_isClosed)
                    return;
                self->m_model->markReady(*converted);
                self->runPostCaptureAutomation(*converted);
                self->m_conversionListing.reset();
                return;
            }
            if (converted.error().code == GIFConversionError::Code::cancelled) {
                self->d.logger.log(DiagnosticLogLevel::info, kCategory, u"GIF conversion cancelled"_s);
                return;
            }
            self->d.logger.logError(kCategory, converted.error(), u"GIF conversion failed"_s);
            self->m_conversionListing.reset();  // the failure is told now
            if (self->m_isClosed)
                return;
            self->m_model->markFailed();
            // The video is all there is of the recording now: it stays, and the toast says where.
            self->m_keepsSourceVideo = true;
            const QString folder = QDir::toNativeSeparators(QFileInfo(self->m_model->videoURL()).absolutePath());
            self->showError(L10n::OvetRecord::recordingKeptIn(converted.error().description(), folder));
        },
        this);
}

void RecordingResultController::edit()
{
    if (m_isClosed)
        return;
    const QString video = m_model->videoURL();
    d.logger.log(DiagnosticLogLevel::info, kCategory, u"Recording result: edit"_s, {{u"file"_s, QFileInfo(video).fileName()}});
    const std::expected<void, QString> opened = d.openEditor ? d.openEditor(video) : std::unexpected(QString());
    if (!opened) {
        // The card stays, so the recording can still be downloaded, copied or closed.
        d.logger.log(DiagnosticLogLevel::warning, kCategory, u"Recording result: editor did not open"_s,
                     {{u"file"_s, QFileInfo(video).fileName()}});
        showError(opened.error());
        return;
    }
    m_keepsSourceVideo = true;
    close();
}

void RecordingResultController::finishAndCopy()
{
    const std::optional<QString> output = m_model->outputURL();
    if (!output || m_isClosed)
        return;
    if (d.copyMediaFile)
        d.copyMediaFile(*output);
    d.logger.log(DiagnosticLogLevel::info, kCategory, u"Recording result: finish and copy"_s, {{u"file"_s, QFileInfo(*output).fileName()}});
    close();
}

void RecordingResultController::download()
{
    const std::optional<QString> output = m_model->outputURL();
    if (!output || m_isDownloading || m_isClosed)
        return;
    const QFileInfo file(*output);
    const QString extension = file.suffix();
    m_isDownloading = true;
    m_model->setIsBusy(true);

    QPointer<RecordingResultController> self(this);
    const QString source = *output;
    d.chooseDestination(file.completeBaseName(), extension, {fileType(extension)},
                        [self, source](std::optional<QString> destination) {
                            if (!self)
                                return;
                            if (!destination) {
                                self->m_isDownloading = false;
                                self->m_model->setIsBusy(false);
                                // A dismissed save panel leaves the keys with whatever the window
                                // manager chose: they come back to the card.
                                if (self->m_window)
                                    self->m_window->takeFocusBack();
                                return;
                            }
                            QtConcurrent::run([source, target = *destination, copyBytes = self->d.copyBytes] {
                                return std::pair{copyFile(source, target, copyBytes), isSameFile(source, target)};
                            }).then(self.data(), [self, target = *destination](std::pair<std::error_code, bool> copied) {
                                if (self)
                                    self->downloadCopied(target, copied.first, copied.second);
                            });
                        });
}

void RecordingResultController::downloadCopied(const QString& destination, std::error_code error, bool ontoItself)
{
    m_isDownloading = false;
    m_model->setIsBusy(false);
    if (error) {
        d.logger.logError(kCategory, error, u"Recording download failed"_s, {{u"file"_s, QFileInfo(destination).fileName()}});
        // Long enough to read a path.
        if (d.showToast)
            d.showToast(L10n::OvetRecord::downloadFailed(QDir::toNativeSeparators(destination), QString::fromStdString(error.message())),
                        AppToastStyle::error, downloadedToastSeconds);
        if (m_window)
            m_window->takeFocusBack();
        return;
    }
    d.logger.log(DiagnosticLogLevel::info, kCategory, u"Recording result: downloaded"_s,
                 {{u"file"_s, QFileInfo(destination).fileName()}});
    // Without a save panel the copy's name and folder were chosen here: the user learns them.
    if (d.showToast && !ontoItself)
        d.showToast(L10n::OvetRecord::downloadedTo(QDir::toNativeSeparators(destination)), AppToastStyle::success,
                    downloadedToastSeconds);
    close();
}

void RecordingResultController::showError(const QString& message)
{
    if (d.showToast)
        d.showToast(message, AppToastStyle::error, toastSeconds);
}

void RecordingResultController::close()
{
    if (m_isClosed)
        return;
    m_isClosed = true;
    m_conversionTask.reset();
    m_conversionListing.reset();  // removed, unless a quit left it for the next start
    m_model->tearDown();
    if (m_window) {
        m_window->close();
        m_window.reset();
    }
    if (m_model->outputMode() == RecordingOutputMode::gif && !m_keepsSourceVideo)
        deleteSourceVideo();
    // May release this controller.
    if (auto finished = std::exchange(m_onFinished, nullptr))
        finished();
}

void RecordingResultController::closeForQuit()
{
    if (m_model->outputMode() == RecordingOutputMode::gif && m_model->phase() != RecordingResultModel::Phase::ready)
        m_keepsSourceVideo = true;
    if (m_conversionListing)
        m_conversionListing->leaveForNextStart();
    close();
}

void RecordingResultController::deleteSourceVideo()
{
    const QString video = m_model->videoURL();
    QFile file(video);
    if (file.exists() && !file.remove())
        d.logger.logError(kCategory, std::error_code(errno, std::generic_category()), u"Failed to delete GIF source video"_s,
                          {{u"file"_s, QFileInfo(video).fileName()}});
    // Whether the video had a record or not, none may be left.
    (void)d.metadata.deleteMetadata(video);
}

bool RecordingResultController::isSameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 && ::stat(QFile::encodeName(b).constData(), &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::error_code RecordingResultController::copyFile(const QString& source, const QString& destination, const CopyBytes& copyBytes)
{
    struct stat from {};
    if (::stat(QFile::encodeName(source).constData(), &from) != 0)
        return {errno, std::generic_category()};
    if (isSameFile(source, destination))
        return {};

    const QFileInfo target(destination);
    QTemporaryFile temporary(FileNameLimit::fittedPath(target.absolutePath(), u".", target.fileName(), u".XXXXXX"));
    if (!temporary.open())
        return {errno ? errno : EIO, std::generic_category()};
    temporary.close();
    if (const std::error_code error = (copyBytes ? copyBytes : copyKeepingTheError)(source, temporary.fileName()))
        return error;
    std::error_code error;
    std::filesystem::rename(nativePath(temporary.fileName()), nativePath(destination), error);
    if (!error)
        temporary.setAutoRemove(false);
    return error;
}

CaptureFileType RecordingResultController::fileType(const QString& extension)
{
    const QString lower = extension.toLower();
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(u"file."_s + lower, QMimeDatabase::MatchExtension);
    if (!mime.isValid() || mime.isDefault() || lower.isEmpty())
        return {lower.toUpper(), {lower}};
    QStringList extensions{lower};
    for (const QString& suffix : mime.suffixes())
        if (!extensions.contains(suffix.toLower()))
            extensions << suffix.toLower();
    return {mime.comment(), extensions};
}
