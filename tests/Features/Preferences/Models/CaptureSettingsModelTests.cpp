#include "Features/Preferences/Models/CaptureSettingsModel.h"

#include "Features/Capture/CaptureSettings.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/OneShotCapture.h"
#include "Services/Configuration/SimpleTOMLParser.h"
#include "Services/Configuration/VuroConfigurationColor.h"
#include "Services/Configuration/VuroConfigurationExporter.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/Notifications/OCRResultNotifier.h"
#include "Services/Recording/MouseHighlightConfiguration.h"
#include "Services/Recording/RecordingToolbarPreferences.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include "Shared/Extensions/WholeNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using S = CaptureSetting;
using CaptureModel = CaptureSettingsModel;

namespace {

const QDateTime kNow(QDate(2026, 3, 14), QTime(9, 5, 7));

// The pane's model over a real settings file in a temporary home; the system's answers are held
// until the test gives them.
struct Pane {
    Pane()
    {
        recreate();
    }

    void recreate()
    {
        model.reset();
        model = std::make_unique<CaptureModel>(CaptureModel::Dependencies{
            .defaults = defaults,
            .afterCapture = manager,
            .accessibilityTrust = [this](auto done) { accessibilityAnswers.push_back(std::move(done)); },
            .openAccessibilitySettings = [this] { opened << u"accessibility"_s; },
            .notificationAuthorization = [this](auto done) { notificationAnswers.push_back(std::move(done)); },
            .requestNotificationAuthorization = [this](auto done) { notificationRequests.push_back(std::move(done)); },
            .openNotificationSettings = [this] { opened << u"notifications"_s; },
            .microphoneAuthorization = [this](auto done) { done(microphoneStatus); },
            .requestMicrophoneAccess = [this](auto done) { microphoneRequests.push_back(std::move(done)); },
            .openMicrophoneSettings = [this] { opened << u"microphone"_s; },
            .listMicrophones =
                [this](const QString& selected, auto done) {
                    listedFor << selected;
                    done(connectedMicrophones);
                },
            .now = [] { return kNow; },
        });
    }

    TempHome home;
    UserDefaults defaults{home.path() + u"/.config/didorazozavoru/defaults.json"_s};
    TestLogger log;
    PreferencesManager manager{defaults, log};
    std::vector<std::function<void(bool)>> accessibilityAnswers;
    std::vector<std::function<void(SystemNotificationAuthorization)>> notificationAnswers;
    std::vector<std::function<void(bool)>> notificationRequests;
    std::vector<std::function<void(bool)>> microphoneRequests;
    CaptureModel::MicrophoneAuthorization microphoneStatus = CaptureModel::MicrophoneAuthorization::authorized;
    QList<RecordingMicrophoneDevice> connectedMicrophones;
    QStringList listedFor;
    QStringList opened;
    std::unique_ptr<CaptureModel> model;
};

// What the configuration export writes for the settings as they are.
SimpleTOMLDocument exported(UserDefaults& defaults)
{
    MemoryKeychain items;
    TestLogger log;
    OCRKeychainStore keychain{items, log};
    VuroConfigurationStores stores;
    const QString text = VuroConfigurationExporter::exportTOML(defaults, {stores, keychain, QString()});
    return SimpleTOMLParser::parse(text).value();
}

QVariant at(const SimpleTOMLDocument& document, const QString& dotted)
{
    const std::optional<SimpleTOMLValue> value = document.value(dotted.split(u'.'));
    if (!value)
        return {};
    switch (value->kind()) {
    case SimpleTOMLValue::Kind::boolean: return *value->boolValue();
    case SimpleTOMLValue::Kind::integer: return QVariant::fromValue<qlonglong>(*value->intValue());
    case SimpleTOMLValue::Kind::floating: return *value->doubleValue();
    case SimpleTOMLValue::Kind::string: return *value->stringValue();
    default: return {};
    }
}

// The value the model shows for a setting, in its kind.
QVariant shown(const CaptureModel& model, CaptureSetting setting)
{
    switch (CaptureSettingsTable::row(setting).kind) {
    case CaptureSettingKind::boolean: return model.flag(setting);
    case CaptureSettingKind::integer: return QVariant::fromValue<qlonglong>(model.integer(setting));
    case CaptureSettingKind::real: return model.real(setting);
    case CaptureSettingKind::text: return model.text(setting);
    case CaptureSettingKind::colour: return VuroConfigurationColor::hexString(model.mouseHighlightColor());
    }
    return {};
}

} // namespace

// Every setting of the table, read with nothing stored, against what the code that uses it reads
// then: the capture engine, the recorder's preferences, the output naming, the notifier, the
// status icon's settings (through their keys), or the configuration export.
TEST(CaptureSettingsModel, AbsentKeysShowWhatTheirReadersUse)
{
    Pane pane;
    UserDefaults& d = pane.defaults;
    const SimpleTOMLDocument file = exported(d);
    const CaptureSettings capture(d);
    using R = std::function<QVariant()>;
    namespace P = RecordingToolbarPreferences;
    const std::vector<std::pair<CaptureSetting, R>> readers{
        {S::hideDesktopIcons, [&] { return capture.excludesDesktopIcons(); }},
        {S::hideDesktopWidgets, [&] { return capture.excludesDesktopWidgets(); }},
        {S::includeOwnAppInDadevovizas, [&] { return capture.includesOwnAppInDadevovizas(); }},
        {S::dadevovizaShowCursor, [&] { return capture.showsCursorInDadevovizas(); }},
        {S::captureIncludeWindowShadow, [&] { return includeWindowShadow(d); }},
        {S::freezeAreaCapture, [&] { return capture.freezesAreaCapture(); }},
        {S::livePassthrough, [] { return true; }},  // the area selection: value_or(true)
        {S::showSelectionAreaOverlay, [&] { return at(file, u"capture.dadevoviza.show_selection_area_overlay"_s); }},
        {S::reverseMagnifierZoomDirection, [&] { return at(file, u"capture.dadevoviza.reverse_magnifier_zoom_direction"_s); }},
        {S::autoDetectWindowUnderCursor, [] { return true; }},    // the selection overlay: readBool(…, true)
        {S::autoDetectElementUnderCursor, [] { return false; }},  // the selection overlay: readBool(…, false)
        {S::showMagnifierByDefault, [&] { return at(file, u"capture.dadevoviza.show_magnifier_by_default"_s); }},
        {S::showMagnifierColorPanel, [&] { return at(file, u"capture.dadevoviza.show_magnifier_color_panel"_s); }},
        {S::dadevovizaFormat, [&] { return at(file, u"capture.dadevoviza.format"_s); }},
        {S::scrollingCaptureShowHints, [&] { return at(file, u"capture.scrolling.show_hints"_s); }},
        {S::backgroundCutoutAutoCropEnabled, [&] { return capture.isBackgroundCutoutAutoCropEnabled(); }},
        {S::ocrSuccessNotification, [&] { return OCRResultNotifier::isEnabled(d); }},
        {S::ocrLinkDetection, [] { return true; }},  // the recognition output: on unless false
        {S::dadevovizaFileNameTemplate, [&] { return CaptureOutputNaming::resolvedTemplate(CaptureOutputKind::dadevoviza, d); }},
        {S::format, [&] { return toRaw(P::selectedFormat(d)).toString(); }},
        {S::recordingFileNameTemplate, [&] { return CaptureOutputNaming::resolvedTemplate(CaptureOutputKind::recording, d); }},
        {S::fps, [&] { return at(file, u"recording.fps"_s); }},
        {S::quality, [&] { return toRaw(P::selectedQuality(d)).toString(); }},
        {S::captureAudio, [&] { return P::captureAudio(d); }},
        {S::captureMicrophone, [&] { return P::captureMicrophone(d); }},
        {S::microphoneDeviceID, [&] { return RecordingToolbarPreferences::microphoneDeviceID(d); }},
        {S::rememberLastArea, [&] { return at(file, u"recording.remember_last_area"_s); }},
        {S::includeOwnAppInRecordings, [&] { return capture.includesOwnAppInRecordings(); }},
        {S::recordingShowCursor, [&] { return P::showCursor(d); }},
        {S::recordingDimNonSelectedArea, [&] { return P::dimNonSelectedArea(d); }},
        {S::recordingHoverBarVisible, [] { return true; }},    // the status icon: value_or(true)
        {S::recordingShowTimeOnMenuBar, [] { return true; }},  // the status icon: value_or(true)
        {S::mouseHighlightSize, [&] { return at(file, u"recording.mouse_highlight.size"_s).toDouble(); }},
        {S::mouseHighlightAnimDuration, [&] { return at(file, u"recording.mouse_highlight.animation_duration"_s); }},
        {S::mouseHighlightRippleCount, [&] { return at(file, u"recording.mouse_highlight.ripple_count"_s); }},
        {S::mouseHighlightOpacity, [&] { return at(file, u"recording.mouse_highlight.opacity"_s); }},
        {S::keystrokeFontSize, [&] { return at(file, u"recording.keystrokes.font_size"_s); }},
        {S::keystrokePosition, [&] { return at(file, u"recording.keystrokes.position"_s); }},
        {S::keystrokeDisplayDuration, [&] { return at(file, u"recording.keystrokes.display_duration"_s); }},
        {S::mouseHighlightColor, [&] { return at(file, u"recording.mouse_highlight.color"_s); }},
    };
    ASSERT_EQ(readers.size(), CaptureSettingsTable::rows.size());
    for (const auto& [setting, reader] : readers) {
        const QString key = CaptureSettingsTable::row(setting).key.toString();
        EXPECT_EQ(shown(*pane.model, setting), reader()) << key.toStdString();
    }
    EXPECT_TRUE(d.storedKeys().isEmpty()) << "reading writes nothing";
}

// A control stores its row's kind: an integer for the frame rate, a double for a slider, a text
// for a picker of names, a Boolean for a switch.
TEST(CaptureSettingsModel, ChangesStoreTheRowsKind)
{
    Pane pane;
    CaptureModel& m = *pane.model;
    UserDefaults& d = pane.defaults;
    for (const CaptureSettingRow& row : CaptureSettingsTable::rows) {
        const QString key = row.key.toString();
        switch (row.kind) {
        case CaptureSettingKind::boolean:
            m.setFlag(row.setting, !row.defaultFlag);
            EXPECT_EQ(d.value(key).metaType(), QMetaType::fromType<bool>()) << key.toStdString();
            break;
        case CaptureSettingKind::integer:
            m.chooseOption(row.setting, 1);
            EXPECT_EQ(d.value(key).metaType(), QMetaType::fromType<qlonglong>()) << key.toStdString();
            break;
        case CaptureSettingKind::real:
            m.setSliderValue(row.setting, row.upper);
            EXPECT_EQ(d.value(key).metaType(), QMetaType::fromType<double>()) << key.toStdString();
            EXPECT_EQ(d.doubleValue(key), row.upper);
            break;
        case CaptureSettingKind::text:
            m.setText(row.setting, u"x"_s);
            EXPECT_EQ(d.value(key).metaType(), QMetaType::fromType<QString>()) << key.toStdString();
            break;
        case CaptureSettingKind::colour:
            m.setMouseHighlightColor(Qt::red);
            EXPECT_EQ(d.string(key), u"#FF0000FF"_s);
            break;
        }
    }
    // The frame rate picker stores 60, the integer.
    EXPECT_EQ(d.integer(u"recording.fps"_s), 60);
    m.chooseOption(S::quality, 1);
    EXPECT_EQ(d.string(u"recording.quality"_s), u"medium"_s);
    // The microphone switch went through the permission flow (granted here).
    EXPECT_EQ(d.boolValue(u"recording.captureMicrophone"_s), true);

    // A second store reading the file sees the same kinds.
    UserDefaults reread(d.file());
    EXPECT_EQ(reread.integer(u"recording.fps"_s), 60);
    EXPECT_EQ(reread.value(u"recording.mouseHighlight.size"_s).metaType(), QMetaType::fromType<double>());
}

TEST(CaptureSettingsModel, PickersShowTheStoredOptionAndNoneForAStrangeValue)
{
    struct Case {
        CaptureSetting setting;
        QVariant stored;  // invalid: nothing stored
        int selected;
    };
    const Case cases[] = {
        {S::format, {}, 1},                                 // MP4
        {S::fps, {}, 0},                                     // 30 FPS
        {S::quality, {}, 0},                                 // High
        {S::fps, QVariant::fromValue<qlonglong>(45), -1},    // no option, stays 45
        {S::fps, u"60"_s, 0},                                // another kind reads as the default
        {S::fps, 60.0, 1},                                   // a whole double reads without loss
        {S::fps, 59.5, 0},
        {S::fps, 1e300, 0},
        {S::quality, u"ultra"_s, -1},
        {S::dadevovizaFormat, u"PNG"_s, -1},                 // letter case matters
        {S::dadevovizaFormat, u"webp"_s, 2},
        {S::mouseHighlightRippleCount, {}, 2},               // 3
        {S::mouseHighlightRippleCount, QVariant::fromValue<qlonglong>(9), -1},
        {S::keystrokePosition, {}, 0},                       // Bottom Center first
        {S::keystrokePosition, u"topRight"_s, 5},
    };
    for (const Case& c : cases) {
        Pane pane;
        const QString key = CaptureSettingsTable::row(c.setting).key.toString();
        if (c.stored.isValid())
            pane.defaults.set(key, c.stored);
        EXPECT_EQ(pane.model->selectedOption(c.setting), c.selected) << key.toStdString() << " " << c.stored.toString().toStdString();
        EXPECT_EQ(pane.defaults.value(key), c.stored) << "left as stored";
    }
    Pane pane;
    QStringList positions;
    for (const CaptureModel::PickerOption& option : pane.model->options(S::keystrokePosition))
        positions << option.label;
    EXPECT_EQ(positions, (QStringList{u"Bottom Center"_s, u"Bottom Left"_s, u"Bottom Right"_s, u"Top Center"_s, u"Top Left"_s,
                                      u"Top Right"_s}));
    pane.model->chooseOption(S::keystrokePosition, 4);
    EXPECT_EQ(pane.defaults.string(u"recording.keystroke.position"_s), u"topLeft"_s);
    QStringList formats;
    for (const CaptureModel::PickerOption& option : pane.model->options(S::format))
        formats << option.label;
    EXPECT_EQ(formats, (QStringList{u"MOV"_s, u"MP4"_s}));
}

TEST(CaptureSettingsModel, DependentSwitchesFollowTheirLeadingOneOff)
{
    struct Pair {
        CaptureSetting leading, dependent;
    };
    for (const Pair pair : {Pair{S::autoDetectWindowUnderCursor, S::autoDetectElementUnderCursor},
                            Pair{S::showMagnifierByDefault, S::showMagnifierColorPanel}}) {
        Pane pane;
        CaptureModel& m = *pane.model;
        m.setFlag(pair.dependent, true);
        EXPECT_TRUE(m.isEnabled(pair.dependent));
        m.setFlag(pair.dependent, false);
        m.setFlag(pair.dependent, true);
        EXPECT_TRUE(m.flag(pair.leading)) << "the dependent changes nothing else";

        m.setFlag(pair.leading, false);
        EXPECT_FALSE(m.flag(pair.dependent));
        EXPECT_FALSE(m.isEnabled(pair.dependent));
        m.setFlag(pair.leading, true);
        EXPECT_TRUE(m.isEnabled(pair.dependent));
        EXPECT_FALSE(m.flag(pair.dependent)) << "turning the leading one on writes nothing";

        // Off outside the pane while it is open (an import): the dependent follows too.
        m.setFlag(pair.dependent, true);
        pane.defaults.set(CaptureSettingsTable::row(pair.leading).key.toString(), false);
        EXPECT_FALSE(m.flag(pair.dependent));

        // Already off with the dependent on when the pane opens: shown on, disabled, not corrected.
        pane.defaults.set(CaptureSettingsTable::row(pair.dependent).key.toString(), true);
        pane.recreate();
        EXPECT_TRUE(pane.model->flag(pair.dependent));
        EXPECT_FALSE(pane.model->isEnabled(pair.dependent));
    }
}

TEST(CaptureSettingsModel, FormatNotesAndThePassthroughHintPerState)
{
    struct Case {
        std::optional<QString> format;
        CaptureModel::FormatNote note;
    };
    for (const Case& c : {Case{std::nullopt, CaptureModel::FormatNote::none}, Case{u"png"_s, CaptureModel::FormatNote::none},
                          Case{u"webp"_s, CaptureModel::FormatNote::webpWarning}, Case{u"jpeg"_s, CaptureModel::FormatNote::jpegCutoutNote},
                          Case{u"JPEG"_s, CaptureModel::FormatNote::none}, Case{u"WEBP"_s, CaptureModel::FormatNote::none}}) {
        Pane pane;
        if (c.format)
            pane.defaults.set(u"dadevoviza.format"_s, *c.format);
        EXPECT_EQ(pane.model->formatNote(), c.note) << c.format.value_or(u"(absent)"_s).toStdString();
    }

    Pane pane;
    CaptureModel& m = *pane.model;
    ASSERT_EQ(pane.accessibilityAnswers.size(), 1u) << "asked once when the pane is made";
    EXPECT_FALSE(m.showsLivePassthroughHint()) << "no hint before the answer";
    pane.accessibilityAnswers[0](false);
    EXPECT_TRUE(m.showsLivePassthroughHint());
    m.openAccessibilitySettings();
    EXPECT_EQ(pane.opened, QStringList{u"accessibility"_s});
    m.setFlag(S::livePassthrough, false);
    EXPECT_FALSE(m.showsLivePassthroughHint());
    m.applicationBecameActive();
    EXPECT_EQ(pane.accessibilityAnswers.size(), 1u) << "nothing listens while the hint is hidden";
    m.setFlag(S::livePassthrough, true);
    m.applicationBecameActive();
    ASSERT_EQ(pane.accessibilityAnswers.size(), 2u);
    pane.accessibilityAnswers[1](true);
    EXPECT_FALSE(m.showsLivePassthroughHint()) << "granted meanwhile: gone without reopening";
}

TEST(CaptureSettingsModel, NotificationHintPerPermissionState)
{
    using A = SystemNotificationAuthorization;
    using H = CaptureModel::NotificationHint;
    struct Case {
        A status;
        H whenOn;
    };
    for (const Case c : {Case{A::unavailable, H::none}, Case{A::notDetermined, H::allow}, Case{A::authorized, H::none},
                         Case{A::denied, H::denied}}) {
        Pane pane;
        CaptureModel& m = *pane.model;
        m.appear();
        ASSERT_EQ(pane.notificationAnswers.size(), 1u);
        m.setFlag(S::ocrSuccessNotification, true);
        EXPECT_EQ(m.notificationHint(), H::none) << "no hint before the first answer";
        pane.notificationAnswers[0](c.status);
        EXPECT_EQ(m.notificationHint(), c.whenOn);
        m.setFlag(S::ocrSuccessNotification, false);
        EXPECT_EQ(m.notificationHint(), H::none) << "the success notification off hides every hint";
        EXPECT_EQ(m.notificationAuthorization(), c.status);
    }

    // Allow asks, then asks the status again; the last answer decides.
    Pane pane;
    CaptureModel& m = *pane.model;
    m.setFlag(S::ocrSuccessNotification, true);
    m.appear();
    pane.notificationAnswers[0](A::notDetermined);
    m.allowNotifications();
    ASSERT_EQ(pane.notificationRequests.size(), 1u);
    pane.notificationRequests[0](false);
    ASSERT_EQ(pane.notificationAnswers.size(), 2u);
    pane.notificationAnswers[1](A::denied);
    EXPECT_EQ(m.notificationHint(), H::denied);
    m.openNotificationSettings();
    EXPECT_EQ(pane.opened, QStringList{u"notifications"_s});
    m.applicationBecameActive();
    ASSERT_EQ(pane.notificationAnswers.size(), 3u);
    pane.notificationAnswers[2](A::authorized);
    EXPECT_EQ(m.notificationHint(), H::none);
}

TEST(CaptureSettingsModel, TemplatePreviews)
{
    struct Case {
        std::optional<QString> screenshotTemplate;
        std::optional<QString> imageFormat;
        std::optional<QString> recordingTemplate;
        std::optional<QString> videoFormat;
        QString screenshotPreview;
        QString recordingPreview;
    };
    const Case cases[] = {
        {{}, {}, {}, {}, u"dadevoviza-20260314-090507.png"_s, u"recording-20260314-090507.mp4"_s},
        {u"   "_s, u"jpeg"_s, u"\n\t"_s, u"mov"_s, u"dadevoviza-20260314-090507.jpg"_s, u"recording-20260314-090507.mov"_s},
        {u"{appName}/{year}-{type}"_s, u"webp"_s, u"{type} {time}"_s, u"MP4"_s, u"Safari/2026-dadevoviza.webp"_s,
         u"recording 09-05-07.mov"_s},
        {u"shot"_s, u"tiff"_s, u"clip"_s, u"avi"_s, u"shot.png"_s, u"clip.mov"_s},
        // Nothing left once cleaned: the output naming's fallback name.
        {u"/../"_s, {}, u".."_s, {}, CaptureOutputNaming::fallbackName(CaptureOutputKind::dadevoviza, kNow) + u".png"_s,
         CaptureOutputNaming::fallbackName(CaptureOutputKind::recording, kNow) + u".mp4"_s},
    };
    for (const Case& c : cases) {
        Pane pane;
        const auto store = [&](const char* key, const std::optional<QString>& value) {
            if (value)
                pane.defaults.set(QString::fromLatin1(key), *value);
        };
        store("dadevoviza.fileNameTemplate", c.screenshotTemplate);
        store("dadevoviza.format", c.imageFormat);
        store("recording.fileNameTemplate", c.recordingTemplate);
        store("recording.format", c.videoFormat);
        EXPECT_EQ(pane.model->filenamePreview(CaptureOutputKind::dadevoviza), c.screenshotPreview);
        EXPECT_EQ(pane.model->filenamePreview(CaptureOutputKind::recording), c.recordingPreview);
        if (c.screenshotTemplate)
            EXPECT_EQ(pane.defaults.string(u"dadevoviza.fileNameTemplate"_s), c.screenshotTemplate) << "left as typed";
    }

    // The preview names exactly what a capture saved now from that program would be named.
    Pane pane;
    pane.model->setText(S::dadevovizaFileNameTemplate, u"{appName}-{date}"_s);
    EXPECT_EQ(pane.model->filenamePreview(CaptureOutputKind::dadevoviza),
              CaptureOutputNaming::resolveBaseName(std::nullopt, CaptureOutputKind::dadevoviza, kNow, {u"Safari"_s, {}}, pane.defaults)
                  + u".png"_s);

    // The reset writes both defaults, also when they are already shown.
    pane.model->resetOutputNamingDefaults();
    EXPECT_EQ(pane.defaults.string(u"dadevoviza.fileNameTemplate"_s), u"dadevoviza-{dateCompact}-{timeCompact}"_s);
    EXPECT_EQ(pane.defaults.string(u"recording.fileNameTemplate"_s), u"recording-{dateCompact}-{timeCompact}"_s);
}

TEST(CaptureSettingsModel, SlidersStoreStepsInsideTheirRange)
{
    struct Case {
        CaptureSetting setting;
        double position;
        double stored;
    };
    const Case cases[] = {
        {S::mouseHighlightSize, 51.2, 52},   {S::mouseHighlightSize, 50.9, 50},  {S::mouseHighlightSize, 10, 30},
        {S::mouseHighlightSize, 1e300, 100}, {S::mouseHighlightOpacity, 0.33, 0.35}, {S::mouseHighlightOpacity, 0.0, 0.2},
        {S::mouseHighlightAnimDuration, 0.3, 0.3}, {S::mouseHighlightAnimDuration, 0.25, 0.3},
        {S::keystrokeFontSize, 12.5, 13},     {S::keystrokeDisplayDuration, 1.3, 1.5}, {S::keystrokeDisplayDuration, 9, 5},
    };
    for (const Case& c : cases) {
        Pane pane;
        pane.model->setSliderValue(c.setting, c.position);
        const QString key = CaptureSettingsTable::row(c.setting).key.toString();
        EXPECT_NEAR(pane.defaults.doubleValue(key).value_or(-1), c.stored, 1e-9) << key.toStdString() << " " << c.position;
    }
    // Not a number writes nothing.
    Pane pane;
    pane.model->setSliderValue(S::mouseHighlightSize, std::nan(""));
    EXPECT_FALSE(pane.defaults.hasStoredValue(u"recording.mouseHighlight.size"_s));
}

TEST(CaptureSettingsModel, ValueTextsOfEveryStoredNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        CaptureSetting setting;
        std::optional<double> stored;
        QString text;
    };
    const Case cases[] = {
        {S::mouseHighlightSize, {}, u"Diameter of ripple effect (50px)"_s},
        {S::mouseHighlightSize, 99.9, u"Diameter of ripple effect (99px)"_s},
        {S::mouseHighlightSize, 250, u"Diameter of ripple effect (250px)"_s},  // outside the range: shown as stored
        {S::mouseHighlightSize, -3.7, u"Diameter of ripple effect (-3px)"_s},
        {S::mouseHighlightSize, 1e300, u"Diameter of ripple effect (1e+300px)"_s},
        {S::mouseHighlightSize, 9.3e18, u"Diameter of ripple effect (9.3e+18px)"_s},
        {S::mouseHighlightSize, inf, u"Diameter of ripple effect (infpx)"_s},
        {S::mouseHighlightSize, std::nan(""), u"Diameter of ripple effect (nanpx)"_s},
        {S::mouseHighlightOpacity, {}, u"Ring transparency (50%)"_s},
        {S::mouseHighlightOpacity, 0.35, u"Ring transparency (35%)"_s},
        {S::mouseHighlightOpacity, 1e307, u"Ring transparency (inf%)"_s},
        {S::mouseHighlightAnimDuration, {}, u"Ripple expand speed (0.7s)"_s},
        {S::mouseHighlightAnimDuration, 0.3, u"Ripple expand speed (0.3s)"_s},
        {S::mouseHighlightAnimDuration, std::nan(""), u"Ripple expand speed (nans)"_s},
        {S::keystrokeFontSize, {}, u"Badge text size (16pt)"_s},
        {S::keystrokeDisplayDuration, {}, u"Time before badge fades (1.5s)"_s},
        {S::keystrokeDisplayDuration, -inf, u"Time before badge fades (-infs)"_s},
    };
    for (const Case& c : cases) {
        Pane pane;
        const QString key = CaptureSettingsTable::row(c.setting).key.toString();
        if (c.stored)
            pane.defaults.set(key, *c.stored);
        EXPECT_EQ(pane.model->valueDescription(c.setting), c.text) << key.toStdString();
        if (c.stored && !std::isnan(*c.stored))
            EXPECT_EQ(pane.defaults.doubleValue(key), c.stored) << "left as stored";
    }
    // Every stepped opacity shows its exact percentage.
    Pane pane;
    for (int percent = 20; percent <= 100; percent += 5) {
        pane.model->setSliderValue(S::mouseHighlightOpacity, percent / 100.0);
        EXPECT_EQ(pane.model->valueDescription(S::mouseHighlightOpacity), u"Ring transparency (%1%)"_s.arg(percent));
    }
    EXPECT_EQ(truncatedWholeNumber(-9223372036854775808.0), std::numeric_limits<qint64>::min());
    EXPECT_EQ(truncatedWholeNumber(9223372036854775808.0), std::nullopt);
    EXPECT_EQ(truncatedWholeNumber(9223372036854774784.0), 9223372036854774784LL);
}

TEST(CaptureSettingsModel, HighlightColourAndTheResets)
{
    Pane pane;
    CaptureModel& m = *pane.model;
    UserDefaults& d = pane.defaults;
    const QString colourKey = u"recording.mouseHighlight.color"_s;
    for (const QVariant& bad : {QVariant(u"blue"_s), QVariant(QByteArray("\x04\x0bstreamtyped")), QVariant(true)}) {
        d.set(colourKey, bad);
        EXPECT_EQ(m.mouseHighlightColor(), MouseHighlightConfiguration::defaultHighlightColor());
    }
    m.setMouseHighlightColor(QColor(255, 0, 0, 40));
    EXPECT_EQ(d.string(colourKey), u"#FF0000FF"_s) << "stored opaque";
    EXPECT_EQ(m.mouseHighlightColor(), QColor(Qt::red));

    m.setSliderValue(S::mouseHighlightSize, 80);
    m.setSliderValue(S::mouseHighlightOpacity, 0.9);
    m.chooseOption(S::mouseHighlightRippleCount, 0);
    m.setSliderValue(S::keystrokeFontSize, 30);
    m.chooseOption(S::keystrokePosition, 5);

    m.resetMouseHighlightDefaults();
    EXPECT_FALSE(d.hasStoredValue(colourKey)) << "removed, not written";
    EXPECT_EQ(m.mouseHighlightColor(), MouseHighlightConfiguration::defaultHighlightColor());
    EXPECT_EQ(d.doubleValue(u"recording.mouseHighlight.size"_s), 50.0);
    EXPECT_EQ(d.value(u"recording.mouseHighlight.size"_s).metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(d.doubleValue(u"recording.mouseHighlight.animationDuration"_s), 0.7);
    EXPECT_EQ(d.integer(u"recording.mouseHighlight.rippleCount"_s), 3);
    EXPECT_EQ(d.doubleValue(u"recording.mouseHighlight.opacity"_s), 0.5);
    EXPECT_EQ(d.doubleValue(u"recording.keystroke.fontSize"_s), 30.0) << "the keystroke section is left alone";

    m.setSliderValue(S::mouseHighlightSize, 90);
    m.resetKeystrokeDefaults();
    EXPECT_EQ(d.doubleValue(u"recording.keystroke.fontSize"_s), 16.0);
    EXPECT_EQ(d.string(u"recording.keystroke.position"_s), u"bottomCenter"_s);
    EXPECT_EQ(d.doubleValue(u"recording.keystroke.displayDuration"_s), 1.5);
    EXPECT_EQ(d.doubleValue(u"recording.mouseHighlight.size"_s), 90.0) << "the highlight section is left alone";
}

TEST(CaptureSettingsModel, MicrophoneSwitchPerAuthorization)
{
    using A = CaptureModel::MicrophoneAuthorization;
    struct Case {
        A status;
        std::optional<bool> prompt;  // the answer to the system's prompt, when one is shown
        bool stored;
        bool alert;
    };
    const Case cases[] = {
        {A::authorized, {}, true, false},
        {A::denied, {}, false, true},
        {A::restricted, {}, false, true},
        {A::notDetermined, true, true, false},
        {A::notDetermined, false, false, true},
    };
    for (const Case& c : cases) {
        Pane pane;
        pane.microphoneStatus = c.status;
        CaptureModel& m = *pane.model;
        m.setFlag(S::captureMicrophone, true);
        if (c.prompt) {
            ASSERT_EQ(pane.microphoneRequests.size(), 1u);
            EXPECT_FALSE(m.flag(S::captureMicrophone)) << "off until the answer";
            pane.microphoneRequests[0](*c.prompt);
        } else {
            EXPECT_TRUE(pane.microphoneRequests.empty()) << "asks nothing of the system";
        }
        EXPECT_EQ(m.flag(S::captureMicrophone), c.stored);
        EXPECT_EQ(m.showsPermissionDeniedAlert(), c.alert);
    }

    // Open System Settings and Cancel both close the alert; neither turns the switch on.
    for (const bool openSettings : {true, false}) {
        Pane pane;
        pane.microphoneStatus = A::denied;
        pane.model->setFlag(S::captureMicrophone, true);
        pane.model->dismissPermissionDeniedAlert(openSettings);
        EXPECT_FALSE(pane.model->showsPermissionDeniedAlert());
        EXPECT_EQ(pane.opened, openSettings ? QStringList{u"microphone"_s} : QStringList{});
        EXPECT_FALSE(pane.model->flag(S::captureMicrophone));
    }

    // Turning it off stores false and asks nothing, whatever the status.
    Pane pane;
    pane.microphoneStatus = A::denied;
    pane.defaults.set(u"recording.captureMicrophone"_s, true);
    pane.model->setFlag(S::captureMicrophone, false);
    EXPECT_EQ(pane.defaults.boolValue(u"recording.captureMicrophone"_s), false);
    EXPECT_FALSE(pane.model->showsPermissionDeniedAlert());

    // A grant that comes after the pane closed still stores the switch.
    pane.microphoneStatus = A::notDetermined;
    pane.model->setFlag(S::captureMicrophone, true);
    pane.model.reset();
    pane.microphoneRequests.at(0)(true);
    EXPECT_EQ(pane.defaults.boolValue(u"recording.captureMicrophone"_s), true);
}

TEST(CaptureSettingsModel, MicrophoneDeviceList)
{
    const RecordingMicrophoneDevice usb{u"alsa_input.usb-mic"_s, u"USB Microphone"_s, false, false};
    const RecordingMicrophoneDevice builtIn{u"alsa_input.pci-analog"_s, u"Built-in Audio"_s, false, false};
    const RecordingMicrophoneDevice systemDefault{u"system-default"_s, QString(), true, false};
    struct Case {
        std::optional<QString> stored;
        QList<RecordingMicrophoneDevice> listed;
        QStringList labels;
        int selected;
    };
    const Case cases[] = {
        {{}, {}, {u"System Default Microphone"_s}, 0},
        {{}, {systemDefault, usb, builtIn}, {u"System Default Microphone"_s, u"USB Microphone"_s, u"Built-in Audio"_s}, 0},
        {u"alsa_input.pci-analog"_s, {systemDefault, usb, builtIn},
         {u"System Default Microphone"_s, u"USB Microphone"_s, u"Built-in Audio"_s}, 2},
        // Unplugged: kept selected, shown as unavailable; a lister that leaves out the default row
        // still gets it first.
        {u"alsa_input.unplugged"_s, {usb}, {u"System Default Microphone"_s, u"USB Microphone"_s, u"Unavailable"_s}, 2},
        {u"alsa_input.unplugged"_s, {systemDefault, usb, {u"alsa_input.unplugged"_s, u"Old Mic"_s, false, true}},
         {u"System Default Microphone"_s, u"USB Microphone"_s, u"Unavailable"_s}, 2},
    };
    for (const Case& c : cases) {
        Pane pane;
        if (c.stored)
            pane.defaults.set(u"recording.microphoneDeviceID"_s, *c.stored);
        pane.connectedMicrophones = c.listed;
        pane.recreate();
        pane.model->appear();
        EXPECT_EQ(pane.listedFor, QStringList{c.stored.value_or(u"system-default"_s)});
        QStringList labels;
        for (const CaptureModel::PickerOption& option : pane.model->options(S::microphoneDeviceID))
            labels << option.label;
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(pane.model->selectedOption(S::microphoneDeviceID), c.selected);
        EXPECT_EQ(pane.defaults.string(u"recording.microphoneDeviceID"_s), c.stored) << "the stored id is not changed";
    }
    // Before the devices are listed the stored one is kept selected, not called unavailable.
    Pane pane;
    pane.defaults.set(u"recording.microphoneDeviceID"_s, usb.id);
    pane.recreate();
    const QList<CaptureModel::PickerOption> before = pane.model->options(S::microphoneDeviceID);
    ASSERT_EQ(before.size(), 2);
    EXPECT_EQ(before[1].label, QString());
    EXPECT_EQ(pane.model->selectedOption(S::microphoneDeviceID), 1);

    pane.defaults.remove(u"recording.microphoneDeviceID"_s);
    pane.connectedMicrophones = {systemDefault, usb};
    pane.model->appear();
    pane.model->chooseOption(S::microphoneDeviceID, 1);
    EXPECT_EQ(pane.defaults.string(u"recording.microphoneDeviceID"_s), usb.id);
}

TEST(CaptureSettingsModel, SubPanes)
{
    Pane pane;
    QStringList titles;
    for (const CaptureSettingsPane p : CaptureModel::panes())
        titles << CaptureModel::title(p);
    EXPECT_EQ(titles, (QStringList{u"General"_s, u"Dezavovuru"_s, u"Recording"_s, u"OCR"_s}));
    EXPECT_EQ(pane.model->selectedPane(), CaptureSettingsPane::general);
    pane.model->selectPane(CaptureSettingsPane::dadevoviza);
    pane.recreate();
    EXPECT_EQ(pane.model->selectedPane(), CaptureSettingsPane::general) << "the choice is not stored";
}
