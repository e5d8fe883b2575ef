#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationColor.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/Recording/AnnotationShortcutModifier.h"
#include "Services/Recording/KeystrokeOverlayPosition.h"
#include "Services/Recording/MouseHighlightConfiguration.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Services/Recording/RecordingToolbarPreferences.h"

using namespace Qt::StringLiterals;
using namespace VuroConfigurationCollect;

namespace {

QStringList tablePath(const char* table, const char* key)
{
    QStringList list = QString::fromUtf8(table).split(u'.');
    list.append(QString::fromUtf8(key));
    return list;
}

// A number setting's range in the file (wider than the pane's sliders) and built-in value.
struct NumberRange {
    double lower, upper, fallback;
};
constexpr NumberRange kZoomTransition{0.15, 0.75, RecordingSettingKeys::videoEditorZoomTransitionDuration.defaultValue};
constexpr NumberRange kHighlightSize{20.0, 120.0, RecordingSettingKeys::mouseHighlightSize.defaultValue};
constexpr NumberRange kHighlightAnimation{0.1, 3.0, RecordingSettingKeys::mouseHighlightAnimationDuration.defaultValue};
constexpr NumberRange kHighlightOpacity{0.0, 1.0, RecordingSettingKeys::mouseHighlightOpacity.defaultValue};
constexpr NumberRange kKeystrokeFontSize{10.0, 48.0, RecordingSettingKeys::keystrokeFontSize.defaultValue};
constexpr NumberRange kKeystrokeDuration{0.3, 10.0, RecordingSettingKeys::keystrokeDisplayDuration.defaultValue};
constexpr NumberRange kHoldDuration{0.1, 5.0, RecordingSettingKeys::annotationShortcutHoldDuration.defaultValue};
struct IntegerRange {
    std::int64_t lower, upper, fallback;
};
constexpr IntegerRange kFps{1, 120, RecordingSettingKeys::fps.defaultValue};
constexpr IntegerRange kRippleCount{1, 6, RecordingSettingKeys::mouseHighlightRippleCount.defaultValue};

// The stored number when the import would take it, else the built-in value: an export never
// writes what an import refuses.
double storedNumber(const UserDefaults& defaults, const Setting<double>& setting, NumberRange range)
{
    return importableNumber(doubleValue(defaults, setting.name(), range.fallback), range.lower, range.upper, range.fallback);
}
std::int64_t storedInteger(const UserDefaults& defaults, const Setting<qint64>& setting, IntegerRange range)
{
    return importableInteger(integerValue(defaults, setting.name(), range.fallback), range.lower, range.upper, range.fallback);
}

// The click highlight colour stored as text, else the default colour.
QColor storedMouseColor(const UserDefaults& defaults)
{
    if (const std::optional<QString> text = defaults.string(RecordingSettingKeys::mouseHighlightColor.name()))
        if (const std::optional<QColor> color = VuroConfigurationColor::color(*text))
            return *color;
    return MouseHighlightConfiguration::defaultHighlightColor();
}

}  // namespace

void VuroConfigurationSections::writeRecording(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const UserDefaults& defaults = context.defaults;
    using namespace RecordingToolbarPreferences;

    writer.section(u"recording"_s);
    writer.value(u"format"_s, toRaw(selectedFormat(defaults)).toString());
    writer.value(u"quality"_s, toRaw(selectedQuality(defaults)).toString());
    writer.value(u"fps"_s, storedInteger(defaults, RecordingSettingKeys::fps, kFps));
    writer.value(u"output_mode"_s, toRaw(outputMode(defaults)).toString());
    writer.value(u"capture_system_audio"_s, captureAudio(defaults));
    writer.value(u"capture_microphone"_s, captureMicrophone(defaults));
    writer.value(u"microphone_device_id"_s, RecordingToolbarPreferences::microphoneDeviceID(defaults));
    writer.value(u"remember_last_area"_s, boolValue(defaults, RecordingSettingKeys::rememberLastArea.name(), RecordingSettingKeys::rememberLastArea.defaultValue));
    writer.value(u"include_didorazozavoru"_s, boolValue(defaults, RecordingSettingKeys::includeOwnApp.name(), RecordingSettingKeys::includeOwnApp.defaultValue));
    writer.value(u"show_cursor"_s, showCursor(defaults));
    writer.value(u"dim_non_selected_area"_s, dimNonSelectedArea(defaults));
    writer.value(u"highlight_clicks"_s, highlightClicks(defaults));
    writer.value(u"show_keystrokes"_s, showKeystrokes(defaults));
    writer.value(u"video_editor_zoom_transition_duration"_s, storedNumber(defaults, RecordingSettingKeys::videoEditorZoomTransitionDuration, kZoomTransition));

    writer.section(u"recording.mouse_highlight"_s);
    const QColor color = storedMouseColor(defaults);
    writer.value(u"size"_s, storedNumber(defaults, RecordingSettingKeys::mouseHighlightSize, kHighlightSize));
    writer.value(u"animation_duration"_s, storedNumber(defaults, RecordingSettingKeys::mouseHighlightAnimationDuration, kHighlightAnimation));
    writer.value(u"color"_s, VuroConfigurationColor::hexString(color));
    writer.value(u"opacity"_s, storedNumber(defaults, RecordingSettingKeys::mouseHighlightOpacity, kHighlightOpacity));
    writer.value(u"ripple_count"_s, storedInteger(defaults, RecordingSettingKeys::mouseHighlightRippleCount, kRippleCount));

    writer.section(u"recording.keystrokes"_s);
    writer.value(u"font_size"_s, storedNumber(defaults, RecordingSettingKeys::keystrokeFontSize, kKeystrokeFontSize));
    writer.value(u"position"_s, enumValue(defaults, RecordingSettingKeys::keystrokePosition.name(), allKeystrokeOverlayPositionRaws(),
                                              RecordingSettingKeys::keystrokePosition.fallback()));
    writer.value(u"display_duration"_s, storedNumber(defaults, RecordingSettingKeys::keystrokeDisplayDuration, kKeystrokeDuration));

    writer.section(u"recording.annotation_shortcuts"_s);
    writer.value(u"modifier"_s, enumValue(defaults, RecordingSettingKeys::annotationShortcutModifier.name(), allAnnotationShortcutModifierRaws(),
                                              RecordingSettingKeys::annotationShortcutModifier.fallback()));
    writer.value(u"hold_duration"_s, storedNumber(defaults, RecordingSettingKeys::annotationShortcutHoldDuration, kHoldDuration));
}

void VuroConfigurationSections::writeRecordingDefaults(SimpleTOMLWriter& writer)
{
    writer.section(u"recording"_s);
    writer.value(u"format"_s, RecordingSettingKeys::format.fallback());
    writer.value(u"quality"_s, RecordingSettingKeys::quality.fallback());
    writer.value(u"fps"_s, std::int64_t(RecordingSettingKeys::fps.defaultValue));
    writer.value(u"output_mode"_s, RecordingSettingKeys::outputMode.fallback());
    writer.value(u"capture_system_audio"_s, RecordingSettingKeys::captureAudio.defaultValue);
    writer.value(u"capture_microphone"_s, RecordingSettingKeys::captureMicrophone.defaultValue);
    // Empty, where the readers answer RecordingSettingKeys::microphoneDeviceID's default.
    writer.value(u"microphone_device_id"_s, QString());
    writer.value(u"remember_last_area"_s, RecordingSettingKeys::rememberLastArea.defaultValue);
    writer.value(u"include_didorazozavoru"_s, RecordingSettingKeys::includeOwnApp.defaultValue);
    writer.value(u"show_cursor"_s, RecordingSettingKeys::showCursor.defaultValue);
    writer.value(u"highlight_clicks"_s, RecordingSettingKeys::highlightClicks.defaultValue);
    writer.value(u"show_keystrokes"_s, RecordingSettingKeys::showKeystrokes.defaultValue);
    writer.value(u"video_editor_zoom_transition_duration"_s, kZoomTransition.fallback);

    writer.section(u"recording.mouse_highlight"_s);
    // The size is written as an integer here, as a number by the export.
    writer.value(u"size"_s, std::int64_t(kHighlightSize.fallback));
    writer.value(u"animation_duration"_s, kHighlightAnimation.fallback);
    writer.value(u"color"_s, VuroConfigurationColor::hexString(MouseHighlightConfiguration::defaultHighlightColor()));
    writer.value(u"opacity"_s, kHighlightOpacity.fallback);
    writer.value(u"ripple_count"_s, kRippleCount.fallback);

    writer.section(u"recording.keystrokes"_s);
    writer.value(u"font_size"_s, kKeystrokeFontSize.fallback);
    writer.value(u"position"_s, RecordingSettingKeys::keystrokePosition.fallback());
    writer.value(u"display_duration"_s, kKeystrokeDuration.fallback);

    writer.section(u"recording.annotation_shortcuts"_s);
    writer.value(u"modifier"_s, RecordingSettingKeys::annotationShortcutModifier.fallback());
    writer.value(u"hold_duration"_s, kHoldDuration.fallback);
}

void VuroConfigurationSections::collectRecording(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                                 VuroConfigurationStagedChanges& mutations)
{
    UserDefaults& defaults = context.defaults;
    const VuroConfigurationRecordingStores& stores = context.stores().recording;
    const auto storeEnum = [&](const char* table, const char* key, const QStringList& allowed, const Setting<QString>& setting) {
        collectEnumString(reader, tablePath(table, key), allowed, mutations,
                          [&defaults, &setting](const QString& raw) { defaults.set(setting, raw); });
    };
    const auto storeBool = [&](const char* table, const char* key, const Setting<bool>& setting) {
        collectBool(reader, tablePath(table, key), mutations, [&defaults, &setting](bool on) { defaults.set(setting, on); });
    };
    const auto storeInt = [&](const char* table, const char* key, IntegerRange range, const Setting<qint64>& setting) {
        collectInt(reader, tablePath(table, key), range.lower, range.upper, mutations,
                   [&defaults, &setting](std::int64_t n) { defaults.set(setting, qint64(n)); });
    };
    const auto storeDouble = [&](const char* table, const char* key, NumberRange range, const Setting<double>& setting) {
        collectDouble(reader, tablePath(table, key), range.lower, range.upper, mutations,
                      [&defaults, &setting](double n) { defaults.set(setting, n); });
    };

    storeEnum("recording", "format", allVideoFormatRaws(), RecordingSettingKeys::format);
    storeEnum("recording", "quality", allVideoQualityRaws(), RecordingSettingKeys::quality);
    storeInt("recording", "fps", kFps, RecordingSettingKeys::fps);
    storeEnum("recording", "output_mode", allRecordingOutputModeRaws(), RecordingSettingKeys::outputMode);
    storeBool("recording", "capture_system_audio", RecordingSettingKeys::captureAudio);
    storeBool("recording", "capture_microphone", RecordingSettingKeys::captureMicrophone);
    collectString(reader, tablePath("recording", "microphone_device_id"), mutations,
                  [&defaults](const QString& id) { defaults.set(RecordingSettingKeys::microphoneDeviceID, id); });
    storeBool("recording", "remember_last_area", RecordingSettingKeys::rememberLastArea);
    storeBool("recording", "include_didorazozavoru", RecordingSettingKeys::includeOwnApp);
    storeBool("recording", "show_cursor", RecordingSettingKeys::showCursor);
    storeBool("recording", "dim_non_selected_area", RecordingSettingKeys::dimNonSelectedArea);
    storeBool("recording", "highlight_clicks", RecordingSettingKeys::highlightClicks);
    storeBool("recording", "show_keystrokes", RecordingSettingKeys::showKeystrokes);

    storeDouble("recording.mouse_highlight", "size", kHighlightSize, RecordingSettingKeys::mouseHighlightSize);
    storeDouble("recording.mouse_highlight", "animation_duration", kHighlightAnimation, RecordingSettingKeys::mouseHighlightAnimationDuration);
    if (const std::optional<QString> text = reader.string(tablePath("recording.mouse_highlight", "color"))) {
        const std::optional<QColor> color = VuroConfigurationColor::color(*text);
        if (!color) {
            reader.error(u"recording.mouse_highlight.color must be #RRGGBB or #RRGGBBAA"_s);
            return;
        }
        mutations.push_back([&defaults, stored = VuroConfigurationColor::storedText(*color)] { defaults.set(RecordingSettingKeys::mouseHighlightColor, stored); });
    }
    storeDouble("recording.mouse_highlight", "opacity", kHighlightOpacity, RecordingSettingKeys::mouseHighlightOpacity);
    storeInt("recording.mouse_highlight", "ripple_count", kRippleCount, RecordingSettingKeys::mouseHighlightRippleCount);

    storeDouble("recording.keystrokes", "font_size", kKeystrokeFontSize, RecordingSettingKeys::keystrokeFontSize);
    storeEnum("recording.keystrokes", "position", allKeystrokeOverlayPositionRaws(), RecordingSettingKeys::keystrokePosition);
    storeDouble("recording.keystrokes", "display_duration", kKeystrokeDuration, RecordingSettingKeys::keystrokeDisplayDuration);

    collectEnumString(reader, tablePath("recording.annotation_shortcuts", "modifier"), allAnnotationShortcutModifierRaws(), mutations,
                      [&defaults, &stores](const QString& raw) {
                          defaults.set(RecordingSettingKeys::annotationShortcutModifier, raw);
                          if (stores.setAnnotationShortcutModifier)
                              stores.setAnnotationShortcutModifier(raw);
                      });
    collectDouble(reader, tablePath("recording.annotation_shortcuts", "hold_duration"), kHoldDuration.lower, kHoldDuration.upper, mutations,
                  [&defaults, &stores](double seconds) {
                      defaults.set(RecordingSettingKeys::annotationShortcutHoldDuration, seconds);
                      if (stores.setAnnotationShortcutHoldDuration)
                          stores.setAnnotationShortcutHoldDuration(seconds);
                  });

    storeDouble("recording", "video_editor_zoom_transition_duration", kZoomTransition, RecordingSettingKeys::videoEditorZoomTransitionDuration);
}

std::vector<AnySetting> VuroConfigurationSections::recordingSettings()
{
    using namespace RecordingSettingKeys;
    return {&format, &quality, &fps, &outputMode, &captureAudio, &captureMicrophone, &microphoneDeviceID, &rememberLastArea,
            &includeOwnApp, &showCursor, &dimNonSelectedArea, &highlightClicks, &showKeystrokes, &videoEditorZoomTransitionDuration,
            &mouseHighlightSize, &mouseHighlightAnimationDuration, &mouseHighlightColor, &mouseHighlightOpacity,
            &mouseHighlightRippleCount, &keystrokeFontSize, &keystrokePosition, &keystrokeDisplayDuration,
            &annotationShortcutModifier, &annotationShortcutHoldDuration};
}
