#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>

#include <functional>

class AnnotationSessionStore;
class AppToastManager;
class CaptureCloudUploadService;
class CaptureDownloadService;

// A place on screen in both spaces a window needs: bottom-left global points, as every other
// part of the program takes it, and Qt's desktop coordinates, where a window is put.
struct InlineAreaScreenPlace {
    QRectF screenRect;
    QRect widgetRect;
    // What a panel beside it keeps clear of (the session's toolbar, bottom-left points); may be empty.
    QRectF keepClear = {};
    bool operator==(const InlineAreaScreenPlace&) const = default;
};

// The capture commands that take over the selected area from an in-place capture (the capture
// view model's). Rectangles in bottom-left global points. GUI thread.
class InlineAreaCaptureCommands {
public:
    virtual ~InlineAreaCaptureCommands() = default;
    // Scrolling capture of the area, or with an area selection of its own.
    virtual void captureScrolling(const QRectF& selectedScreenRect) = 0;
    virtual void captureScrolling() = 0;
    // The recording toolbar for the area, or recording with an area selection by hand.
    virtual void startRecordingFlow(const QRectF& selectedScreenRect) = 0;
    virtual void startRecordingFlow() = 0;
    // The text-recognition capture with its own area selection.
    virtual void captureOCR() = 0;
};

// The windows an in-place capture opens with its rendered area: a pinned image in place of the
// selection, and the text, QR-code and translation panels beside it, which stay when the session
// ends. GUI thread.
class InlineAreaOutputPanels {
public:
    virtual ~InlineAreaOutputPanels() = default;
    // A floating window of the image (`scale` pixels per point) at `frame`, kept until the user
    // closes it; false when none was shown (the user has been told why).
    virtual bool pin(const QImage& image, double scale, const InlineAreaScreenPlace& frame) = 0;
    virtual void recognizeText(const QImage& image, const InlineAreaScreenPlace& beside) = 0;
    virtual void readQRCode(const QImage& image, const InlineAreaScreenPlace& beside) = 0;
    virtual void translate(const QImage& image, const InlineAreaScreenPlace& beside) = 0;
};

// What the outputs of an in-place capture reach outside the session. The services outlive every
// session; the work the outputs start (a clipboard copy, the upload, the stored session data, a
// hand-off) goes on after the session has ended.
struct InlineAreaSessionOutputs {
    // Rendered pixels on the clipboard as PNG and TIFF carrying their scale (pixels per point);
    // `done` runs on the GUI thread with whether the clipboard now holds them.
    std::function<void(const QImage& image, double scale, std::function<void(bool copied)> done)> copyBitmap;
    // The save of download(): the export folder under the template name, or a save panel.
    CaptureDownloadService& download;
    // The export-folder save and the upload with its link copied of uploadToCloudAndClose().
    CaptureCloudUploadService& cloudUpload;
    // The session's own messages.
    AppToastManager& toasts;
    // The screenshot sound (plays only while sounds are on).
    std::function<void()> playCaptureSound;
    // Where a saved file's annotations are kept, so the editor can reopen them editable.
    AnnotationSessionStore& sessionStore;
    // The pinned image and the recognition panels.
    InlineAreaOutputPanels& panels;
    // The capture commands at the moment of a hand-off; null: none, the hand-off starts nothing.
    std::function<InlineAreaCaptureCommands*()> captureCommands;
    // Runs `work` on the GUI thread after `milliseconds`, whether or not the session still exists.
    std::function<void(int milliseconds, std::function<void()> work)> runLater;

    // The program's: ClipboardHelper, the shared download and upload services, AppToastManager,
    // SoundManager, AnnotationSessionStore, the pinned screenshots of DadevovizaPinManager, the
    // image-to-text, QR-code and translation panels; QTimer for the delays. The capture commands
    // are App's (the status bar's capture view model); without them a hand-off starts nothing.
    // App's wiring builds them.
    static InlineAreaSessionOutputs live(std::function<InlineAreaCaptureCommands*()> captureCommands = {});
};
