#pragma once

#include "Features/Recording/RecordingSessionUI.h"
#include "Services/Recording/RecordingError.h"

#include <QRectF>
#include <QString>

#include <expected>
#include <functional>
#include <memory>

class DiagnosticLogger;
class ScreenRecordingManager;

// The overlays of a running recording around the recorded area: the camera bubble, the live
// drawing canvas with its palette, the click ripples with the cursor halo, and the keystroke
// badge. Each window that belongs in the video is excepted from the engine's filter of our own
// windows by its window number. Every set-up has its tear-down, safe to call when nothing is open;
// callbacks reach only the windows open at the time. GUI thread only.
class RecordingInRecordingOverlays {
public:
    RecordingInRecordingOverlays(ScreenRecordingManager& recorder, DiagnosticLogger& logger,
                                 const RecordingSessionUI::Factories& windows);
    ~RecordingInRecordingOverlays();

    using CameraDone = std::function<void(std::expected<void, RecordingError>)>;
    // Without the camera: no bubble left. With it: asks for camera access, then has the bubble
    // made while the camera opens, shows it (reusing one still open) and excepts it before `done`.
    // `stillWanted` is asked once access is known and again when the bubble arrives: false ends
    // with `cancelled`, the arriving bubble closed and dropped. cameraPermissionDenied without
    // access, setupFailed naming the camera when the bubble cannot be made. Once these overlays are
    // gone, a bubble that arrives is closed and `done` is not called.
    void setupCameraOverlay(const QRectF& rect, bool enabled, const QString& deviceID, std::function<bool()> stillWanted,
                            CameraDone done);
    // Live drawing over `rect` with the toolbar's drawing state; the palette follows the bar's
    // annotate button. Without a toolbar: logged, nothing else.
    void setupAnnotationOverlay(const QRectF& rect, RecordingSessionUI::ToolbarWindow* toolbar);
    void setupMouseEffects(const QRectF& rect, bool highlightClicks, bool highlightCursor);
    void setupKeystrokeOverlay(const QRectF& rect);

    void cleanupClickHighlightOverlay();
    void cleanupKeystrokeOverlay();
    // Also switches drawing off and stops the drawing state's clean-up timer.
    void cleanupAnnotationOverlay(RecordingSessionUI::ToolbarWindow* toolbar);
    void cleanupCameraOverlay();

    bool hasAnnotationOverlay() const { return m_annotationOverlayWindow != nullptr; }
    bool hasClickHighlight() const { return m_clickHighlightWindow != nullptr; }
    bool hasKeystrokeOverlay() const { return m_keystrokeOverlayWindow != nullptr; }
    bool hasCameraOverlay() const { return m_cameraOverlayWindow != nullptr; }

private:
    // Keeps `made` as the bubble unless one is open already, shows it, excepts the bubble, then `done`.
    void showCameraOverlay(std::unique_ptr<RecordingSessionUI::CameraOverlayWindow> made, const CameraDone& done);

    ScreenRecordingManager& m_recorder;
    DiagnosticLogger& m_logger;
    const RecordingSessionUI::Factories& m_windows;

    std::unique_ptr<RecordingSessionUI::AnnotationToolbarWindow> m_annotationToolbarWindow;
    std::unique_ptr<RecordingSessionUI::AnnotationOverlayWindow> m_annotationOverlayWindow;
    std::unique_ptr<RecordingSessionUI::MouseClickHighlightWindow> m_clickHighlightWindow;
    std::unique_ptr<RecordingSessionUI::MouseClickHighlightService> m_clickHighlightService;
    std::unique_ptr<RecordingSessionUI::KeystrokeOverlayWindow> m_keystrokeOverlayWindow;
    std::unique_ptr<RecordingSessionUI::KeystrokeMonitorService> m_keystrokeMonitorService;
    std::unique_ptr<RecordingSessionUI::CameraOverlayWindow> m_cameraOverlayWindow;
    // Expires with these overlays, for the answers that come later.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};
