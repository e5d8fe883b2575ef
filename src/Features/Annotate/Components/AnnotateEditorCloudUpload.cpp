#include "Features/Annotate/Components/AnnotateEditorCloudUpload.h"

#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/Clock.h"
#include "Services/Cloud/CloudLinkClipboard.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/History/CaptureHistoryRecord.h"
#include "Shared/Localization/Texts/AnnotateUI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>

#include <memory>

using namespace Qt::StringLiterals;

struct AnnotateEditorCloudUpload::Run {
    QString uploadFile;
    bool isTemporary = false;
    bool isPrivateCopy = false;  // in a folder of its own, which goes with it
    QString fileName;  // of the source file, for the log
    std::optional<QString> previousKey;
    QDateTime startedAt;
    std::optional<QImage> renderedImage;
    std::shared_ptr<ScopedAccess> access = std::make_shared<ScopedAccess>();

    void end() const
    {
        access->stop();
        if (isPrivateCopy)
            QDir(QFileInfo(uploadFile).absolutePath()).removeRecursively();
        else if (isTemporary)
            QFile::remove(uploadFile);  // a failure leaves it in the temporary folder
    }
};

AnnotateEditorCloudUpload::AnnotateEditorCloudUpload(AnnotateState& state, Dependencies dependencies,
                                                     Presentation presentation, QObject* parent)
    : QObject(parent), m_state(state), m_deps(std::move(dependencies)), m_presentation(std::move(presentation))
{
}

AnnotateEditorCloudUpload::~AnnotateEditorCloudUpload() = default;

std::optional<QString> AnnotateEditorCloudUpload::writeRenderedImageToTemporaryFile(const QImage& image,
                                                                                   const QString& directory,
                                                                                   DiagnosticLogger& logger)
{
    if (directory.isEmpty())
        return std::nullopt;
    const std::expected<QByteArray, AnnotateExportError> data = AnnotateExporter::imageData(image, u"png", logger);
    if (!data)
        return std::nullopt;
    const QString path =
        QDir(directory).filePath(u"combined-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u".png"_s);
    if (const auto written = AnnotateExporter::writeFile(*data, path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        !written) {
        logger.logError(DiagnosticLogCategory::cloud, written.error(), u"Annotate temp render write failed"_s);
        return std::nullopt;
    }
    return path;
}

void AnnotateEditorCloudUpload::stopRenderFailed(const QString& logMessage, const DiagnosticContext& context)
{
    m_deps.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::cloud, logMessage, context);
    m_lastError = L10n::AnnotateUI::uploadRenderFailedMessage();
    if (m_presentation.showRenderFailed)
        m_presentation.showRenderFailed(*m_lastError);
}

void AnnotateEditorCloudUpload::start()
{
    if (m_isUploading)
        return;
    if (!m_deps.cloud.isConfigured()) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                          u"Annotate cloud upload skipped; cloud not configured"_s);
        if (m_presentation.showNotConfigured)
            m_presentation.showNotConfigured();
        return;
    }
    const std::optional<QString> sourcePath = m_state.sourcePath();
    if (!sourcePath) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                          u"Annotate cloud upload skipped; source URL missing"_s);
        return;
    }

    const std::optional<AnnotationSessionData> session =
        m_deps.makeSessionData ? m_deps.makeSessionData(m_state) : std::nullopt;
    Run run;
    run.renderedImage = AnnotateExporter::renderFinalImage(m_state, m_deps.logger);
    run.fileName = QFileInfo(*sourcePath).fileName();

    if (m_state.isCombineMode() && m_state.isManualImportSession()) {
        const std::optional<QString> temporary =
            run.renderedImage
                ? writeRenderedImageToTemporaryFile(*run.renderedImage, m_deps.temporaryDirectory, m_deps.logger)
                : std::nullopt;
        if (!temporary) {
            stopRenderFailed(u"Annotate cloud upload skipped; temp render failed"_s);
            return;
        }
        run.uploadFile = *temporary;
        run.isTemporary = true;
    } else if (!m_deps.isCaptureInOwnFolders || !m_deps.isCaptureInOwnFolders(*sourcePath)) {
        // A picture of the user's own opened from elsewhere is rewritten only by an explicit save:
        // the upload takes a private copy of the edit and leaves the file as it is.
        const auto copy = run.renderedImage ? AnnotateExporter::writePrivateCopy(*run.renderedImage, *sourcePath,
                                                                                  m_deps.temporaryDirectory, m_deps.logger)
                                            : std::unexpected(AnnotateExportError{AnnotateExportError::Kind::encodingFailed,
                                                                                  u"render returned nil"_s});
        if (!copy) {
            stopRenderFailed(u"Annotate cloud upload skipped; the private copy failed"_s,
                             {{u"reason"_s, copy.error().underlying().value_or(copy.error().description())}});
            return;
        }
        run.uploadFile = *copy;
        run.isTemporary = true;
        run.isPrivateCopy = true;
    } else {
        // The file on disk would not show the edit: upload only what was just saved.
        if (!run.renderedImage) {
            stopRenderFailed(u"Annotate cloud upload skipped; render failed"_s);
            return;
        }
        if (!m_deps.saveToSourceFile || !m_deps.saveToSourceFile(*run.renderedImage, m_state)) {
            stopRenderFailed(u"Annotate cloud upload skipped; saving the edit failed"_s);
            return;
        }
        // A reopened card editor takes its cached session first: it must hold what the file now does.
        if (const std::optional<QUuid>& card = m_state.quickAccessItemId(); session && card && m_deps.saveSessionCache)
            m_deps.saveSessionCache(*session, *card);
        if (session && m_deps.persistSession &&
            (didorazozavoruHistoryEnabled(m_deps.defaults) || (m_deps.hasHistoryRecord && m_deps.hasHistoryRecord(*sourcePath))))
            m_deps.persistSession(*session, *sourcePath);
        run.uploadFile = *sourcePath;
    }

    m_lastError.reset();
    setUploading(true);
    setProgress(0);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Annotate cloud upload started"_s,
                      {{u"fileName"_s, run.fileName},
                       {u"hasOldCloudKey"_s, m_state.cloudKey() ? u"true"_s : u"false"_s}});
    animateProgress(0.8, 400, true);
    run.startedAt = m_deps.clock.now();
    run.previousKey = m_state.cloudKey();

    *run.access = m_deps.fileAccess.beginAccessingURL(run.uploadFile);
    QPointer<AnnotateEditorCloudUpload> self(this);
    m_deps.cloud.upload(run.uploadFile, std::nullopt, std::nullopt,
                        [self, run](std::expected<CloudUploadResult, CloudError> result) {
                            if (!self) {
                                run.end();
                                return;
                            }
                            if (!result) {
                                self->m_deps.logger.logError(DiagnosticLogCategory::cloud, result.error(),
                                                             u"Annotate cloud upload failed"_s,
                                                             {{u"fileName"_s, run.fileName}});
                                self->finishFailure(run, result.error().description());
                                return;
                            }
                            self->finishSuccess(run, result->publicURL, result->key);
                        });
}

void removeReplacedCloudObject(CloudManaging& cloud, const QString& key, DiagnosticLogger& logger)
{
    cloud.deleteByKey(key, [logger = &logger](std::expected<void, CloudError> deleted) {
        if (!deleted)
            logger->logError(DiagnosticLogCategory::cloud, deleted.error(), u"Annotate old cloud object cleanup failed"_s);
    });
}

void AnnotateEditorCloudUpload::finishFailure(const Run& run, const QString& message)
{
    run.access->stop();
    setUploading(false);
    if (m_progressAnimation)
        m_progressAnimation->stop();
    setProgress(0);
    m_lastError = message;
    run.end();
}

void AnnotateEditorCloudUpload::finishSuccess(const Run& run, const QUrl& publicURL, const QString& key)
{
    if (run.previousKey)
        removeReplacedCloudObject(m_deps.cloud, *run.previousKey, m_deps.logger);
    m_state.setCloudURL(publicURL);
    m_state.setCloudKey(key);
    CloudLinkClipboard(m_deps.clipboard).settle({publicURL});

    const qint64 elapsed = run.startedAt.msecsTo(m_deps.clock.now());
    animateProgress(1.0, 150, false);
    later(int(std::max<qint64>(0, minimumVisibleMilliseconds - elapsed)), [this, run, publicURL, key] {
        setUploading(false);
        if (m_deps.playSound)
            m_deps.playSound(u"Pop");
        m_state.markAsSaved();
        if (const std::optional<QUuid>& card = m_state.quickAccessItemId()) {
            if (run.renderedImage && m_deps.updateQuickAccessThumbnail)
                m_deps.updateQuickAccessThumbnail(*card, *run.renderedImage);
            if (m_deps.setQuickAccessCloudURL)
                m_deps.setQuickAccessCloudURL(*card, publicURL, key);
        }
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Annotate cloud upload completed"_s,
                          {{u"fileName"_s, run.fileName}});
        later(closeDelayMilliseconds, [this] {
            if (m_presentation.closeWindow)
                m_presentation.closeWindow();
        });
        run.end();
    });
}

void AnnotateEditorCloudUpload::setUploading(bool uploading)
{
    if (m_isUploading == uploading)
        return;
    m_isUploading = uploading;
    emit uploadingChanged();
}

void AnnotateEditorCloudUpload::setProgress(double value)
{
    m_progress = value;
    emit progressChanged();
}

void AnnotateEditorCloudUpload::animateProgress(double to, int milliseconds, bool easeOut)
{
    if (!m_deps.animates) {
        setProgress(to);
        return;
    }
    if (!m_progressAnimation) {
        m_progressAnimation = new QVariantAnimation(this);
        connect(m_progressAnimation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { setProgress(value.toDouble()); });
    }
    m_progressAnimation->stop();
    m_progressAnimation->setStartValue(m_progress);
    m_progressAnimation->setEndValue(to);
    m_progressAnimation->setDuration(milliseconds);
    m_progressAnimation->setEasingCurve(easeOut ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    m_progressAnimation->start();
}

void AnnotateEditorCloudUpload::later(int milliseconds, std::function<void()> task)
{
    if (m_deps.after)
        m_deps.after(milliseconds, this, std::move(task));
    else
        QTimer::singleShot(milliseconds, this, std::move(task));
}
