#pragma once

#include "Features/Recording/RecordingCaptureMode.h"
#include "Services/Capture/WindowCaptureTarget.h"

#include <QList>
#include <QObject>
#include <QRectF>

#include <functional>
#include <optional>

class DiagnosticLogger;
class FeatureAvailability;
class UserDefaults;

// The recording session controller: toolbar, recording and result of one session. This version
// has no recording yet: a session asked for is reported as not available and ends at once, so
// `isActive` stays false and the other requests find no session. GUI thread only.
class RecordingCoordinator : public QObject {
    Q_OBJECT
public:
    // `defaults` holds the last recorded area (null: none is kept); `screenFrames` gives the
    // screens in bottom-left global points (empty: the application's screens).
    RecordingCoordinator(const FeatureAvailability& availability, DiagnosticLogger& logger, const UserDefaults* defaults = nullptr,
                         std::function<QList<QRectF>()> screenFrames = {}, QObject* parent = nullptr);

    static RecordingCoordinator& shared();

    // A session exists, from its toolbar to its result.
    bool isActive() const { return m_isActive; }

    // Starts a session for `rect` (bottom-left global points); `onSessionEnded` runs on the GUI
    // thread when it ends.
    void showToolbar(const QRectF& rect, RecordingCaptureMode captureMode, const std::optional<WindowCaptureTarget>& windowTarget,
                     std::function<void()> onSessionEnded);
    // The area of the last recording, RecordingSettingKeys::lastAreaRect as {"x", "y", "width", "height"}
    // in bottom-left global points; none when absent, incomplete or on no screen.
    std::optional<QRectF> loadLastAreaRect() const;
    // Stop request of the menu-bar item and of the recording shortcut.
    void stopFromStatusItem();
    // While a session with a toolbar is active, switches live drawing on or off.
    void togglePenFromShortcut();
    void restartRecording();
    void deleteRecording();

signals:
    void isActiveChanged(bool isActive);

private:
    const FeatureAvailability& m_availability;
    DiagnosticLogger& m_logger;
    const UserDefaults* m_defaults = nullptr;
    std::function<QList<QRectF>()> m_screenFrames;
    bool m_isActive = false;
};
