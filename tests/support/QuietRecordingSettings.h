#pragma once

#include "Features/Preferences/PreferencesManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "support/KeptSettings.h"

#include <QGuiApplication>
#include <QString>

// What a wired recording test records with, put back when it ends: video without sound (no
// sound server needed), microphone or camera, the pointer as asked, no card or copy after the
// recording, and the program's identity as its start sets it (the screen permission looks for it).
class QuietRecordingSettings {
public:
    explicit QuietRecordingSettings(UserDefaults& defaults, bool showCursor = true)
        : m_kept(defaults, {RecordingSettingKeys::captureAudio.key.toString(), RecordingSettingKeys::captureMicrophone.key.toString(),
                            RecordingSettingKeys::outputMode.key.toString(), RecordingSettingKeys::captureCamera.key.toString(),
                            RecordingSettingKeys::showCursor.key.toString()}),
          m_matrix(PreferencesManager::shared().afterCaptureActions()), m_desktopFile(QGuiApplication::desktopFileName())
    {
        defaults.set(RecordingSettingKeys::captureAudio, false);
        defaults.set(RecordingSettingKeys::captureMicrophone, false);
        defaults.set(RecordingSettingKeys::outputMode, QStringLiteral("video"));
        defaults.set(RecordingSettingKeys::captureCamera, false);
        defaults.set(RecordingSettingKeys::showCursor, showCursor);
        PreferencesManager& preferences = PreferencesManager::shared();
        preferences.setAction(AfterCaptureAction::showQuickAccess, CaptureType::recording, false);
        preferences.setAction(AfterCaptureAction::copyFile, CaptureType::recording, false);
        QGuiApplication::setDesktopFileName(QStringLiteral("com.vuro.dadevoviza"));
    }
    ~QuietRecordingSettings()
    {
        QGuiApplication::setDesktopFileName(m_desktopFile);
        PreferencesManager::shared().setAfterCaptureActions(m_matrix);
    }
    QuietRecordingSettings(const QuietRecordingSettings&) = delete;
    QuietRecordingSettings& operator=(const QuietRecordingSettings&) = delete;

private:
    KeptSettings m_kept;
    PreferencesManager::Matrix m_matrix;
    QString m_desktopFile;
};
