#include "Features/Capture/ScreenCaptureShortcutCommands.h"

#include "Features/Capture/OCRCaptureFlow.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/ScreenRecordingManager.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Localization/L10nCapture.h"
#include "Shared/Localization/L10nCommon.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString modeDetail(AreaSelectionInteractionMode mode)
{
    return mode == AreaSelectionInteractionMode::applicationWindow ? u"application"_s : u"manual"_s;
}

RecordingCaptureMode recordingCaptureMode(AreaSelectionInteractionMode mode)
{
    return mode == AreaSelectionInteractionMode::applicationWindow ? RecordingCaptureMode::application : RecordingCaptureMode::area;
}

// The smallest rectangle of whole points that holds `rect`.
QRectF integralRect(const QRectF& rect)
{
    const double left = std::floor(rect.left());
    const double top = std::floor(rect.top());
    return QRectF(QPointF(left, top), QPointF(std::ceil(rect.right()), std::ceil(rect.bottom())));
}

} // namespace

ScreenCaptureShortcutCommands::ScreenCaptureShortcutCommands(ScreenCaptureViewModel& viewModel, ScreenCaptureShortcutServices services,
                                                             std::function<void()> activateApplication)
    : m_viewModel(viewModel), m_services(std::move(services)), m_activateApplication(std::move(activateApplication))
{
    Q_ASSERT(m_services.recording && m_services.recorder && m_services.scrolling && m_services.cloudUploads
             && m_services.availability);
}

void ScreenCaptureShortcutCommands::toggleCloudUploads()
{
    if (!m_services.cloudUploads->toggleWindow())
        return;
    if (m_activateApplication)
        m_activateApplication();
}

// --- Recording shortcuts

void ScreenCaptureShortcutCommands::toggleRecording(AreaSelectionInteractionMode initialInteractionMode)
{
    RecordingCoordinator& coordinator = *m_services.recording;
    if (coordinator.isActive()) {
        m_viewModel.logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording shortcut: stop"_s,
                                 {{u"recorderState"_s, toRaw(m_services.recorder->state()).toString()},
                                  {u"initialMode"_s, modeDetail(initialInteractionMode)}});
        coordinator.stopFromStatusItem();
        return;
    }
    m_viewModel.logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording shortcut: start"_s,
                             {{u"initialMode"_s, modeDetail(initialInteractionMode)}});
    startRecordingFlow(initialInteractionMode);
}

void ScreenCaptureShortcutCommands::togglePenRecording()
{
    RecordingCoordinator& coordinator = *m_services.recording;
    if (coordinator.isActive())
        coordinator.togglePenFromShortcut();
}

void ScreenCaptureShortcutCommands::togglePause()
{
    ScreenRecordingManager& recorder = *m_services.recorder;
    const RecordingState state = recorder.state();
    if (state == RecordingState::recording || state == RecordingState::paused) {
        m_viewModel.logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Pause shortcut: toggle"_s);
        recorder.togglePause();
        return;
    }
    m_viewModel.logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                             u"Pause shortcut ignored: no active recording"_s);
}

void ScreenCaptureShortcutCommands::restartRecording()
{
    RecordingCoordinator& coordinator = *m_services.recording;
    if (coordinator.isActive())
        coordinator.restartRecording();
}

void ScreenCaptureShortcutCommands::deleteRecording()
{
    RecordingCoordinator& coordinator = *m_services.recording;
    if (coordinator.isActive())
        coordinator.deleteRecording();
}

// --- Recording entries

void ScreenCaptureShortcutCommands::startRecordingFlow(AreaSelectionInteractionMode initialInteractionMode)
{
    if (!m_viewModel.hasPermission()) {
        m_viewModel.requestPermission();
        return;
    }
    RecordingCoordinator& coordinator = *m_services.recording;
    if (coordinator.isActive())
        return;
    if (m_viewModel.isAreaSelectionActive()) {
        m_viewModel.logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                                 u"startRecordingFlow blocked: area selection active"_s);
        return;
    }
    // Recording does not exist yet: the recording coordinator says so before the user is asked to
    // select anything.
    coordinator.showToolbar(QRectF(), recordingCaptureMode(initialInteractionMode), std::nullopt, {});
}

void ScreenCaptureShortcutCommands::startRecordingFlow(const QRectF& selectedScreenRect)
{
    if (!m_viewModel.hasPermission()) {
        m_viewModel.requestPermission();
        return;
    }
    RecordingCoordinator& coordinator = *m_services.recording;
    if (coordinator.isActive() || m_viewModel.isAreaSelectionActive()) {
        m_viewModel.logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                                 u"startRecordingFlow(selectedScreenRect:) blocked: capture active"_s);
        return;
    }
    const QRectF rect = selectedScreenRect.normalized();
    if (rect.width() < 1 || rect.height() < 1) {
        startRecordingFlow(AreaSelectionInteractionMode::manualRegion);
        return;
    }
    m_viewModel.logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording flow started from selection"_s,
                             {{u"rect"_s, AreaSelectionGeometry::sizeDescription(rect)},
                              {u"origin"_s, u"%1,%2"_s.arg(qint64(rect.x())).arg(qint64(rect.y()))}});
    const std::shared_ptr<HiddenWindowSession> hidden =
        m_viewModel.hideVisibleNormalWindowsIfNeeded(m_viewModel.shouldHideOwnWindowsForRecordingToolbarFlow());
    coordinator.showToolbar(rect, RecordingCaptureMode::area, std::nullopt, [hidden] { hidden->restore(); });
}

// --- Scrolling capture entries

bool ScreenCaptureShortcutCommands::canBeginScrollingCapture()
{
    if (m_services.scrolling->isActive()) {
        if (m_services.showWarningToast)
            m_services.showWarningToast(L10n::ScrollingCapture::toastSessionAlreadyActive());
        return false;
    }
    if (m_viewModel.isAreaSelectionActive()) {
        m_viewModel.logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture,
                                 u"captureScrolling blocked: area selection active"_s);
        return false;
    }
    return true;
}

ShareableContentTask ScreenCaptureShortcutCommands::prefetchScrollingCaptureContent()
{
    return m_viewModel.captureManager().prefetchShareableContent(m_viewModel.excludesDesktopIcons() || m_viewModel.excludesDesktopWidgets(),
                                                                 false);
}

void ScreenCaptureShortcutCommands::beginScrollingCaptureSession(const QRectF& rect, ShareableContentTask prefetchedContentTask,
                                                                 std::shared_ptr<HiddenWindowSession> hiddenWindowSession)
{
    m_services.scrolling->beginSession(rect, m_viewModel.resolvedFormat(), CaptureContext{}, std::move(prefetchedContentTask),
                                       [hiddenWindowSession] {
                                           if (hiddenWindowSession)
                                               hiddenWindowSession->restore();
                                       });
}

void ScreenCaptureShortcutCommands::captureScrolling()
{
    if (!canBeginScrollingCapture())
        return;
    // Scrolling capture does not exist yet: its coordinator says so before the user is asked to
    // select an area.
    m_services.scrolling->beginSession(QRectF(), m_viewModel.resolvedFormat(), CaptureContext{}, nullptr, {});
}

void ScreenCaptureShortcutCommands::captureScrolling(const QRectF& selectedScreenRect)
{
    if (!canBeginScrollingCapture())
        return;
    const QRectF rect = integralRect(selectedScreenRect.normalized());
    if (rect.width() < 1 || rect.height() < 1) {
        captureScrolling();
        return;
    }
    m_viewModel.logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Scrolling capture flow started from selection"_s,
                             {{u"format"_s, m_viewModel.resolvedFormat().fileExtension().toString()},
                              {u"rect"_s, u"%1x%2"_s.arg(qint64(rect.width())).arg(qint64(rect.height()))}});
    ShareableContentTask prefetched = prefetchScrollingCaptureContent();
    const std::shared_ptr<HiddenWindowSession> hidden = m_viewModel.hideVisibleNormalWindowsIfNeeded(true);
    QPointer<ScreenCaptureViewModel> self(&m_viewModel);
    m_viewModel.afterWindowsSettled(hidden, m_viewModel.windowHideSettleDelay(), [self, hidden, rect, prefetched] {
        if (!self) {
            hidden->restore();
            return;
        }
        self->beginScrollingCaptureSession(rect, prefetched, hidden);
    });
}

// --- Text recognition and cutout entries

void ScreenCaptureShortcutCommands::captureOCR()
{
    OCRCaptureFlow::start(m_viewModel, m_services.ocr);
}

void ScreenCaptureShortcutCommands::captureObjectCutout()
{
    if (m_viewModel.isAreaSelectionActive()) {
        m_viewModel.logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture,
                                 u"captureObjectCutout blocked: area selection active"_s);
        return;
    }
    m_services.availability->reportUnavailable(L10n::Actions::captureSubject(), DiagnosticLogCategory::capture);
}
