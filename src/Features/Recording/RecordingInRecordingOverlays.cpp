#include "Features/Recording/RecordingInRecordingOverlays.h"

#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

using namespace Qt::StringLiterals;

namespace {

// A failure to make the bubble, as the log's error variant takes it.
struct CameraOverlayError {
    QString reason;
    QString description() const { return reason; }
    QString domain() const { return u"RecordingCameraOverlay"_s; }
};

}  // namespace

RecordingInRecordingOverlays::RecordingInRecordingOverlays(ScreenRecordingManager& recorder, DiagnosticLogger& logger,
                                                           const RecordingSessionUI::Factories& windows)
    : m_recorder(recorder), m_logger(logger), m_windows(windows)
{
}

RecordingInRecordingOverlays::~RecordingInRecordingOverlays() = default;

void RecordingInRecordingOverlays::setupCameraOverlay(const QRectF& rect, bool enabled, const QString& deviceID,
                                                      std::function<bool()> stillWanted, CameraDone done)
{
    if (!enabled) {
        cleanupCameraOverlay();
        done({});
        return;
    }
    if (!m_windows.requestCameraAccess || !m_windows.cameraOverlayWindow) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Camera overlay not available"_s);
        done(std::unexpected(RecordingError::setupFailed(RecordingError::Subject::camera, QString())));
        return;
    }
    std::weak_ptr<int> lifetime = m_lifetime;
    m_windows.requestCameraAccess([this, lifetime, rect, deviceID, stillWanted = std::move(stillWanted),
                                   done = std::move(done)](bool granted) mutable {
        if (lifetime.expired())
            return;
        if (!stillWanted()) {
            done(std::unexpected(RecordingError::cancelled()));
            return;
        }
        if (!granted) {
            done(std::unexpected(RecordingError::cameraPermissionDenied()));
            return;
        }
        if (m_cameraOverlayWindow) {
            showCameraOverlay(nullptr, done);
            return;
        }
        m_windows.cameraOverlayWindow(
            rect, deviceID,
            [this, lifetime, stillWanted = std::move(stillWanted),
             done = std::move(done)](std::expected<std::unique_ptr<RecordingSessionUI::CameraOverlayWindow>, QString> made) {
                if (lifetime.expired()) {
                    if (made)
                        (*made)->close();
                    return;
                }
                if (!stillWanted()) {
                    if (made)
                        (*made)->close();
                    done(std::unexpected(RecordingError::cancelled()));
                    return;
                }
                if (!made) {
                    m_logger.logError(DiagnosticLogCategory::recording, CameraOverlayError{made.error()}, u"Camera overlay setup failed"_s);
                    done(std::unexpected(RecordingError::setupFailed(RecordingError::Subject::camera, QString())));
                    return;
                }
                showCameraOverlay(std::move(*made), done);
            });
    });
}

void RecordingInRecordingOverlays::showCameraOverlay(std::unique_ptr<RecordingSessionUI::CameraOverlayWindow> made, const CameraDone& done)
{
    if (made) {
        // A bubble opened meanwhile stays; the late one goes.
        if (m_cameraOverlayWindow) {
            made->close();
        } else {
            m_cameraOverlayWindow = std::move(made);
            m_cameraOverlayWindow->startPreview();
        }
    }
    // In the filter before the first frame.
    m_recorder.addExceptedWindow(m_cameraOverlayWindow->overlayWindowID());
    done({});
}

void RecordingInRecordingOverlays::setupAnnotationOverlay(const QRectF& rect, RecordingSessionUI::ToolbarWindow* toolbar)
{
    if (!toolbar) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Annotation overlay setup skipped: toolbar missing"_s);
        return;
    }
    if (!m_windows.annotationOverlayWindow || !m_windows.annotationToolbarWindow) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Annotation overlay not available"_s);
        return;
    }
    RecordingAnnotationState& state = toolbar->annotationState();
    m_annotationOverlayWindow = m_windows.annotationOverlayWindow(rect, state);
    m_annotationOverlayWindow->orderFrontRegardless();
    const uint32_t windowID = m_annotationOverlayWindow->overlayWindowID();
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Annotation overlay created"_s,
                 {{u"windowID"_s, QString::number(windowID)},
                  {u"rect"_s, u"%1x%2"_s.arg(qint64(rect.width())).arg(qint64(rect.height()))}});

    m_annotationToolbarWindow = m_windows.annotationToolbarWindow(state, *toolbar, *m_annotationOverlayWindow, rect);
    m_annotationToolbarWindow->setAnchorButtonCenterXOffset(toolbar->annotateButtonCenterXOffset());
    toolbar->setOnAnnotateButtonOffsetChanged([this, &state](double offset) {
        if (!m_annotationToolbarWindow)
            return;
        m_annotationToolbarWindow->setAnchorButtonCenterXOffset(offset);
        if (state.isAnnotationEnabled())
            m_annotationToolbarWindow->positionRelativeToAnchor();
    });
    state.startCleanupTimer();
    m_recorder.addExceptedWindow(windowID);
}

void RecordingInRecordingOverlays::setupMouseEffects(const QRectF& rect, bool highlightClicks, bool highlightCursor)
{
    if (!highlightClicks && !highlightCursor) {
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Mouse effects disabled"_s);
        return;
    }
    if (!m_windows.clickHighlightWindow || !m_windows.clickHighlightService) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Mouse effects overlay not available"_s);
        return;
    }
    m_clickHighlightWindow = m_windows.clickHighlightWindow(rect);
    m_clickHighlightWindow->orderFrontRegardless();
    m_clickHighlightService = m_windows.clickHighlightService();
    // The handlers reach the window open when they run; the service is stopped before it closes.
    if (highlightClicks) {
        m_clickHighlightService->setOnMouseDown([this](QPointF point) {
            if (m_clickHighlightWindow)
                m_clickHighlightWindow->showClickEffect(point);
        });
        m_clickHighlightService->setOnMouseUp([this] {
            if (m_clickHighlightWindow)
                m_clickHighlightWindow->dismissClickEffect();
        });
        m_clickHighlightService->setOnMouseDragged([this](QPointF point) {
            if (m_clickHighlightWindow)
                m_clickHighlightWindow->moveClickEffect(point);
        });
    }
    if (highlightCursor) {
        m_clickHighlightWindow->setCursorHighlightEnabled(true);
        m_clickHighlightService->setOnMouseMoved([this](QPointF point) {
            if (m_clickHighlightWindow)
                m_clickHighlightWindow->moveCursorHighlight(point);
        });
    }
    m_clickHighlightService->start(rect);
    const uint32_t windowID = m_clickHighlightWindow->overlayWindowID();
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Mouse effects overlay started"_s,
                 {{u"windowID"_s, QString::number(windowID)},
                  {u"clickEffect"_s, highlightClicks},
                  {u"highlightEffect"_s, highlightCursor}});
    m_recorder.addExceptedWindow(windowID);
}

void RecordingInRecordingOverlays::setupKeystrokeOverlay(const QRectF& rect)
{
    if (!m_windows.keystrokeOverlayWindow || !m_windows.keystrokeMonitorService) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Keystroke overlay not available"_s);
        return;
    }
    m_keystrokeOverlayWindow = m_windows.keystrokeOverlayWindow(rect);
    m_keystrokeOverlayWindow->orderFrontRegardless();
    m_keystrokeMonitorService = m_windows.keystrokeMonitorService();
    m_keystrokeMonitorService->setOnKeystroke([this](const QString& text) {
        if (m_keystrokeOverlayWindow)
            m_keystrokeOverlayWindow->showKeystroke(text);
    });
    m_keystrokeMonitorService->start();
    const uint32_t windowID = m_keystrokeOverlayWindow->overlayWindowID();
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Keystroke overlay started"_s,
                 {{u"windowID"_s, QString::number(windowID)}});
    m_recorder.addExceptedWindow(windowID);
}

void RecordingInRecordingOverlays::cleanupClickHighlightOverlay()
{
    if (m_clickHighlightWindow || m_clickHighlightService)
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Mouse effects overlay cleanup"_s);
    if (auto service = std::move(m_clickHighlightService))
        service->stop();
    if (auto window = std::move(m_clickHighlightWindow))
        window->close();
}

void RecordingInRecordingOverlays::cleanupKeystrokeOverlay()
{
    if (m_keystrokeOverlayWindow || m_keystrokeMonitorService)
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Keystroke overlay cleanup"_s);
    if (auto service = std::move(m_keystrokeMonitorService))
        service->stop();
    if (auto window = std::move(m_keystrokeOverlayWindow))
        window->close();
}

void RecordingInRecordingOverlays::cleanupAnnotationOverlay(RecordingSessionUI::ToolbarWindow* toolbar)
{
    if (!m_annotationOverlayWindow && !m_annotationToolbarWindow)
        return;
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Annotation overlay cleanup"_s);
    if (toolbar) {
        RecordingAnnotationState& state = toolbar->annotationState();
        state.stopCleanupTimer();
        state.setAnnotationEnabled(false);
    }
    if (auto palette = std::move(m_annotationToolbarWindow))
        palette->close();
    if (auto overlay = std::move(m_annotationOverlayWindow))
        overlay->close();
}

void RecordingInRecordingOverlays::cleanupCameraOverlay()
{
    if (auto bubble = std::move(m_cameraOverlayWindow))
        bubble->close();
}
