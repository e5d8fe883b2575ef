#pragma once

#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include <QStringView>

#include <array>
#include <optional>

// What an output file holds, for its name: a screenshot or a recording.
enum class CaptureOutputKind { dadevoviza, recording };

struct CaptureOutputKindInfo {
    CaptureOutputKind kind;
    QStringView templatePreferenceKey;   // the settings key of the user's template
    QStringView defaultTemplate;         // used when that key is absent or blank
    QStringView legacyDefaultTemplate;   // the default of earlier versions
    QStringView typeTokenValue;          // what {type} expands to
};

inline constexpr std::array kCaptureOutputKinds{
    CaptureOutputKindInfo{CaptureOutputKind::dadevoviza, CaptureSettingKeys::dadevovizaFileNameTemplate.key,
                          CaptureSettingKeys::dadevovizaFileNameTemplate.defaultValue, u"DidoRazozavoru_{datetime}_{ms}", u"dadevoviza"},
    CaptureOutputKindInfo{CaptureOutputKind::recording, RecordingSettingKeys::fileNameTemplate.key,
                          RecordingSettingKeys::fileNameTemplate.defaultValue, u"DidoRazozavoru_Recording_{datetime}", u"recording"},
};

const CaptureOutputKindInfo& captureOutputKindInfo(CaptureOutputKind kind);
inline QStringView templatePreferenceKey(CaptureOutputKind kind) { return captureOutputKindInfo(kind).templatePreferenceKey; }
inline QStringView defaultTemplate(CaptureOutputKind kind) { return captureOutputKindInfo(kind).defaultTemplate; }
inline QStringView legacyDefaultTemplate(CaptureOutputKind kind) { return captureOutputKindInfo(kind).legacyDefaultTemplate; }
inline QStringView typeTokenValue(CaptureOutputKind kind) { return captureOutputKindInfo(kind).typeTokenValue; }
