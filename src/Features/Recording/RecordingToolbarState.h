#pragma once

#include "Features/Recording/RecordingCaptureMode.h"
#include "Services/Recording/RecordingOutputMode.h"

#include <QObject>
#include <QString>

class UserDefaults;

// The record panel's choices for one toolbar window, observed by the record panel and the recording
// bar and read and written by the recording coordinator. GUI thread only.
//
// The options are read once, at construction, through RecordingToolbarPreferences. Every assignment
// of an option emits its change signal and then stores the value under its setting, also when it
// equals the old one (observers that must ignore repeats filter them themselves). `captureMode`,
// `isPreparingToRecord` and `isStopping` are never stored; their assignments emit all the same.
class RecordingToolbarState : public QObject {
    Q_OBJECT
public:
    // `defaults` must outlive the state; the toolbar window passes UserDefaults::shared().
    explicit RecordingToolbarState(UserDefaults& defaults, QObject* parent = nullptr);

    RecordingOutputMode outputMode() const { return m_outputMode; }
    bool captureAudio() const { return m_captureAudio; }
    bool captureMicrophone() const { return m_captureMicrophone; }
    QString microphoneDeviceID() const { return m_microphoneDeviceID; }
    bool captureCamera() const { return m_captureCamera; }
    QString cameraDeviceID() const { return m_cameraDeviceID; }
    bool highlightClicks() const { return m_highlightClicks; }
    bool highlightCursor() const { return m_highlightCursor; }
    bool showKeystrokes() const { return m_showKeystrokes; }
    bool showCursor() const { return m_showCursor; }
    RecordingCaptureMode captureMode() const { return m_captureMode; }
    bool isPreparingToRecord() const { return m_isPreparingToRecord; }
    bool isStopping() const { return m_isStopping; }
    UserDefaults& defaults() const { return m_defaults; }

    void setOutputMode(RecordingOutputMode value);
    void setCaptureAudio(bool value);
    void setCaptureMicrophone(bool value);
    void setMicrophoneDeviceID(const QString& value);
    void setCaptureCamera(bool value);
    void setCameraDeviceID(const QString& value);
    void setHighlightClicks(bool value);
    void setHighlightCursor(bool value);
    void setShowKeystrokes(bool value);
    void setShowCursor(bool value);
    void setCaptureMode(RecordingCaptureMode value);
    void setIsPreparingToRecord(bool value);
    void setIsStopping(bool value);

    // The system audio and the microphone as the recording takes them: off for a GIF, whatever the
    // switches say.
    bool recordsSystemAudio() const { return m_captureAudio && recordsAudio(m_outputMode); }
    bool recordsMicrophone() const { return m_captureMicrophone && recordsAudio(m_outputMode); }
    bool hasMouseEffects() const { return m_highlightClicks || m_highlightCursor; }

signals:
    void outputModeChanged(RecordingOutputMode value);
    void captureAudioChanged(bool value);
    void captureMicrophoneChanged(bool value);
    void microphoneDeviceIDChanged(const QString& value);
    void captureCameraChanged(bool value);
    void cameraDeviceIDChanged(const QString& value);
    void highlightClicksChanged(bool value);
    void highlightCursorChanged(bool value);
    void showKeystrokesChanged(bool value);
    void showCursorChanged(bool value);
    void captureModeChanged(RecordingCaptureMode value);
    void isPreparingToRecordChanged(bool value);
    void isStoppingChanged(bool value);

private:
    UserDefaults& m_defaults;
    RecordingCaptureMode m_captureMode = RecordingCaptureMode::area;
    bool m_isPreparingToRecord = false;
    bool m_isStopping = false;
    RecordingOutputMode m_outputMode;
    bool m_captureAudio;
    bool m_captureMicrophone;
    QString m_microphoneDeviceID;
    bool m_captureCamera;
    QString m_cameraDeviceID;
    bool m_highlightClicks;
    bool m_highlightCursor;
    bool m_showKeystrokes;
    bool m_showCursor;
};
