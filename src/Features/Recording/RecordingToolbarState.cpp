#include "Features/Recording/RecordingToolbarState.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Services/Recording/RecordingToolbarPreferences.h"

namespace P = RecordingToolbarPreferences;
namespace S = RecordingSettingKeys;

RecordingToolbarState::RecordingToolbarState(UserDefaults& defaults, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_outputMode(P::outputMode(defaults)),
      m_captureAudio(P::captureAudio(defaults)),
      m_captureMicrophone(P::captureMicrophone(defaults)),
      m_microphoneDeviceID(P::microphoneDeviceID(defaults)),
      m_captureCamera(P::captureCamera(defaults)),
      m_cameraDeviceID(P::cameraDeviceID(defaults)),
      m_highlightClicks(P::highlightClicks(defaults)),
      m_highlightCursor(P::highlightCursor(defaults)),
      m_showKeystrokes(P::showKeystrokes(defaults)),
      m_showCursor(P::showCursor(defaults))
{
}

void RecordingToolbarState::setOutputMode(RecordingOutputMode value)
{
    m_outputMode = value;
    emit outputModeChanged(value);
    m_defaults.set(S::outputMode, toRaw(value));
}

void RecordingToolbarState::setCaptureAudio(bool value)
{
    m_captureAudio = value;
    emit captureAudioChanged(value);
    m_defaults.set(S::captureAudio, value);
}

void RecordingToolbarState::setCaptureMicrophone(bool value)
{
    m_captureMicrophone = value;
    emit captureMicrophoneChanged(value);
    m_defaults.set(S::captureMicrophone, value);
}

void RecordingToolbarState::setMicrophoneDeviceID(const QString& value)
{
    m_microphoneDeviceID = value;
    emit microphoneDeviceIDChanged(value);
    m_defaults.set(S::microphoneDeviceID, value);
}

void RecordingToolbarState::setCaptureCamera(bool value)
{
    m_captureCamera = value;
    emit captureCameraChanged(value);
    m_defaults.set(S::captureCamera, value);
}

void RecordingToolbarState::setCameraDeviceID(const QString& value)
{
    m_cameraDeviceID = value;
    emit cameraDeviceIDChanged(value);
    m_defaults.set(S::cameraDeviceID, value);
}

void RecordingToolbarState::setHighlightClicks(bool value)
{
    m_highlightClicks = value;
    emit highlightClicksChanged(value);
    m_defaults.set(S::highlightClicks, value);
}

void RecordingToolbarState::setHighlightCursor(bool value)
{
    m_highlightCursor = value;
    emit highlightCursorChanged(value);
    m_defaults.set(S::highlightCursor, value);
}

void RecordingToolbarState::setShowKeystrokes(bool value)
{
    m_showKeystrokes = value;
    emit showKeystrokesChanged(value);
    m_defaults.set(S::showKeystrokes, value);
}

void RecordingToolbarState::setShowCursor(bool value)
{
    m_showCursor = value;
    emit showCursorChanged(value);
    m_defaults.set(S::showCursor, value);
}

void RecordingToolbarState::setCaptureMode(RecordingCaptureMode value)
{
    m_captureMode = value;
    emit captureModeChanged(value);
}

void RecordingToolbarState::setIsPreparingToRecord(bool value)
{
    m_isPreparingToRecord = value;
    emit isPreparingToRecordChanged(value);
}

void RecordingToolbarState::setIsStopping(bool value)
{
    m_isStopping = value;
    emit isStoppingChanged(value);
}
