#pragma once

#include "Services/Recording/RecordingOutputMode.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>

class RecordingAnnotationState;
class RecordingToolbarState;

// The windows of a recording session as the recording coordinator drives them, and the factories
// that make them. The real windows sit beside the coordinator; tests give fakes. Everything here
// is used on the GUI thread; rectangles and points are bottom-left global points (y up, origin at
// the primary screen's bottom-left corner). A window number is the native window id the engine's
// window filter takes.
namespace RecordingSessionUI {

// The floating window beside the recorded area: the record panel before the recording, the
// recording bar during it. Made on screen with the record panel showing.
class ToolbarWindow {
public:
    virtual ~ToolbarWindow() = default;
    // Both fixed for the window's life.
    virtual RecordingToolbarState& state() = 0;
    virtual RecordingAnnotationState& annotationState() = 0;
    // The record button; the recording bar's stop button; each new centre of the bar's annotate
    // button (in the bar's own coordinates). Empty: nothing.
    virtual void setOnRecord(std::function<void()> handler) = 0;
    virtual void setOnStop(std::function<void()> handler) = 0;
    virtual void setOnAnnotateButtonOffsetChanged(std::function<void(double offset)> handler) = 0;
    // The last centre the recording bar reported.
    virtual double annotateButtonCenterXOffset() const = 0;
    // The record panel beside the anchor, in front.
    virtual void showRecordPanel() = 0;
    // The recording bar of the process's engine; `visible` false keeps it out of sight (the tray
    // icon is then the stop control).
    virtual void showRecordingBar(bool visible) = 0;
    // The window follows the new area.
    virtual void updateAnchorRect(const QRectF& rect) = 0;
    // In front again, shown or not; the record panel takes the keys.
    virtual void orderFront() = 0;
    // Hidden, not closed.
    virtual void orderOut() = 0;
    virtual void close() = 0;
    virtual uint32_t windowNumber() const = 0;
};

// What a region overlay reports of the user's gestures; the overlay itself never changes its area.
class RegionOverlayDelegate {
public:
    virtual ~RegionOverlayDelegate() = default;
    // At every step of a move, and of a resize or a new area being drawn.
    virtual void overlayDidMoveRegion(const QRectF& rect) = 0;
    virtual void overlayDidResizeRegion(const QRectF& rect) = 0;
    // Once when a move or a resize ends.
    virtual void overlayDidFinishMoving() = 0;
    virtual void overlayDidFinishResizing() = 0;
    // A newly drawn area is complete.
    virtual void overlayDidReselect(const QRectF& rect) = 0;
    // A right click.
    virtual void overlayDidRequestCancel() = 0;
};

// One overlay per screen that dims the screen outside the area and, with interaction, lets the
// user move, resize or draw it anew. Made hidden, interaction off.
class RegionOverlayWindow {
public:
    virtual ~RegionOverlayWindow() = default;
    virtual void setAccentColor(const QColor& color) = 0;
    virtual void setInteractionEnabled(bool enabled) = 0;
    // Nothing when the overlay's interaction already is `enabled`.
    virtual void setInteractionEnabledIfNeeded(bool enabled) = 0;
    virtual void updateHighlightRect(const QRectF& rect) = 0;
    virtual void setDimEnabled(bool enabled) = 0;
    virtual void showBorder() = 0;
    // In front without activating the program.
    virtual void orderFrontRegardless() = 0;
    virtual void close() = 0;
    virtual uint32_t windowNumber() const = 0;
};

// The three-second countdown in the middle of the area; never in a recording.
class CountdownWindow {
public:
    virtual ~CountdownWindow() = default;
    // Shows `from`, …, 1 for a second each; `done(true)` when the count ran out, `done(false)`
    // within 100 ms of cancel().
    virtual void run(int from, std::function<void(bool finished)> done) = 0;
    // Called with each number as it appears (`from` first, within run()); set before run().
    virtual void setOnNumberShown(std::function<void(int number)> shown) = 0;
    virtual void cancel() = 0;
    virtual void close() = 0;
    // 0 when it has no window of its own on the screen.
    virtual uint32_t windowNumber() const = 0;
};

// The camera picture in the bottom-right corner of the area; made hidden.
class CameraOverlayWindow {
public:
    virtual ~CameraOverlayWindow() = default;
    // In front without activating the program, with the camera running.
    virtual void startPreview() = 0;
    virtual uint32_t overlayWindowID() const = 0;
    // Stops the camera, then closes.
    virtual void close() = 0;
};

// The live drawing canvas over the area.
class AnnotationOverlayWindow {
public:
    virtual ~AnnotationOverlayWindow() = default;
    virtual void orderFrontRegardless() = 0;
    virtual uint32_t overlayWindowID() const = 0;
    virtual void close() = 0;
};

// The live drawing tool palette; it shows itself while drawing is on.
class AnnotationToolbarWindow {
public:
    virtual ~AnnotationToolbarWindow() = default;
    virtual void setAnchorButtonCenterXOffset(double offset) = 0;
    // Placed at the anchor window's annotate button.
    virtual void positionRelativeToAnchor() = 0;
    virtual void close() = 0;
};

// Click ripples and the cursor halo over the area.
class MouseClickHighlightWindow {
public:
    virtual ~MouseClickHighlightWindow() = default;
    virtual void orderFrontRegardless() = 0;
    virtual void showClickEffect(const QPointF& point) = 0;
    virtual void dismissClickEffect() = 0;
    virtual void moveClickEffect(const QPointF& point) = 0;
    virtual void setCursorHighlightEnabled(bool enabled) = 0;
    virtual void moveCursorHighlight(const QPointF& point) = 0;
    virtual uint32_t overlayWindowID() const = 0;
    virtual void close() = 0;
};

// The mouse source of the click highlight; the handlers get the pointer position.
class MouseClickHighlightService {
public:
    virtual ~MouseClickHighlightService() = default;
    virtual void setOnMouseDown(std::function<void(QPointF)> handler) = 0;
    virtual void setOnMouseUp(std::function<void()> handler) = 0;
    virtual void setOnMouseDragged(std::function<void(QPointF)> handler) = 0;
    // Set before start(): moves are watched only when a handler is there then.
    virtual void setOnMouseMoved(std::function<void(QPointF)> handler) = 0;
    virtual void start(const QRectF& recordingRect) = 0;
    // Clears the handlers.
    virtual void stop() = 0;
};

// The keystroke badge over the area.
class KeystrokeOverlayWindow {
public:
    virtual ~KeystrokeOverlayWindow() = default;
    virtual void orderFrontRegardless() = 0;
    virtual void showKeystroke(const QString& text) = 0;
    virtual uint32_t overlayWindowID() const = 0;
    virtual void close() = 0;
};

// The key source of the badge.
class KeystrokeMonitorService {
public:
    virtual ~KeystrokeMonitorService() = default;
    virtual void setOnKeystroke(std::function<void(const QString& text)> handler) = 0;
    virtual void start() = 0;
    // Clears the handler.
    virtual void stop() = 0;
};

// What a finished recording is handed to; it outlives the session.
class ResultController {
public:
    virtual ~ResultController() = default;
    virtual void show() = 0;
    // Once; then the controller's finish callback runs.
    virtual void close() = 0;
    // The program quits: as close(), but what is not finished yet is kept.
    virtual void closeForQuit() { close(); }
};

// A modal warning alert: its buttons in order, the first the default.
struct Alert {
    QString title;
    QString text;
    QStringList buttons;
};

// The answer of the camera bubble's factory: the bubble, or why it could not be made.
using CameraOverlayMade = std::function<void(std::expected<std::unique_ptr<CameraOverlayWindow>, QString>)>;

// Every window of a session, made when the coordinator needs it. The toolbar, region overlay,
// countdown and result factories make a session; the others are its camera and effects, left out
// while empty. The effect windows read their settings (click highlight, keystroke badge) from the
// defaults when made.
struct Factories {
    std::function<std::unique_ptr<ToolbarWindow>(const QRectF& anchorRect)> toolbarWindow = {};
    // `delegate` outlives the overlay.
    std::function<std::unique_ptr<RegionOverlayWindow>(const QRectF& screenFrame, const QRectF& highlightRect,
                                                       RegionOverlayDelegate& delegate)>
        regionOverlayWindow = {};
    std::function<std::unique_ptr<CountdownWindow>(const QRectF& centeredIn)> countdownWindow = {};
    // Whether camera access is granted (asking when it was never asked); `done` on the GUI thread.
    std::function<void(std::function<void(bool granted)> done)> requestCameraAccess = {};
    // The bubble for the camera `deviceID` names, handed to `done` on the GUI thread once the
    // camera is open; the reason when it cannot be made. Returns at once.
    std::function<void(const QRectF& recordingRect, const QString& deviceID, CameraOverlayMade done)> cameraOverlayWindow = {};
    std::function<std::unique_ptr<AnnotationOverlayWindow>(const QRectF& recordingRect, RecordingAnnotationState& state)>
        annotationOverlayWindow = {};
    // Anchored to `anchor` (held weakly by the palette), for the drawing `canvas` over
    // `recordingRect`; the palette and the anchor stay above the canvas while the palette exists.
    std::function<std::unique_ptr<AnnotationToolbarWindow>(RecordingAnnotationState& state, ToolbarWindow& anchor,
                                                           AnnotationOverlayWindow& canvas, const QRectF& recordingRect)>
        annotationToolbarWindow = {};
    std::function<std::unique_ptr<MouseClickHighlightWindow>(const QRectF& recordingRect)> clickHighlightWindow = {};
    std::function<std::unique_ptr<MouseClickHighlightService>()> clickHighlightService = {};
    std::function<std::unique_ptr<KeystrokeOverlayWindow>(const QRectF& recordingRect)> keystrokeOverlayWindow = {};
    std::function<std::unique_ptr<KeystrokeMonitorService>()> keystrokeMonitorService = {};
    // `onFinished` runs on the GUI thread when the result is done with.
    std::function<std::unique_ptr<ResultController>(const QString& videoPath, RecordingOutputMode outputMode,
                                                    const QRectF& anchorRect, std::function<void()> onFinished)>
        resultController = {};
};

}  // namespace RecordingSessionUI
