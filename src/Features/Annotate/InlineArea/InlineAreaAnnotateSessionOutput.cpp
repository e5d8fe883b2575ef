#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Models/AnnotationSessionData.h"
#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Platform/InlineSessionPlatform.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/PostCapture/CaptureCloudUploadService.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "Shared/Localization/Texts/CaptureOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

// The session's outputs: copy, save, save and upload, pin, the recognition panels and the
// hand-offs to other capture modes. Each starts on the GUI thread from a value snapshot of the
// document; rendering and encoding run on the thread pool. What must go on after the session has
// ended (a copy, the upload, the stored session data, a hand-off) holds only values and the
// long-lived services, and touches the session through a QPointer.

struct InlineAreaAnnotateSession::CommittedSession {
    std::optional<QImage> sourceImage;  // the cropped area without annotations
    AnnotationSessionData data;         // its original bytes are filled in when stored
};

namespace {

constexpr int handOffDelayMs = 150;
constexpr double savedToClipboardSeconds = 1.6;
constexpr double failureSeconds = 2.5;

void showToast(AppToastManager& toasts, const QString& message, AppToastStyle style, AppToastVariant variant, double seconds)
{
    toasts.show(message, style, AppToastPosition::bottomCenter, seconds, variant, AppToastIconMode::symbol);
}

// Runs the continuations that outlive a session.
QObject* applicationContext()
{
    return QCoreApplication::instance();
}

}  // namespace

// --- Shared steps

InlineAreaSessionOutputs InlineAreaAnnotateSession::outputs() const
{
    return m_env.outputs ? m_env.outputs() : InlineAreaSessionOutputs::live();
}

std::optional<AnnotateRenderSnapshot> InlineAreaAnnotateSession::takeRenderSnapshot()
{
    m_state->commitTextEditing();
    return m_state->makeRenderSnapshot();
}

std::optional<InlineAreaRenderedImage> InlineAreaAnnotateSession::renderedImage(const QImage& finalImage)
{
    if (finalImage.isNull())
        return std::nullopt;
    const QSizeF points = finalImage.deviceIndependentSize();
    if (!(points.width() > 0) || !(points.height() > 0))
        return std::nullopt;
    const double scale = finalImage.width() / points.width();
    return InlineAreaRenderedImage{finalImage, scale > 1 ? scale : 1.0, points};
}

void InlineAreaAnnotateSession::render(AnnotateRenderSnapshot snapshot, DiagnosticLogger& logger, QObject* context, RenderDone done)
{
    AnnotateExporter::renderFinalImageAsync(std::move(snapshot), logger, context,
                                            [done = std::move(done)](std::optional<QImage> image) {
                                                done(image ? renderedImage(*image) : std::nullopt);
                                            });
}

void InlineAreaAnnotateSession::copyToClipboard(AnnotateRenderSnapshot snapshot, DiagnosticLogger& logger,
                                                const InlineAreaSessionOutputs& outputs, std::function<void(bool copied)> done)
{
    const std::function<void()> failed = [toasts = &outputs.toasts, done] {
        showToast(*toasts, L10n::CaptureOutput::copyImageFailed(), AppToastStyle::error, AppToastVariant::regular, failureSeconds);
        done(false);
    };
    render(std::move(snapshot), logger, applicationContext(),
           [copyBitmap = outputs.copyBitmap, failed, done](std::optional<InlineAreaRenderedImage> rendered) {
               if (!rendered) {
                   failed();
                   return;
               }
               copyBitmap(rendered->image, rendered->scale, [failed, done](bool copied) {
                   if (copied)
                       done(true);
                   else
                       failed();
               });
           });
}

void InlineAreaAnnotateSession::showRenderFailure(AppToastManager& toasts)
{
    showToast(toasts, L10n::CaptureOutput::renderFailed(), AppToastStyle::error, AppToastVariant::regular, failureSeconds);
}

InlineAreaScreenPlace InlineAreaAnnotateSession::screenPlace(const QRectF& desktopRect, const QSizeF& size) const
{
    // Top-left corner at the rectangle's, in both spaces.
    const QRectF area = screenRect(desktopRect);
    const QRectF frame(area.left(), area.bottom() - size.height(), size.width(), size.height());
    QPointF widgetOrigin = desktopRect.topLeft();
    const InlineAreaAnnotateDisplay* d = display(controlDisplayID(desktopRect));
    if (d && d->qtScreen)
        widgetOrigin = QPointF(d->qtScreen->geometry().topLeft()) + (desktopRect.topLeft() - d->localFrame.topLeft());
    return {frame, QRectF(widgetOrigin, size).toAlignedRect()};
}

std::optional<QRectF> InlineAreaAnnotateSession::shownControlsRect() const
{
    std::optional<QRectF> shown;
    for (QWidget* window : windows())
        if (const auto* panel = qobject_cast<InlineAreaAnnotatePanel*>(window); panel && panel->rootView())
            if (const std::optional<QRectF> controls = panel->rootView()->shownControlsRect())
                shown = shown ? shown->united(*controls) : *controls;
    return shown;
}

InlineAreaAnnotateSession::CommittedSession InlineAreaAnnotateSession::committedSession() const
{
    return {m_state->sourceImage(), AnnotateManager::snapshot(*m_state, {})};
}

std::optional<QByteArray> InlineAreaAnnotateSession::pngData(const QImage& image, DiagnosticLogger& logger)
{
    auto data = AnnotateExporter::imageData(image, u"png", logger);
    return data ? std::optional<QByteArray>(std::move(*data)) : std::nullopt;
}

void InlineAreaAnnotateSession::persistCommittedSession(const QString& filePath, CommittedSession session,
                                                        AnnotationSessionStore& store, DiagnosticLogger& logger,
                                                        std::function<void()> done)
{
    if (!store.shouldPersist(filePath) || !session.sourceImage) {
        done();
        return;
    }
    QtConcurrent::run([image = *session.sourceImage, &logger] { return pngData(image, logger); })
        .then(applicationContext(),
              [filePath, data = std::move(session.data), &store, done](std::optional<QByteArray> png) mutable {
                  if (!png) {
                      done();
                      return;
                  }
                  data.originalImageData = std::move(*png);
                  store.persistOffMain(std::move(data), filePath, [done](bool) { done(); });
              });
}

void InlineAreaAnnotateSession::finishWithSavedFile(QPointer<InlineAreaAnnotateSession> self, const QString& filePath,
                                                    CommittedSession session, const InlineAreaSessionOutputs& outputs,
                                                    DiagnosticLogger& logger)
{
    if (outputs.playCaptureSound)
        outputs.playCaptureSound();
    if (self)
        self->complete(CaptureResult::success(filePath), true);
    persistCommittedSession(filePath, std::move(session), outputs.sessionStore, logger, [self] {
        if (self)
            self->setOutputPending(false);
    });
}

std::optional<AnnotateRenderSnapshot> InlineAreaAnnotateSession::startPendingOutput()
{
    if (m_phase != InlineAreaAnnotatePhase::annotating || m_isOutputPending)
        return std::nullopt;
    std::optional<AnnotateRenderSnapshot> snapshot = takeRenderSnapshot();
    if (snapshot)
        setOutputPending(true);
    return snapshot;
}

void InlineAreaAnnotateSession::renderPendingOutput(AnnotateRenderSnapshot snapshot, const InlineAreaSessionOutputs& outputs,
                                                    std::function<void(const InlineAreaRenderedImage&)> rendered)
{
    render(std::move(snapshot), logger(), this,
           [this, toasts = &outputs.toasts, rendered = std::move(rendered)](std::optional<InlineAreaRenderedImage> image) {
               if (image) {
                   rendered(*image);
                   return;
               }
               showRenderFailure(*toasts);
               setOutputPending(false);
           });
}

// --- Clipboard

void InlineAreaAnnotateSession::saveToClipboardAndClose()
{
    // The panels go at once and the copy runs behind them. The session reports the copy only once
    // the clipboard holds the image; a failed copy brings the panels back with the annotations,
    // so nothing is lost.
    std::optional<AnnotateRenderSnapshot> snapshot = startPendingOutput();
    if (!snapshot)
        return;
    const InlineAreaSessionOutputs outs = outputs();
    hidePanelsWhileOutputRuns();
    QPointer<InlineAreaAnnotateSession> self(this);
    copyToClipboard(std::move(*snapshot), logger(), outs, [self, sound = outs.playCaptureSound](bool copied) {
        if (copied && sound)
            sound();
        if (!self)
            return;
        self->setOutputPending(false);
        if (copied)
            self->complete(CaptureResult::copiedToClipboard(), true);
        else
            self->showPanelsAgain();
    });
}

void InlineAreaAnnotateSession::hidePanelsWhileOutputRuns()
{
    m_panelsHiddenForOutput.clear();
    for (QWidget* window : windows()) {
        m_panelsHiddenForOutput.append(window);
        window->hide();
    }
    // Keys go to the program below until the panels come back.
    platform().releaseKeyboard();
}

void InlineAreaAnnotateSession::showPanelsAgain()
{
    const QList<QPointer<QWidget>> hidden = std::exchange(m_panelsHiddenForOutput, {});
    if (m_didComplete)
        return;
    for (const QPointer<QWidget>& window : hidden) {
        if (!window)
            continue;
        window->show();
        window->raise();
    }
    for (const QPointer<QWidget>& window : hidden)
        if (window) {
            window->activateWindow();
            break;
        }
    grabKeyboardIfNeeded();
}

void InlineAreaAnnotateSession::copyCurrentImage()
{
    if (m_phase != InlineAreaAnnotatePhase::annotating)
        return;
    std::optional<AnnotateRenderSnapshot> snapshot = takeRenderSnapshot();
    if (!snapshot)
        return;
    const InlineAreaSessionOutputs outs = outputs();
    copyToClipboard(std::move(*snapshot), logger(), outs, [toasts = &outs.toasts](bool copied) {
        if (copied)
            showToast(*toasts, L10n::CaptureOutput::savedToClipboard(), AppToastStyle::success, AppToastVariant::compact,
                      savedToClipboardSeconds);
    });
}

// --- Files

void InlineAreaAnnotateSession::download()
{
    std::optional<AnnotateRenderSnapshot> snapshot = startPendingOutput();
    if (!snapshot)
        return;
    const InlineAreaSessionOutputs outs = outputs();
    renderPendingOutput(std::move(*snapshot), outs, [this, outs](const InlineAreaRenderedImage& rendered) {
        // The panels take no input while the save is pending, so the document is what was rendered.
        QPointer<InlineAreaAnnotateSession> self(this);
        outs.download.download(rendered.image, rendered.scale, m_outputFormat, m_context, m_env.defaults,
                               [self, outs, session = committedSession(), &log = logger()](CaptureDownloadOutcome outcome) {
                                   const QString* path = outcome.savedFilePath();
                                   if (!path) {
                                       if (self)
                                           self->setOutputPending(false);
                                       return;
                                   }
                                   finishWithSavedFile(self, *path, session, outs, log);
                               });
    });
}

void InlineAreaAnnotateSession::uploadToCloudAndClose()
{
    if (m_phase != InlineAreaAnnotatePhase::annotating || m_isOutputPending)
        return;
    const InlineAreaSessionOutputs outs = outputs();
    if (!outs.cloudUpload.ensureConfigured())
        return;
    std::optional<AnnotateRenderSnapshot> snapshot = startPendingOutput();
    if (!snapshot)
        return;
    QElapsedTimer clock;
    clock.start();
    renderPendingOutput(std::move(*snapshot), outs, [this, outs, clock](const InlineAreaRenderedImage& rendered) {
        const qint64 saveStartNs = clock.nsecsElapsed();
        QPointer<InlineAreaAnnotateSession> self(this);
        outs.cloudUpload.saveToExportDirectory(
            rendered.image, rendered.scale, m_outputFormat, m_context, std::nullopt,
            [self, outs, clock, saveStartNs, session = committedSession(), &log = logger()](std::optional<QString> path) {
                if (!path) {
                    if (self)
                        self->setOutputPending(false);
                    return;
                }
                log.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Capture cloud upload ready"_s,
                        {{u"renderMs"_s, saveStartNs / 1'000'000}, {u"saveMs"_s, (clock.nsecsElapsed() - saveStartNs) / 1'000'000}});
                // The upload runs on its own once the session has ended.
                outs.runLater(0, [upload = &outs.cloudUpload, file = *path] { upload->uploadAndCopyLink(file); });
                finishWithSavedFile(self, *path, session, outs, log);
            });
    });
}

// --- Pin and panels

void InlineAreaAnnotateSession::pinToScreen()
{
    if (m_phase != InlineAreaAnnotatePhase::annotating || !m_selectionRect)
        return;
    std::optional<AnnotateRenderSnapshot> snapshot = takeRenderSnapshot();
    if (!snapshot)
        return;
    const QRectF selection = *m_selectionRect;
    const InlineAreaSessionOutputs outs = outputs();
    render(std::move(*snapshot), logger(), this, [this, outs, selection](std::optional<InlineAreaRenderedImage> rendered) {
        if (!rendered) {
            showRenderFailure(outs.toasts);
            return;
        }
        if (m_didComplete)
            return;
        if (!outs.panels.pin(rendered->image, rendered->scale, screenPlace(selection, rendered->pointSize)))
            return;
        // The area lives on in the pin window: no file and no clipboard, so the session ends as
        // cancelled.
        complete(CaptureResult::failure(CaptureError::cancelled()), true);
    });
}

void InlineAreaAnnotateSession::presentRecognitionPanel(PanelPresenter present)
{
    if (!m_selectionRect)
        return;
    std::optional<AnnotateRenderSnapshot> snapshot = takeRenderSnapshot();
    if (!snapshot)
        return;
    // Beside the area and its toolbar, clear of the toolbar: a panel over it would hide its buttons.
    const std::optional<QRectF> controls = shownControlsRect();
    const QRectF area = controls ? m_selectionRect->united(*controls) : *m_selectionRect;
    InlineAreaScreenPlace beside = screenPlace(area, area.size());
    if (controls)
        beside.keepClear = screenRect(*controls);
    const InlineAreaSessionOutputs outs = outputs();
    render(std::move(*snapshot), logger(), applicationContext(),
           [outs, beside, present = std::move(present)](std::optional<InlineAreaRenderedImage> rendered) {
               if (!rendered) {
                   showRenderFailure(outs.toasts);
                   return;
               }
               present(outs.panels, rendered->image, beside);
           });
}

void InlineAreaAnnotateSession::showImageToText()
{
    if (m_phase == InlineAreaAnnotatePhase::annotating) {
        // The area as drawn: typed text is read, what a blur hides is not.
        presentRecognitionPanel([](InlineAreaOutputPanels& panels, const QImage& image, const InlineAreaScreenPlace& beside) {
            panels.recognizeText(image, beside);
        });
        return;
    }
    handOffToCaptureMode([](InlineAreaCaptureCommands& commands, const QRectF&) { commands.captureOCR(); },
                         [](InlineAreaCaptureCommands& commands) { commands.captureOCR(); });
}

void InlineAreaAnnotateSession::readQRCode()
{
    if (m_phase != InlineAreaAnnotatePhase::annotating)
        return;
    presentRecognitionPanel([](InlineAreaOutputPanels& panels, const QImage& image, const InlineAreaScreenPlace& beside) {
        panels.readQRCode(image, beside);
    });
}

void InlineAreaAnnotateSession::showTranslate()
{
    if (m_phase != InlineAreaAnnotatePhase::annotating)
        return;
    presentRecognitionPanel([](InlineAreaOutputPanels& panels, const QImage& image, const InlineAreaScreenPlace& beside) {
        panels.translate(image, beside);
    });
}

// --- Hand-offs

void InlineAreaAnnotateSession::handOffToCaptureMode(std::function<void(InlineAreaCaptureCommands&, const QRectF&)> withSelection,
                                                     std::function<void(InlineAreaCaptureCommands&)> withoutSelection)
{
    std::optional<QRectF> area;
    if (m_phase == InlineAreaAnnotatePhase::annotating && m_selectionRect)
        area = screenRect(*m_selectionRect);
    const InlineAreaSessionOutputs outs = outputs();
    cancel();  // the session may be gone from here on
    outs.runLater(handOffDelayMs, [commands = outs.captureCommands, area, withSelection = std::move(withSelection),
                                   withoutSelection = std::move(withoutSelection)] {
        InlineAreaCaptureCommands* target = commands ? commands() : nullptr;
        if (!target)
            return;
        if (area)
            withSelection(*target, *area);
        else
            withoutSelection(*target);
    });
}

void InlineAreaAnnotateSession::switchToScrollshot()
{
    handOffToCaptureMode([](InlineAreaCaptureCommands& commands, const QRectF& rect) { commands.captureScrolling(rect); },
                         [](InlineAreaCaptureCommands& commands) { commands.captureScrolling(); });
}

void InlineAreaAnnotateSession::switchToRecord()
{
    handOffToCaptureMode([](InlineAreaCaptureCommands& commands, const QRectF& rect) { commands.startRecordingFlow(rect); },
                         [](InlineAreaCaptureCommands& commands) { commands.startRecordingFlow(); });
}
