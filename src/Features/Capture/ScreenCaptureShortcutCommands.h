#pragma once

#include "Features/Capture/OCRCaptureServices.h"
#include "Services/Capture/AreaSelection/AreaSelectionInteractionMode.h"
#include "Services/Capture/ShareableContent.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class CloudUploadHistoryWindowController;
class FeatureAvailability;
class HiddenWindowSession;
class RecordingCoordinator;
class ScreenCaptureViewModel;
class ScreenRecordingManager;
class ScrollingCaptureCoordinator;

// What the recording, scrolling capture, text recognition, cutout and cloud uploads commands act
// on. Every member is required.
struct ScreenCaptureShortcutServices {
    RecordingCoordinator* recording = nullptr;
    ScreenRecordingManager* recorder = nullptr;
    ScrollingCaptureCoordinator* scrolling = nullptr;
    CloudUploadHistoryWindowController* cloudUploads = nullptr;
    const FeatureAvailability* availability = nullptr;
    // Shows a warning toast with `message`.
    std::function<void(const QString& message)> showWarningToast;
    // What the text recognition capture recognises with and reports through.
    OCRCaptureServices ocr;
};

// The commands of the capture view model that hand over to the recording session, the scrolling
// capture or a stand-in: the recording shortcuts, the scrolling capture and recording entries,
// repeat area, text recognition, object cutout and the cloud uploads window. Owned by the view
// model, whose state (permission, open selection, own windows, settings, logger) they read. GUI
// thread only.
class ScreenCaptureShortcutCommands {
public:
    // `activateApplication` brings the program forward.
    ScreenCaptureShortcutCommands(ScreenCaptureViewModel& viewModel, ScreenCaptureShortcutServices services,
                                  std::function<void()> activateApplication);

    // The cloud uploads window shown or hidden; brings the program forward when it shows.
    void toggleCloudUploads();

    // Stops the active recording session, else starts the interactive recording flow in `mode`.
    void toggleRecording(AreaSelectionInteractionMode mode);
    // Each acts on the active recording session only; without one they do nothing.
    void togglePenRecording();
    void togglePause();
    void restartRecording();
    void deleteRecording();

    // The interactive recording entry: a region or window selection, then the recording toolbar.
    void startRecordingFlow(AreaSelectionInteractionMode mode);
    // The recording toolbar over `selectedScreenRect` (bottom-left global points); too small a
    // rectangle falls back to the interactive flow.
    void startRecordingFlow(const QRectF& selectedScreenRect);

    // False while a scrolling capture runs (with a toast) or a selection is open (logged).
    bool canBeginScrollingCapture();
    ShareableContentTask prefetchScrollingCaptureContent();
    // Starts the scrolling capture of `rect`; its end restores the hidden windows.
    void beginScrollingCaptureSession(const QRectF& rect, ShareableContentTask prefetchedContentTask,
                                      std::shared_ptr<HiddenWindowSession> hiddenWindowSession);
    void captureScrolling();
    // The scrolling capture of `selectedScreenRect` made whole; too small a rectangle falls back
    // to the interactive flow.
    void captureScrolling(const QRectF& selectedScreenRect);

    // The text and QR codes of a selected area to the clipboard.
    void captureOCR();
    void captureObjectCutout();

private:
    ScreenCaptureViewModel& m_viewModel;
    ScreenCaptureShortcutServices m_services;
    std::function<void()> m_activateApplication;
};
