#pragma once

#include "Features/Capture/OCRCaptureServices.h"
#include "Services/Capture/AreaSelection/AreaSelectionInteractionMode.h"
#include "Common/Components/AppToastManager.h"
#include "Features/Capture/LiveAreaCaptureFlow.h"
#include "Services/Capture/AreaSelection/AreaSelectionResult.h"
#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Capture/CaptureResult.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/MediaAnalysis/ForegroundCutoutResult.h"

#include <QImage>

#include <QRectF>
#include <QString>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

class CloudUploadHistoryWindowController;
class FeatureAvailability;
class HiddenWindowSession;
class RecordingCoordinator;
class RecordingEntryHost;
class ScreenCaptureViewModel;
class ScrollingCaptureCoordinator;

// What the recording, scrolling capture, text recognition, cutout and cloud uploads commands act
// on. Every member is required.
struct ScreenCaptureShortcutServices {
    // Runs the recording commands.
    RecordingCoordinator* recording = nullptr;
    ScrollingCaptureCoordinator* scrolling = nullptr;
    CloudUploadHistoryWindowController* cloudUploads = nullptr;
    const FeatureAvailability* availability = nullptr;
    // Shows a warning toast with `message`.
    std::function<void(const QString& message)> showWarningToast;
    // Shows a toast of `style` with `message`; empty: none.
    std::function<void(const QString& message, AppToastStyle style)> showToast;
    // Plays the failure sound; empty: none.
    std::function<void()> playFailureSound;
    // Lifts the subject of a selection; empty: object cutout says it is not available.
    ForegroundCutoutExtractor extractForeground;
    // What the text recognition capture recognises with and reports through.
    OCRCaptureServices ocr;
};

// What the commands read and set of the view model beyond its public face. Every member is
// required; each acts on the view model that made it, so it is called only while that lives.
struct ScreenCaptureShortcutHost {
    // The export folder for a command, asking for one when needed; none: the command must not run.
    std::function<std::optional<QString>()> exportDirectoryForCommand;
    // The folder a capture of the command with `exportDirectory` saves into.
    std::function<QString(const QString& exportDirectory)> captureDirectory;
    std::function<CaptureContext()> frontmostContext;
    // The context of a picked window's application.
    std::function<CaptureContext(std::optional<int32_t> pid, std::optional<QString> windowTitle)> contextForPID;
    std::function<void(bool capturing)> setCapturing;
    std::function<void(std::optional<CaptureResult> result)> setLastCaptureResult;
    std::function<void()> playCaptureSound;
    // Hands one saved screenshot to the after-capture actions.
    std::function<void(const QString& filePath)> handleCapturedFile;
};

// The view model as the recording entries see it. The view model keeps the one owner; the entries
// hold it weakly, so that its expiry tells them the view model is gone.
std::shared_ptr<RecordingEntryHost> makeRecordingEntryHost(ScreenCaptureViewModel& viewModel);

// The image an object cutout saves: the canvas cropped to the suggested rectangle made whole
// when auto-crop is on and the service suggested one, else the whole canvas.
struct ObjectCutoutOutputImage {
    QImage image;
    bool didAutoCrop = false;
    std::optional<QRect> failedCropRect;  // the suggested crop that could not be cut from the canvas
};
ObjectCutoutOutputImage resolveObjectCutoutOutputImage(const ForegroundCutoutResult& result, bool autoCropEnabled);
// The format an object cutout saves in: the CaptureSettingKeys::dadevovizaFormat setting, with JPEG (which has no
// transparency) replaced by PNG.
struct ObjectCutoutOutputFormat {
    ImageFormat format = ImageFormat::png();
    bool didOverrideFromJPEG = false;
};
ObjectCutoutOutputFormat resolvedCutoutOutputFormat(const std::optional<QString>& storedFormat);
// The toast style and text for a failed object cutout.
std::pair<AppToastStyle, QString> cutoutFailureToast(const std::expected<CaptureError, ForegroundCutoutError>& error);

// The commands of the capture view model that hand over to the scrolling capture or a stand-in:
// the scrolling capture entries, text recognition, object cutout and the cloud uploads window.
// Owned by the view model, whose public state (open selection, own windows, settings, logger) they
// read and whose published result and export folder they reach through `host`. GUI thread only.
class ScreenCaptureShortcutCommands {
public:
    // `activateApplication` brings the program forward.
    ScreenCaptureShortcutCommands(ScreenCaptureViewModel& viewModel, ScreenCaptureShortcutHost host,
                                  ScreenCaptureShortcutServices services, std::function<void()> activateApplication);

    // The cloud uploads window shown or hidden; brings the program forward when it shows.
    void toggleCloudUploads();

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
    struct CutoutFlow;
    void completeObjectCutoutSelection(const std::shared_ptr<CutoutFlow>& flow, const AreaSelectionOutcome& outcome);
    void captureObjectCutoutImage(const std::shared_ptr<CutoutFlow>& flow, const AreaSelectionResult& selection);
    void cutOut(const std::shared_ptr<CutoutFlow>& flow, const SelectionImage& captured);
    void failObjectCutout(const std::shared_ptr<CutoutFlow>& flow, const std::expected<CaptureError, ForegroundCutoutError>& error);
    void endObjectCutout(const std::shared_ptr<CutoutFlow>& flow);

    ScreenCaptureViewModel& m_viewModel;
    ScreenCaptureShortcutHost m_host;
    ScreenCaptureShortcutServices m_services;
    std::function<void()> m_activateApplication;
};
