// The record panel's choices: read once from the settings, every assignment published and stored.

#include "Features/Recording/RecordingToolbarState.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;
namespace S = RecordingSettingKeys;

TEST(RecordingToolbarState, EmptySettingsGiveTheBuiltInChoices)
{
    UserDefaults defaults{QString()};
    RecordingToolbarState state(defaults);
    EXPECT_EQ(state.outputMode(), RecordingOutputMode::video);
    EXPECT_TRUE(state.captureAudio());
    EXPECT_FALSE(state.captureMicrophone());
    EXPECT_EQ(state.microphoneDeviceID(), u"system-default"_s);
    EXPECT_FALSE(state.captureCamera());
    EXPECT_EQ(state.cameraDeviceID(), u"system-default"_s);
    EXPECT_FALSE(state.highlightClicks());
    EXPECT_FALSE(state.highlightCursor());
    EXPECT_FALSE(state.showKeystrokes());
    EXPECT_TRUE(state.showCursor());
    EXPECT_EQ(state.captureMode(), RecordingCaptureMode::area);
    EXPECT_FALSE(state.isPreparingToRecord());
    EXPECT_FALSE(state.isStopping());
    EXPECT_TRUE(defaults.storedKeys().isEmpty()) << "reading writes nothing";
}

TEST(RecordingToolbarState, ReadsTheStoredChoicesOnce)
{
    UserDefaults defaults{QString()};
    defaults.set(S::outputMode, u"gif");
    defaults.set(S::captureAudio, false);
    defaults.set(S::showCursor, false);
    defaults.set(S::captureCamera, true);
    defaults.set(S::cameraDeviceID, u"/dev/video2");
    defaults.set(S::microphoneDeviceID, u"");
    defaults.set(S::highlightCursor.name(), QVariant(u"true"_s));
    RecordingToolbarState state(defaults);
    EXPECT_EQ(state.outputMode(), RecordingOutputMode::gif);
    EXPECT_FALSE(state.captureAudio());
    EXPECT_FALSE(state.showCursor());
    EXPECT_TRUE(state.captureCamera());
    EXPECT_EQ(state.cameraDeviceID(), u"/dev/video2"_s);
    EXPECT_EQ(state.microphoneDeviceID(), u"system-default"_s);
    EXPECT_FALSE(state.highlightCursor()) << "a text is not a Boolean";

    defaults.set(S::captureAudio, true);
    EXPECT_FALSE(state.captureAudio()) << "a change made elsewhere is not picked up";
}

TEST(RecordingToolbarState, EveryAssignmentPublishesThenStoresEvenWhenEqual)
{
    UserDefaults defaults{QString()};
    RecordingToolbarState state(defaults);

    // Each option is assigned twice with the same value; between the two the store is changed
    // behind the state's back, so only a state that writes without comparing puts its value back.
    const auto check = [&](const char* what, auto signal, auto assign, const auto& setting, auto value, const QVariant& stored,
                           const QVariant& other) {
        QSignalSpy spy(&state, signal);
        assign(value);
        EXPECT_EQ(defaults.value(setting.name()), stored) << what;
        defaults.set(setting.name(), other);
        assign(value);
        EXPECT_EQ(spy.count(), 2) << what;
        EXPECT_EQ(defaults.value(setting.name()), stored) << what << ": the equal assignment writes again";
    };
    check("outputMode", &RecordingToolbarState::outputModeChanged, [&](auto v) { state.setOutputMode(v); }, S::outputMode,
          RecordingOutputMode::gif, QVariant(u"gif"_s), QVariant(u"video"_s));
    check("captureAudio", &RecordingToolbarState::captureAudioChanged, [&](bool v) { state.setCaptureAudio(v); }, S::captureAudio,
          true, QVariant(true), QVariant(false));
    check("captureMicrophone", &RecordingToolbarState::captureMicrophoneChanged, [&](bool v) { state.setCaptureMicrophone(v); },
          S::captureMicrophone, false, QVariant(false), QVariant(true));
    check("microphoneDeviceID", &RecordingToolbarState::microphoneDeviceIDChanged,
          [&](const QString& v) { state.setMicrophoneDeviceID(v); }, S::microphoneDeviceID, u"mic_a"_s, QVariant(u"mic_a"_s),
          QVariant(u"mic_b"_s));
    check("captureCamera", &RecordingToolbarState::captureCameraChanged, [&](bool v) { state.setCaptureCamera(v); },
          S::captureCamera, true, QVariant(true), QVariant(false));
    check("cameraDeviceID", &RecordingToolbarState::cameraDeviceIDChanged, [&](const QString& v) { state.setCameraDeviceID(v); },
          S::cameraDeviceID, u"cam"_s, QVariant(u"cam"_s), QVariant(u"other"_s));
    check("highlightClicks", &RecordingToolbarState::highlightClicksChanged, [&](bool v) { state.setHighlightClicks(v); },
          S::highlightClicks, true, QVariant(true), QVariant(false));
    check("highlightCursor", &RecordingToolbarState::highlightCursorChanged, [&](bool v) { state.setHighlightCursor(v); },
          S::highlightCursor, true, QVariant(true), QVariant(false));
    check("showKeystrokes", &RecordingToolbarState::showKeystrokesChanged, [&](bool v) { state.setShowKeystrokes(v); },
          S::showKeystrokes, true, QVariant(true), QVariant(false));
    check("showCursor", &RecordingToolbarState::showCursorChanged, [&](bool v) { state.setShowCursor(v); }, S::showCursor, false,
          QVariant(false), QVariant(true));

    QStringList written;
    QObject::connect(&defaults, &UserDefaults::changed, &state, [&](const QString& key) { written.append(key); });
    // The session flags are published on every assignment but never stored.
    QSignalSpy preparing(&state, &RecordingToolbarState::isPreparingToRecordChanged);
    QSignalSpy stopping(&state, &RecordingToolbarState::isStoppingChanged);
    QSignalSpy mode(&state, &RecordingToolbarState::captureModeChanged);
    written.clear();
    state.setIsPreparingToRecord(false);
    state.setIsStopping(false);
    state.setCaptureMode(RecordingCaptureMode::area);
    EXPECT_EQ(preparing.count() + stopping.count() + mode.count(), 3);
    EXPECT_TRUE(written.isEmpty());
}

TEST(RecordingToolbarState, GIFOutputSilencesTheRecordingButKeepsTheSwitches)
{
    UserDefaults defaults{QString()};
    RecordingToolbarState state(defaults);
    state.setCaptureMicrophone(true);
    state.setHighlightCursor(true);
    EXPECT_TRUE(state.recordsSystemAudio());
    EXPECT_TRUE(state.recordsMicrophone());
    EXPECT_TRUE(state.hasMouseEffects());

    state.setOutputMode(RecordingOutputMode::gif);
    EXPECT_FALSE(state.recordsSystemAudio());
    EXPECT_FALSE(state.recordsMicrophone());
    EXPECT_TRUE(state.captureAudio());
    EXPECT_TRUE(state.captureMicrophone());
    EXPECT_EQ(defaults.boolValue(S::captureMicrophone.name()), true);
    EXPECT_EQ(defaults.boolValue(S::captureAudio.name()), std::nullopt) << "never assigned, never written";

    state.setOutputMode(RecordingOutputMode::video);
    EXPECT_TRUE(state.recordsSystemAudio());
    EXPECT_TRUE(state.recordsMicrophone());
    state.setHighlightCursor(false);
    EXPECT_FALSE(state.hasMouseEffects());
}
