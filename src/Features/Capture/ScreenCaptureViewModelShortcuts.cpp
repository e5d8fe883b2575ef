// The global hot keys' hand-over, the recording shortcuts and the entries of scrolling capture,
// recording, text recognition and cutout.

#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/ScreenRecordingManager.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/L10nCapture.h"
#include "Shared/Localization/L10nCommon.h"
#include "Services/Diagnostics/FeatureAvailability.h"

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

// --- Dispatch

void ScreenCaptureViewModel::shortcutTriggered(ShortcutAction action)
{
    if (!m_shortcutHandler) {
        logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::action, u"Hot key ignored: no action handler"_s,
                     {{u"action"_s, toRaw(action).toString()}});
        return;
    }
    m_shortcutHandler(action);
}

void ScreenCaptureViewModel::toggleCloudUploadsFromShortcut()
{
    if (!CloudUploadHistoryWindowController::shared().toggleWindow())
        return;
    const OwnWindowOperations windows = m_dependencies.ownWindows.value_or(OwnWindowOperations::qt());
    if (windows.activateApplication)
        windows.activateApplication();
}

void ScreenCaptureViewModel::captureRepeatArea()
{
    FeatureAvailability::shared().reportUnavailable(L10n::Actions::captureRepeatArea(), DiagnosticLogCategory::capture);
}

// --- Recording shortcuts

void ScreenCaptureViewModel::toggleRecordingFromShortcut(AreaSelectionInteractionMode initialInteractionMode)
{
    RecordingCoordinator& coordinator = RecordingCoordinator::shared();
    if (coordinator.isActive()) {
        logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording shortcut: stop"_s,
                     {{u"recorderState"_s, toRaw(ScreenRecordingManager::shared().state()).toString()},
                      {u"initialMode"_s, modeDetail(initialInteractionMode)}});
        coordinator.stopFromStatusItem();
        return;
    }
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording shortcut: start"_s,
                 {{u"initialMode"_s, modeDetail(initialInteractionMode)}});
    startRecordingFlow(initialInteractionMode);
}

void ScreenCaptureViewModel::togglePenRecordingFromShortcut()
{
    RecordingCoordinator& coordinator = RecordingCoordinator::shared();
    if (coordinator.isActive())
        coordinator.togglePenFromShortcut();
}

void ScreenCaptureViewModel::togglePauseFromShortcut()
{
    ScreenRecordingManager& recorder = ScreenRecordingManager::shared();
    const RecordingState state = recorder.state();
    if (state == RecordingState::recording || state == RecordingState::paused) {
        logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Pause shortcut: toggle"_s);
        recorder.togglePause();
        return;
    }
    logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Pause shortcut ignored: no active recording"_s);
}

void ScreenCaptureViewModel::restartRecordingFromShortcut()
{
    RecordingCoordinator& coordinator = RecordingCoordinator::shared();
    if (coordinator.isActive())
        coordinator.restartRecording();
}

void ScreenCaptureViewModel::deleteRecordingFromShortcut()
{
    RecordingCoordinator& coordinator = RecordingCoordinator::shared();
    if (coordinator.isActive())
        coordinator.deleteRecording();
}

// --- Recording entries

void ScreenCaptureViewModel::startRecordingFlow()
{
    startRecordingFlow(AreaSelectionInteractionMode::manualRegion);
}

void ScreenCaptureViewModel::startApplicationRecordingFlow()
{
    startRecordingFlow(AreaSelectionInteractionMode::applicationWindow);
}

void ScreenCaptureViewModel::startRecordingFlow(AreaSelectionInteractionMode initialInteractionMode)
{
    if (!hasPermission()) {
        requestPermission();
        return;
    }
    RecordingCoordinator& coordinator = RecordingCoordinator::shared();
    if (coordinator.isActive())
        return;
    if (isAreaSelectionActive()) {
        logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"startRecordingFlow blocked: area selection active"_s);
        return;
    }
    // Recording does not exist yet: the recording coordinator says so before the user is asked to
    // select anything.
    coordinator.showToolbar(QRectF(), recordingCaptureMode(initialInteractionMode), std::nullopt, {});
}

void ScreenCaptureViewModel::startRecordingFlow(const QRectF& selectedScreenRect)
{
    if (!hasPermission()) {
        requestPermission();
        return;
    }
    RecordingCoordinator& coordinator = RecordingCoordinator::shared();
    if (coordinator.isActive() || isAreaSelectionActive()) {
        logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                     u"startRecordingFlow(selectedScreenRect:) blocked: capture active"_s);
        return;
    }
    const QRectF rect = selectedScreenRect.normalized();
    if (rect.width() < 1 || rect.height() < 1) {
        startRecordingFlow();
        return;
    }
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording flow started from selection"_s,
                 {{u"rect"_s, AreaSelectionGeometry::sizeDescription(rect)},
                  {u"origin"_s, u"%1,%2"_s.arg(qint64(rect.x())).arg(qint64(rect.y()))}});
    const std::shared_ptr<HiddenWindowSession> hidden = hideVisibleNormalWindowsIfNeeded(shouldHideOwnWindowsForRecordingToolbarFlow());
    coordinator.showToolbar(rect, RecordingCaptureMode::area, std::nullopt, [hidden] { hidden->restore(); });
}

// --- Scrolling capture entries

bool ScreenCaptureViewModel::canBeginScrollingCapture()
{
    if (ScrollingCaptureCoordinator::shared().isActive()) {
        AppToastManager::shared().show(L10n::ScrollingCapture::toastSessionAlreadyActive(), AppToastStyle::warning,
                                       AppToastPosition::bottomCenter, 2.5, AppToastVariant::regular, AppToastIconMode::symbol);
        return false;
    }
    if (isAreaSelectionActive()) {
        logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"captureScrolling blocked: area selection active"_s);
        return false;
    }
    return true;
}

ShareableContentTask ScreenCaptureViewModel::prefetchScrollingCaptureContent()
{
    return captureManager().prefetchShareableContent(excludesDesktopIcons() || excludesDesktopWidgets(), false);
}

void ScreenCaptureViewModel::beginScrollingCaptureSession(const QRectF& rect, ShareableContentTask prefetchedContentTask,
                                                          std::shared_ptr<HiddenWindowSession> hiddenWindowSession)
{
    ScrollingCaptureCoordinator::shared().beginSession(rect, resolvedFormat(), CaptureContext{}, std::move(prefetchedContentTask),
                                                       [hiddenWindowSession] {
                                                           if (hiddenWindowSession)
                                                               hiddenWindowSession->restore();
                                                       });
}

void ScreenCaptureViewModel::captureScrolling()
{
    if (!canBeginScrollingCapture())
        return;
    // Scrolling capture does not exist yet: its coordinator says so before the user is asked to
    // select an area.
    ScrollingCaptureCoordinator::shared().beginSession(QRectF(), resolvedFormat(), CaptureContext{}, nullptr, {});
}

void ScreenCaptureViewModel::captureScrolling(const QRectF& selectedScreenRect)
{
    if (!canBeginScrollingCapture())
        return;
    const QRectF rect = integralRect(selectedScreenRect.normalized());
    if (rect.width() < 1 || rect.height() < 1) {
        captureScrolling();
        return;
    }
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Scrolling capture flow started from selection"_s,
                 {{u"format"_s, resolvedFormat().fileExtension().toString()},
                  {u"rect"_s, u"%1x%2"_s.arg(qint64(rect.width())).arg(qint64(rect.height()))}});
    ShareableContentTask prefetched = prefetchScrollingCaptureContent();
    const std::shared_ptr<HiddenWindowSession> hidden = hideVisibleNormalWindowsIfNeeded(true);
    QPointer<ScreenCaptureViewModel> self(this);
    afterWindowsSettled(hidden, windowHideSettleDelay(), [self, hidden, rect, prefetched] {
        if (!self) {
            hidden->restore();
            return;
        }
        self->beginScrollingCaptureSession(rect, prefetched, hidden);
    });
}

// --- Text recognition and cutout entries

void ScreenCaptureViewModel::captureOCR()
{
    if (isAreaSelectionActive()) {
        logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ocr, u"captureOCR blocked: area selection active"_s);
        return;
    }
    FeatureAvailability::shared().reportUnavailable(L10n::Actions::captureTextOCR(), DiagnosticLogCategory::ocr);
}

void ScreenCaptureViewModel::captureObjectCutout()
{
    if (isAreaSelectionActive()) {
        logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"captureObjectCutout blocked: area selection active"_s);
        return;
    }
    FeatureAvailability::shared().reportUnavailable(L10n::Actions::captureSubject(), DiagnosticLogCategory::capture);
}
